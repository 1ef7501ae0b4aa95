// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;
struct CommandCatalogue;

// Creates every action, menu, toolbar and pop-up of the main window once, from the command
// catalogue. Handlers are bound by name; a handler gets the action that was triggered so that
// commands sharing one handler read their code from its tag.
class CommandTable : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(QAction *sender)>;

    CommandTable(QWidget *window, const CommandCatalogue &catalogue);

    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;       // main menus, submenus and pop-ups
    QToolBar *toolbar(const QString &name) const; // MainToolbar, ScriptToolbar, HTMLToolbar
    QMenuBar *menuBar() const { return m_menuBar; }
    static int tag(const QAction *action);

    // Binds the handler to the named action and to every action that is "the same command".
    void bind(const QString &name, Handler handler);
    void setEnabled(const QStringList &names, bool enabled);
    void setChecked(const QStringList &names, bool checked);

private:
    QMenu *buildMenu(const QString &name, const QString &caption, const QString &hint,
                     const QList<struct LayoutItem> &items, QWidget *parent);
    void fill(QWidget *target, const QList<struct LayoutItem> &items);

    QWidget *m_window;
    QMenuBar *m_menuBar = nullptr;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QToolBar *> m_toolbars;
    QHash<QString, Handler> m_handlers;
};
