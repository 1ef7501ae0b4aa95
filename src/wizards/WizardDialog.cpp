// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/WizardDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/DialogButtons.h"
#include "platform/DialogService.h"

// Builds the button column first and keeps it unattached; finish() later places it beside the
// content. The application-wide event filter installed at the end lets eventFilter see key presses
// before the focused control does.
WizardDialog::WizardDialog(QWidget *parent, const QString &objectName, const QString &caption,
                           int helpTopic, Keys keys)
    : QDialog(parent)
    , m_keys(keys)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    m_buttons = new QVBoxLayout;
    QPushButton *ok = DialogButtons::ok(this);
    // Where Enter is not an OK key it must not reach a default button either.
    ok->setDefault(keys == Keys::EscAndEnter);
    m_buttons->addWidget(ok);
    m_buttons->addWidget(DialogButtons::cancel(this));
    // The topic is also kept in m_helpTopic, because F1 falls back to it when no control on the
    // focus chain has a topic of its own.
    m_help = DialogButtons::help(this, helpTopic);
    m_helpTopic = helpTopic;
    m_buttons->addWidget(m_help);
    // The stretch below the three buttons keeps them at the top of the column when the content is
    // taller.
    m_buttons->addStretch();
    // This filters the events of every object in the application, not only this dialog's, so
    // eventFilter has to check which window a key belongs to.
    qApp->installEventFilter(this);
}

// A new help button replaces the old one in place. replaceWidget returns the layout item that held
// the old button, and that item is deleted; the old widget is deleted after it is out of the
// layout. The cursor rule is applied again because the button is new.
void WizardDialog::setHelpTopic(int topic)
{
    QPushButton *help = DialogButtons::help(this, topic);
    m_helpTopic = topic;
    delete m_buttons->replaceWidget(m_help, help);
    delete m_help;
    m_help = help;
    DialogButtons::applyCursor(this);
}

void WizardDialog::setControlHelp(QWidget *control, int topic)
{
    // eventFilter reads this property back when F1 is pressed, searching from the focused widget
    // up through its parents.
    control->setProperty("helpTopic", topic);
}

void WizardDialog::finish(QLayout *content)
{
    // Giving `this` makes this the dialog's layout, so finish is meant to run once, after the
    // content is built. SetFixedSize makes the dialog take its size hint and stops the user from
    // resizing it.
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(content, 1);
    layout->addSpacing(8);
    layout->addLayout(m_buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    DialogButtons::applyCursor(this);
}

bool WizardDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    // The filter sees the whole application, so key presses for other windows pass through
    // untouched.
    if (widget->window() != this)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // With Shift, Ctrl or Alt held, the key is left to the control. The keypad modifier is not in
    // this mask, so keypad Enter still counts as Enter.
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (key->key() == Qt::Key_F1) {
        // The control's own topic where it has one, else the dialog's.
        int topic = m_helpTopic;
        // The first widget that has the property wins. For example, a line edit without a topic
        // inside a group box that has topic 12 opens topic 12. Otherwise the dialog's own topic is
        // used.
        for (const QWidget *w = widget; w && w != this; w = w->parentWidget()) {
            if (const QVariant t = w->property("helpTopic"); t.isValid()) {
                topic = t.toInt();
                break;
            }
        }
        DialogButtons::openHelp(topic);
        return true;
    }
    // In EscOnly mode Return falls through and the control receives it.
    if (m_keys == Keys::EscAndEnter && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        accept();
        return true;
    }
    return false;
}

void WizardDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres the dialog on the screen's available area. For example, with an available area of
    // 0,0 1920x1040 and a 400x300 dialog, the centres are (959,519) and (199,149), so the dialog
    // moves to (760,370).
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

namespace WizardFiles {

namespace {
// The field is the filter's parent, so the filter is deleted together with the field. Returning
// true consumes the double-click, so the line edit does not also select a word.
class DoubleClickChooser final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The cast relies on the filter being installed only through chooseOnDoubleClick,
            // which passes a QLineEdit.
            chooseDocument(static_cast<QLineEdit *>(watched));
            return true;
        }
        return false;
    }
};
} // namespace

void chooseDocument(QLineEdit *field)
{
    DialogService::FileRequest request;
    request.title = QStringLiteral("Wybierz plik skryptu");
    request.filter = QStringLiteral("Dokumenty HTML|*.htm;*.html|Dokumenty tekstowe|*.txt|"
                                    "Arkusze stylów|*.css|Wszystkie pliki|*.*");
    // If the choice is cancelled, the text stays as it was. The field gets the focus back either
    // way.
    if (const auto path = DialogService::instance().openFile(request))
        field->setText(*path);
    field->setFocus();
}

void chooseOnDoubleClick(QLineEdit *field)
{
    field->installEventFilter(new DoubleClickChooser(field));
}

} // namespace WizardFiles
