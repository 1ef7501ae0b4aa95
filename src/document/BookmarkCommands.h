// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class EditorPane;
class Workbench;
class QAction;

// Ten bookmarks per pane, set and gone to from the Edycja menu and from the gutter's pop-up.
class BookmarkCommands : public QObject
{
    Q_OBJECT
public:
    explicit BookmarkCommands(Workbench &window);

    void N91Click(QAction *sender); // set bookmark `tag` at the caret, pane rule A
    void N92Click(QAction *sender); // go to bookmark `tag`, pane rule A
    // The clicked pane becomes the one worked in, its caret goes to the line (same column)
    // and POP_Bookmarks opens at the mouse.
    void Memo_GutterClick(EditorPane *pane, int line);

private:
    Workbench &m_window;
};
