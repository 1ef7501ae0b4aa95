// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/BookmarkCommands.h"

#include <QCursor>
#include <QMenu>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"

// QObject parent is the window's dialog parent. Every command in each list shares one handler;
// only the action's tag, the bookmark's number, differs.
BookmarkCommands::BookmarkCommands(Workbench &window)
    : QObject(window.dialogParent())
    , m_window(window)
{
    CommandTable &c = window.commands();
    // The bookmark's number is the item's tag.
    for (const QLatin1StringView name : CommandName::BookmarkSetCommands)
        c.bind(name, [this](QAction *sender) { N91Click(sender); });
    for (const QLatin1StringView name : CommandName::BookmarkGoCommands)
        c.bind(name, [this](QAction *sender) { N92Click(sender); });
}

// Does nothing without panes. Otherwise the bookmark records the caret's line and column in the
// pane chosen by ruleA.
void BookmarkCommands::N91Click(QAction *sender)
{
    if (!m_window.panes().hasPanes())
        return;
    EditorPane *pane = m_window.panes().ruleA();
    pane->setBookmark(CommandTable::tag(sender), pane->caretLine(), pane->caretColumn());
}

void BookmarkCommands::N92Click(QAction *sender)
{
    if (!m_window.panes().hasPanes())
        return;
    // Does nothing without panes; the jump goes to the bookmark in the pane chosen by ruleA.
    m_window.panes().ruleA()->gotoBookmark(CommandTable::tag(sender));
}

// setCaret takes the column first, so the current column is kept on the clicked line. The pop-up
// opens only if the command table has that menu.
void BookmarkCommands::Memo_GutterClick(EditorPane *pane, int line)
{
    m_window.panes().setLastFocus(pane);
    pane->setCaret(pane->caretColumn(), line);
    if (QMenu *menu = m_window.commands().menu(CommandName::POP_Bookmarks))
        menu->popup(QCursor::pos());
}
