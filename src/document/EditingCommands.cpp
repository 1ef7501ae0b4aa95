// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/EditingCommands.h"

#include <QAction>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"
#include "document/BookmarkCommands.h"
#include "document/CodeCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/PaneViewCommands.h"
#include "document/PrintCommands.h"
#include "document/QuoteRule.h"
#include "document/SearchCommands.h"
#include "highlight/EditorKeys.h"

namespace {
// The values of the actions' tags as CommandTable::tag reads them: Undo is 10 and SelectAll 15.
enum ClipCode { Undo = 10, Redo, Cut, Copy, Paste, SelectAll };
enum IndentCode { Indent = 10, Unindent };
} // namespace

// Parented to the window's dialog parent, which is where InstallEditingCommands looks for an
// existing instance.
EditingCommands::EditingCommands(Workbench &window)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_bookmarks(new BookmarkCommands(window))
    , m_search(new SearchCommands(window))
    , m_print(new PrintCommands(window))
{
    // The name InstallEditingCommands searches for, so a second install returns this object.
    setObjectName(QStringLiteral("EditingCommands"));
    // Default word wrap reads the head pane's wrap mode and is false when there are no panes.
    // setWordWrap can replace both functions.
    m_wordWrap.get = [this] {
        return m_window.panes().hasPanes() && m_window.panes().head()->wrapMode() != QsciScintilla::WrapNone;
    };
    // Both panes are set, so they always share one wrap state.
    m_wordWrap.set = [this](bool on) {
        if (!m_window.panes().hasPanes())
            return;
        for (EditorPane *pane : {m_window.panes().head(), m_window.panes().body()})
            pane->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    };

    CommandTable &c = window.commands();
    // Every clipboard command goes to one handler, and the sender's tag picks the operation.
    const auto clip = [this](QAction *sender) { PMNU_WklejClick(sender); };
    for (const QLatin1StringView name : CommandName::ClipboardCommands)
        c.bind(name, clip);
    const auto indent = [this](QAction *sender) { MMNU_E_IndentClick(sender); };
    for (const QLatin1StringView name : CommandName::IndentCommands)
        c.bind(name, indent);
    for (const QLatin1StringView name : CommandName::WordWrapCommands)
        c.bind(name, [this](QAction *) { BTN_ZawijanieClick(); });

    c.bind(CommandName::MMNU_F_Find, [this](QAction *) { m_search->find(); });
    c.bind(CommandName::MMNU_F_Replace, [this](QAction *) { m_search->replace(); });
    c.bind(CommandName::MMNU_F_FindA, [this](QAction *) { m_search->findAgain(); });
    c.bind(CommandName::MMNU_Search_Jump, [this](QAction *) { m_search->jumpToLine(); });
    c.bind(CommandName::MMNU_P_PrintSettings, [this](QAction *) { m_print->printerSetup(); });
    c.bind(CommandName::MMNU_P_Print, [this](QAction *) { m_print->MMNU_P_PrintClick(); });

    // Each pane that forEachPane gives gets its quote rule and its gutter clicks routed to the
    // bookmarks.
    window.panes().forEachPane(this, [this](EditorPane *pane) { attach(pane); });
    // Created with this object as the second argument; no pointer to them is kept here.
    new CodeCommands(window, this);
    new PaneViewCommands(window, this);
}

void EditingCommands::attach(EditorPane *pane)
{
    // One QuoteRule per pane; its callback refreshes the panes after the given pane was typed in.
    new QuoteRule(pane, [this](EditorPane *typed) { m_window.refreshPanes(typed); });
    connect(pane, &EditorPane::gutterClicked, this,
            [this, pane](int line) { m_bookmarks->Memo_GutterClick(pane, line); });
}

void EditingCommands::PMNU_WklejClick(QAction *sender)
{
    // Every operation below goes to the pane that ruleB picks. Cut and Copy do nothing without a
    // selection, and unknown tags are ignored.
    if (!m_window.panes().hasPanes())
        return;
    EditorPane *pane = m_window.panes().ruleB();
    switch (CommandTable::tag(sender)) {
    case Undo:
        pane->undo();
        break;
    case Redo:
        pane->redo();
        break;
    case Cut:
        if (pane->hasSelectedText())
            pane->cut();
        break;
    case Copy:
        if (pane->hasSelectedText())
            pane->copy();
        break;
    case Paste:
        pane->paste();
        break;
    case SelectAll:
        pane->selectAll();
        break;
    default:
        break;
    }
}

void EditingCommands::MMNU_E_IndentClick(QAction *sender)
{
    if (!m_window.panes().hasPanes())
        return;
    // Tags other than 10 and 11 do nothing.
    const int code = CommandTable::tag(sender);
    if (code == Indent || code == Unindent)
        EditorKeys::indentSelection(m_window.panes().ruleB(), code == Indent);
}

void EditingCommands::BTN_ZawijanieClick()
{
    if (!m_window.panes().hasPanes())
        return;
    // Toggles from the state the current getter reports. The new state is then written to both
    // panes, and the three word-wrap commands are checked to match.
    const bool on = !m_wordWrap.get();
    m_wordWrap.set(on);
    m_window.commands().setChecked(
        {CommandName::MMNU_E_WordWrap, CommandName::BTN_Zawijanie, CommandName::Wordwrap1}, on);
}

EditingCommands *InstallEditingCommands(Workbench &window)
{
    // Only direct children are searched, matching the parent the constructor chose.
    if (auto *existing = window.dialogParent()->findChild<EditingCommands *>(QStringLiteral("EditingCommands"),
                                                                            Qt::FindDirectChildrenOnly))
        return existing;
    return new EditingCommands(window);
}
