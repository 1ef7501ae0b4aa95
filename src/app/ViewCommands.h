// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class CommandTable;
class MainWindow;
class QToolBar;

// The show/hide commands of the three toolbars and of the library pages (F9). Each keeps the
// ticks of both of its menu items (and the toolbar button) in step with what is visible, also
// when a floating toolbar is closed by its own button.
class ViewCommands : public QObject
{
    Q_OBJECT
public:
    ViewCommands(MainWindow &window, CommandTable &commands, QObject *parent);

    void setLibraryVisible(bool visible);
    // Ticks of the toolbar items from the toolbars' visibility (after a restore).
    void syncToolbarTicks();

private:
    void bindToolbar(QToolBar *bar, const QString &menuItem, const QString &popupItem);

    struct Toggle {
        QToolBar *bar;
        QString menuItem;
        QString popupItem;
    };
    QList<Toggle> m_toggles;
    MainWindow &m_window;
    CommandTable &m_commands;
};
