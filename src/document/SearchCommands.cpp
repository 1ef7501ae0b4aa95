// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SearchCommands.h"

#include "workbench/Workbench.h"
#include "document/EditorPane.h"
#include "document/FindDialog.h"
#include "document/PaneRules.h"
#include "document/TIdzDoDlg.h"
#include "document/TextSearch.h"

// Parented to the window's dialog parent, so Qt deletes these commands together with it.
SearchCommands::SearchCommands(Workbench &window)
    : QObject(window.dialogParent())
    , m_window(window)
{
}

namespace {
// Find and replace share this path: the dialog runs modally on the rule B pane, and focus goes
// back to that pane however the dialog was closed.
void runFindDialog(Workbench &window, FindDialog::Mode mode)
{
    if (!window.panes().hasPanes())
        return;
    EditorPane *pane = window.panes().ruleB();
    FindDialog dialog(pane, mode, window.dialogParent());
    dialog.exec();
    pane->setFocus();
}
} // namespace

void SearchCommands::find()
{
    runFindDialog(m_window, FindDialog::Mode::Find);
}

void SearchCommands::replace()
{
    runFindDialog(m_window, FindDialog::Mode::Replace);
}

// With no remembered text this opens the Find dialog instead. When the selection already equals
// the search text (ASCII case ignored), the search starts one character past the selection's
// start, so the next match may overlap it; otherwise it starts at the selection's end.
void SearchCommands::findAgain()
{
    if (!m_window.panes().hasPanes())
        return;
    EditorPane *pane = m_window.panes().ruleB();
    const QString searchText = pane->rememberedSearchText();
    if (searchText.isEmpty()) {
        find();
        return;
    }
    // The selection stays as it is until a match is found.
    const int start = pane->selectionStartPos();
    const int from = TextSearch::findAgainStart(pane->hasSelectedText() ? pane->selectedText() : QString(),
                                                start, start + pane->selectionLengthPos(), searchText);
    const int pos = TextSearch::find(pane->text(), searchText, from);
    // No match: the selection and caret are left untouched and nothing is shown.
    if (pos < 0)
        return;
    pane->setSelectionRange(pos, pos + int(searchText.size()));
    pane->ensureCursorVisible();
}

void SearchCommands::jumpToLine()
{
    if (!m_window.panes().hasPanes())
        return;
    // Unlike the three search commands, going to a line works on the rule A pane.
    EditorPane *pane = m_window.panes().ruleA();
    const int lines = pane->lineCount();
    if (lines == 0)
        return;
    TIdzDoDlg dialog(lines, pane->caretLine(), m_window.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The caret keeps its column and only moves to the chosen line.
    pane->setCaret(pane->caretColumn(), dialog.line());
    pane->ensureCursorVisible();
}
