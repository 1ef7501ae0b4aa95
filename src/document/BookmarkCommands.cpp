// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/BookmarkCommands.h"

#include <QCursor>
#include <QMenu>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"

BookmarkCommands::BookmarkCommands(Workbench &window)
    : QObject(window.dialogParent())
    , m_window(window)
{
    CommandTable &c = window.commands();
    const char *setItems[] = {"N01", "N13", "N21", "N31", "N41", "N51", "N61", "N71", "N81", "N91"};
    const char *goItems[] = {"N02", "N14", "N22", "N32", "N42", "N52", "N62", "N72", "N82", "N92"};
    for (int n = 0; n < 10; ++n) {
        const auto set = [this](QAction *sender) { N91Click(sender); };
        const auto go = [this](QAction *sender) { N92Click(sender); };
        c.bind(QString::fromLatin1(setItems[n]), set);
        c.bind(QStringLiteral("POP_BM_Set%1").arg(n), set);
        c.bind(QString::fromLatin1(goItems[n]), go);
        c.bind(QStringLiteral("POP_BM_Go%1").arg(n), go);
    }
}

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
    m_window.panes().ruleA()->gotoBookmark(CommandTable::tag(sender));
}

void BookmarkCommands::Memo_GutterClick(EditorPane *pane, int line)
{
    m_window.panes().setLastFocus(pane);
    pane->setCaret(pane->caretColumn(), line);
    if (QMenu *menu = m_window.commands().menu(CommandName::POP_Bookmarks))
        menu->popup(QCursor::pos());
}
