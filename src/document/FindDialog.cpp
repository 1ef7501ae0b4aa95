// SPDX-License-Identifier: GPL-3.0-or-later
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
// Whoever searched with a regular expression once is likely to again, in either dialog.
bool g_regexChecked = false;

// Turns off auto-default so that a focused command button does not take over Enter; Enter then
// stays with the dialog's default button, the find button.
QPushButton *commandButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

// Builds one of two forms. The replace form adds the replacement field and two replace buttons.
// The find form has a direction group instead. Each of m_replace, m_replaceButton and m_up exists
// in only one form, so later code tests m_up and m_replaceButton before using them.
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
    // A selection seeds the field only after TextSearch::initialFindText has passed it. If there
    // is no selection, or that gives an empty string, the text this pane remembered from its last
    // search is used.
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
    m_regex = new QCheckBox(QStringLiteral("Wyrażenie &regularne"), this);
    m_regex->setObjectName(QStringLiteral("CHK_WyrazenieRegularne"));
    m_regex->setToolTip(QStringLiteral("Składnia wyrażeń regularnych JavaScriptu; w polu zamiany $1, $& i $<nazwa> "
                                       "wstawiają znalezione części, \\n koniec linii"));
    m_regex->setChecked(g_regexChecked);
    // The checkbox's state is shared by every find and replace dialog: it is read once at
    // construction and written back on each toggle.
    connect(m_regex, &QCheckBox::toggled, this, [](bool on) { g_regexChecked = on; });
    auto *checks = new QVBoxLayout;
    checks->addWidget(m_wholeWord);
    checks->addWidget(m_matchCase);
    checks->addWidget(m_regex);
    auto *optionsRow = new QHBoxLayout;
    optionsRow->addLayout(checks);
    if (!replace) {
        auto *direction = new QGroupBox(QStringLiteral("Kierunek"), this);
        m_up = new QRadioButton(QStringLiteral("W &górę"), direction);
        m_up->setObjectName(QStringLiteral("RB_WGore"));
        auto *down = new QRadioButton(QStringLiteral("W &dół"), direction);
        down->setObjectName(QStringLiteral("RB_WDol"));
        // Down is the default, so options().backward is false unless the user picks up.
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
    // The width is fixed per form; the height comes from the finished layout.
    resize(replace ? 460 : 440, sizeHint().height());
    DialogButtons::applyCursor(this);

    // The text was set before this connection, so the explicit call below makes the first enable
    // state match it.
    connect(m_find, &QLineEdit::textChanged, this, &FindDialog::updateButtons);
    updateButtons();
}

// The replace form has no direction group, so it always searches forward.
TextSearch::Options FindDialog::options() const
{
    TextSearch::Options o;
    o.matchCase = m_matchCase->isChecked();
    o.wholeWord = m_wholeWord->isChecked();
    o.backward = m_up && m_up->isChecked();
    o.regex = m_regex->isChecked();
    return o;
}

// The pattern is rebuilt on every call from the current field and options. An invalid one, such as
// a bad regular expression, gives no search. It also shows its error text, unless the field is
// simply empty.
std::optional<PatternSearch> FindDialog::search()
{
    PatternSearch search(m_find->text(), options());
    if (search.isValid())
        return search;
    if (!m_find->text().isEmpty())
        ShowNotice(DialogService::Icon::Warning, QStringLiteral("Uwaga!"), search.errorText());
    return std::nullopt;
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
    // The text is remembered before it is validated, so an invalid pattern is still offered the
    // next time a dialog opens.
    m_pane->setRememberedSearchText(needle);
    const std::optional<PatternSearch> pattern = search();
    if (!pattern)
        return false;
    const bool backward = options().backward;
    const int start = m_pane->selectionStartPos();
    const int length = m_pane->selectionLengthPos();
    const QString text = m_pane->text();
    // Positions index m_pane->text() directly, because the pane stores LF line ends and a pane
    // position equals a QString offset. A forward search starts after the selection and a backward
    // one at its start. With a selection at 10, length 3, the search runs forward from 13 or
    // backward from 10.
    std::optional<PatternSearch::Match> found = pattern->find(text, backward ? start : start + length);
    // An empty match where the caret already is would be found for ever: step past it.
    if (found && found->length == 0 && length == 0 && found->pos == start) {
        const int next = backward ? start - 1 : start + 1;
        found = next < 0 || next > text.size() ? std::nullopt : pattern->find(text, next);
    }
    if (!found) {
        notFound();
        return false;
    }
    m_pane->setSelectionRange(found->pos, found->pos + found->length);
    m_pane->ensureCursorVisible();
    return true;
}

// Gives a match only when the selected text, exactly as selected, is one. This is how replaceOne
// tells a found occurrence from an arbitrary selection.
std::optional<PatternSearch::Match> FindDialog::selectionMatch(const PatternSearch &search) const
{
    if (!m_pane->hasSelectedText())
        return std::nullopt;
    return search.matchAt(m_pane->text(), m_pane->selectionStartPos(), m_pane->selectionLengthPos());
}

// The first press with no matching selection only finds. Each later press replaces the selected
// match and then selects the next one through findNext.
bool FindDialog::replaceOne()
{
    if (m_find->text().isEmpty())
        return false;
    m_pane->setRememberedSearchText(m_find->text());
    const std::optional<PatternSearch> pattern = search();
    if (!pattern)
        return false;
    if (const std::optional<PatternSearch::Match> match = selectionMatch(*pattern))
        m_pane->replaceSelectionText(pattern->replacementFor(m_pane->text(), *match, m_replace->text()));
    return findNext();
}

// Returns the number of replacements, or 0 on empty input, an invalid pattern or no match.
int FindDialog::replaceAll()
{
    const QString needle = m_find->text();
    if (needle.isEmpty())
        return 0;
    m_pane->setRememberedSearchText(needle);
    const std::optional<PatternSearch> pattern = search();
    if (!pattern)
        return 0;
    const QString text = m_pane->text();
    // All matches are taken from one snapshot of the text, so every replacement is computed
    // against that unchanged snapshot.
    const QList<PatternSearch::Match> found = pattern->findAll(text);
    if (found.isEmpty()) {
        notFound();
        return 0;
    }
    // From the end, so the positions still ahead stay valid; one undo step for all.
    m_pane->beginUndoAction();
    // Going back to front keeps earlier positions valid. With matches at 2 and 10, each of length
    // 3, replacing the one at 10 first leaves the match at 2 where it was.
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        const QString replacement = pattern->replacementFor(text, *it, m_replace->text());
        m_pane->setSelectionRange(it->pos, it->pos + it->length);
        m_pane->replaceSelectionText(replacement);
    }
    m_pane->endUndoAction();
    // PolishCount picks one of the three word forms given, by the number of matches.
    ShowNotice(DialogService::Icon::Information, QStringLiteral("Informacja"),
               QStringLiteral("Zamieniono %1.")
                   .arg(PolishCount(found.size(), QStringLiteral("wystąpienie"), QStringLiteral("wystąpienia"),
                                    QStringLiteral("wystąpień"))));
    return int(found.size());
}
