// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageDialogBox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The default service opens a box laid over the view, and the object it returns is that box.
class ViewBoxes final : public PageDialogs
{
public:
    QObject *open(QWidget *view, const Request &request, const Answer &answer) override
    {
        return new PageDialogBox(view, request, answer);
    }
};

// Not owned: whoever installs a service must keep it alive until install(nullptr) brings back the
// real boxes.
PageDialogs *installed = nullptr;

} // namespace

// The real service is built on first use; an installed service takes its place for as long as it
// is set.
PageDialogs &PageDialogs::instance()
{
    static ViewBoxes real;
    return installed ? *installed : real;
}

void PageDialogs::install(PageDialogs *service)
{
    installed = service;
}

// The box is a child frame of the view, not a window of its own. A Leave request shows fixed
// wording and ignores request.text.
PageDialogBox::PageDialogBox(QWidget *view, const PageDialogs::Request &request, PageDialogs::Answer answer)
    : QFrame(view)
    , m_answer(std::move(answer))
{
    using Kind = PageDialogs::Kind;
    setObjectName(QStringLiteral("PageDialogBox"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(request.kind == Kind::Leave
                                ? QStringLiteral("Czy opuścić tę stronę? Wprowadzone zmiany mogą nie zostać zapisane.")
                                : request.text,
                            this);
    text->setObjectName(QStringLiteral("LBL_Komunikat"));
    // The page's text, never markup of the program.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text);
    // Only a prompt gets an input field, filled in advance with the page's default value.
    if (request.kind == Kind::Prompt) {
        m_value = new QLineEdit(request.value, this);
        m_value->setObjectName(QStringLiteral("EDT_Odpowiedz"));
        layout->addWidget(m_value);
    }
    // Without the checkbox, the reply's silence is always false.
    if (request.offerSilence) {
        m_silence = new QCheckBox(PageDialogs::silenceText(), this);
        m_silence->setObjectName(QStringLiteral("CHK_Wycisz"));
        layout->addWidget(m_silence);
    }
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(request.kind == Kind::Leave ? QStringLiteral("&Opuść") : QStringLiteral("&OK"),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Przycisk_OK"));
    ok->setDefault(true);
    // An alert gets no cancel button, but Escape still answers it as declined, through
    // keyPressEvent.
    if (request.kind != Kind::Alert) {
        QPushButton *cancel = buttons->addButton(
            request.kind == Kind::Leave ? QStringLiteral("&Zostań") : QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
        cancel->setObjectName(QStringLiteral("Przycisk_Anuluj"));
    }
    // Both buttons answer through finish, which calls the answer at most once.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { finish(true); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { finish(false); });
    layout->addWidget(buttons);

    // Watching the view lets the box be placed again whenever the page's view is resized.
    view->installEventFilter(this);
    place();
    show();
    raise();
    if (m_value)
        m_value->selectAll();
    // A page beside the editor's panes asks while the user types there: the keys stay in the
    // pane (a click reaches the box). A page that has the keys, or another window's, gives them
    // to its box.
    const QWidget *focus = QApplication::focusWidget();
    // The box takes the keys when nothing has focus, when focus is in another window, or when it
    // is in the view itself. A prompt puts them in its field, anything else on OK.
    if (!focus || focus->window() != view->window() || view->isAncestorOf(focus) || focus == view)
        (m_value ? static_cast<QWidget *>(m_value) : ok)->setFocus(Qt::OtherFocusReason);
}

// The width is at most 480 and 16 less than the view, but never below the box's minimum (itself
// capped at the view's width). A view 300 wide with a minimum of 200 gives max(284, 200) = 284, at
// x = 8. The height follows the width and never exceeds the view.
void PageDialogBox::place()
{
    QWidget *view = parentWidget();
    const int width = qMax(qMin(480, view->width() - 16), qMin(minimumSizeHint().width(), view->width()));
    const int height = qMin(heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height(), view->height());
    setGeometry((view->width() - width) / 2, 8, width, height);
}

bool PageDialogBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QFrame::eventFilter(watched, event);
}

// Escape and Enter count only with no modifier; any other key, or these keys with a modifier, go
// on to QFrame.
void PageDialogBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        finish(false);
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        finish(true);
        return;
    }
    QFrame::keyPressEvent(event);
}

// The answer is moved out and cleared before it is called, so a second finish (a key after a
// click) calls nothing. The box is only hidden and deleted later, so it still exists while the
// answer runs.
void PageDialogBox::finish(bool accepted)
{
    PageDialogs::Reply reply;
    reply.accepted = accepted;
    reply.value = m_value ? m_value->text() : QString();
    reply.silence = m_silence && m_silence->isChecked();
    const PageDialogs::Answer answer = std::move(m_answer);
    m_answer = nullptr;
    hide();
    deleteLater();
    if (answer)
        answer(reply);
}
