#pragma once

#include <QObject>

class MainWindow;

// Find, replace, find again and go to line on one pane.
class SearchCommands : public QObject
{
    Q_OBJECT
public:
    explicit SearchCommands(MainWindow &window);

    void find();          // MMNU_F_Find, pane rule B
    void replace();       // MMNU_F_Replace, pane rule B
    void findAgain();     // MMNU_F_FindAClick, pane rule B
    void jumpToLine();    // MMNU_Search_JumpClick, pane rule A

private:
    MainWindow &m_window;
};
