#include "document/FindDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/EditorPane.h"
#include "platform/DialogButtons.h"
#include "platform/DialogService.h"

namespace {
QPushButton *commandButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

FindDialog::FindDialog(EditorPane *pane, Mode mode, QWidget *parent)
    : QDialog(parent)
    , m_pane(pane)
{
    const bool replace = mode == Mode::Replace;
    setObjectName(replace ? QStringLiteral("TZamienDlg") : QStringLiteral("TZnajdzDlg"));
    setWindowTitle(replace ? QStringLiteral("Znajdź i zamień") : QStringLiteral("Znajdź"));
    setModal(true);

    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("EDT_Szukaj"));
    const QString selected = pane->hasSelectedText() ? TextSearch::initialFindText(pane->selectedText()) : QString();
    m_find->setText(selected.isEmpty() ? pane->rememberedSearchText() : selected);
    m_find->selectAll();

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Znajdź:"), m_find);
    if (replace) {
        m_replace = new QLineEdit(this);
        m_replace->setObjectName(QStringLiteral("EDT_Zamien"));
        fields->addRow(QStringLiteral("Zamień &na:"), m_replace);
    }

    m_wholeWord = new QCheckBox(QStringLiteral("Tylko całe &wyrazy"), this);
    m_wholeWord->setObjectName(QStringLiteral("CHK_CaleWyrazy"));
    m_matchCase = new QCheckBox(QStringLiteral("&Uwzględniaj wielkość liter"), this);
    m_matchCase->setObjectName(QStringLiteral("CHK_WielkoscLiter"));
    auto *checks = new QVBoxLayout;
    checks->addWidget(m_wholeWord);
    checks->addWidget(m_matchCase);
    auto *optionsRow = new QHBoxLayout;
    optionsRow->addLayout(checks);
    if (!replace) {
        auto *direction = new QGroupBox(QStringLiteral("Kierunek"), this);
        m_up = new QRadioButton(QStringLiteral("W &górę"), direction);
        m_up->setObjectName(QStringLiteral("RB_WGore"));
        auto *down = new QRadioButton(QStringLiteral("W &dół"), direction);
        down->setObjectName(QStringLiteral("RB_WDol"));
        down->setChecked(true);
        auto *dirLayout = new QHBoxLayout(direction);
        dirLayout->addWidget(m_up);
        dirLayout->addWidget(down);
        optionsRow->addWidget(direction);
    }

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(optionsRow);
    left->addStretch();

    auto *buttons = new QVBoxLayout;
    m_findButton = commandButton("BTN_ZnajdzNastepny", QStringLiteral("Znajdź &następny"), this);
    m_findButton->setDefault(true);
    buttons->addWidget(m_findButton);
    connect(m_findButton, &QPushButton::clicked, this, [this] { findNext(); });
    if (replace) {
        m_replaceButton = commandButton("BTN_Zamien1", QStringLiteral("&Zamień"), this);
        m_replaceAllButton = commandButton("BTN_ZamienWszystko", QStringLiteral("Zamień &wszystko"), this);
        buttons->addWidget(m_replaceButton);
        buttons->addWidget(m_replaceAllButton);
        connect(m_replaceButton, &QPushButton::clicked, this, [this] { replaceOne(); });
        connect(m_replaceAllButton, &QPushButton::clicked, this, [this] { replaceAll(); });
    }
    buttons->addWidget(DialogButtons::cancel(this));
    buttons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    resize(replace ? 460 : 440, sizeHint().height());
    DialogButtons::applyCursor(this);

    connect(m_find, &QLineEdit::textChanged, this, &FindDialog::updateButtons);
    updateButtons();
}

TextSearch::Options FindDialog::options() const
{
    TextSearch::Options o;
    o.matchCase = m_matchCase->isChecked();
    o.wholeWord = m_wholeWord->isChecked();
    o.backward = m_up && m_up->isChecked();
    return o;
}

void FindDialog::updateButtons()
{
    const bool any = !m_find->text().isEmpty();
    m_findButton->setEnabled(any);
    if (m_replaceButton) {
        m_replaceButton->setEnabled(any);
        m_replaceAllButton->setEnabled(any);
    }
}

void FindDialog::notFound()
{
    ShowNotice(DialogService::Icon::Information, QStringLiteral("Informacja"),
               QStringLiteral("Nie znaleziono tekstu \"%1\".").arg(m_find->text()));
}

bool FindDialog::findNext()
{
    const QString needle = m_find->text();
    if (needle.isEmpty())
        return false;
    m_pane->setRememberedSearchText(needle);
    const TextSearch::Options o = options();
    const int start = m_pane->selectionStartPos();
    const int from = o.backward ? start : start + m_pane->selectionLengthPos();
    const int pos = TextSearch::find(m_pane->text(), needle, from, o);
    if (pos < 0) {
        notFound();
        return false;
    }
    m_pane->setSelectionRange(pos, pos + int(needle.size()));
    m_pane->ensureCursorVisible();
    return true;
}

bool FindDialog::selectionMatches() const
{
    const QString needle = m_find->text();
    if (!m_pane->hasSelectedText() || needle.isEmpty())
        return false;
    const int start = m_pane->selectionStartPos();
    return m_pane->selectionLengthPos() == needle.size()
           && TextSearch::find(m_pane->text(), needle, start, options()) == start;
}

bool FindDialog::replaceOne()
{
    if (m_find->text().isEmpty())
        return false;
    m_pane->setRememberedSearchText(m_find->text());
    if (selectionMatches())
        m_pane->replaceSelectionText(m_replace->text());
    return findNext();
}

int FindDialog::replaceAll()
{
    const QString needle = m_find->text();
    if (needle.isEmpty())
        return 0;
    m_pane->setRememberedSearchText(needle);
    const QList<int> found = TextSearch::findAll(m_pane->text(), needle, options());
    if (found.isEmpty()) {
        notFound();
        return 0;
    }
    // From the end, so the positions still ahead stay valid; one undo step for all.
    m_pane->beginUndoAction();
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        m_pane->setSelectionRange(*it, *it + int(needle.size()));
        m_pane->replaceSelectionText(m_replace->text());
    }
    m_pane->endUndoAction();
    return int(found.size());
}
