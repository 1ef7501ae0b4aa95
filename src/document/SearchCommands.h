// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Workbench;

// Find, replace, find again and go to line on one pane.
class SearchCommands : public QObject
{
    Q_OBJECT
public:
    explicit SearchCommands(Workbench &window);

    void find();          // MMNU_F_Find, pane rule B
    void replace();       // MMNU_F_Replace, pane rule B
    void findAgain();     // MMNU_F_FindAClick, pane rule B
    void jumpToLine();    // MMNU_Search_JumpClick, pane rule A

private:
    Workbench &m_window;
};
