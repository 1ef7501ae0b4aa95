// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class BookmarkCommands;
class EditorPane;
class Workbench;
class PrintCommands;
class QAction;
class SearchCommands;

// The editing commands of the Edycja, Szukaj and Plik menus, the main toolbar and the panes'
// pop-ups, bound into the window's command table.
class EditingCommands : public QObject
{
    Q_OBJECT
public:
    explicit EditingCommands(Workbench &window);

    void PMNU_WklejClick(QAction *sender);    // 10 undo .. 15 select all, pane rule B
    void MMNU_E_IndentClick(QAction *sender); // 10 indent, 11 unindent, pane rule B
    void BTN_ZawijanieClick();                // one word-wrap state for both panes

    // Word wrap lives in the editor settings both panes share; until a scheme provides them
    // the panes are set directly.
    struct WordWrap {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    void setWordWrap(WordWrap wordWrap) { m_wordWrap = std::move(wordWrap); }

    BookmarkCommands &bookmarks() const { return *m_bookmarks; }
    SearchCommands &search() const { return *m_search; }
    PrintCommands &print() const { return *m_print; }

private:
    void attach(EditorPane *pane);

    Workbench &m_window;
    BookmarkCommands *m_bookmarks;
    SearchCommands *m_search;
    PrintCommands *m_print;
    WordWrap m_wordWrap;
};

// Binds the editing commands once; later calls return the same object.
EditingCommands *InstallEditingCommands(Workbench &window);
