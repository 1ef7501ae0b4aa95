// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/CommandTable.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "workbench/CommandCatalogue.h"
#include "workbench/LazyIcon.h"

// Builds one QAction per catalogue command, adds each to the window and to a name map, then builds
// the menu bar, pop-up menus and toolbars from the catalogue's containers by placing those same
// actions in them. A triggered action looks up its handler by command name only when it fires, so
// bind() may come after construction. When two commands share a key, the first in catalogue order
// keeps the window-wide shortcut and later ones get a narrower context. Lookups by an unknown name
// return null.
CommandTable::CommandTable(QWidget *window, const CommandCatalogue &catalogue)
    : QObject(window)
    , m_window(window)
{
    // Main-menu items own their keys; other places of the same command only show them,
    // otherwise Qt would find the keys ambiguous and run neither.
    QHash<QString, bool> keysTaken;
    for (const CommandEntry &e : catalogue.commands) {
        auto *a = new QAction(window);
        a->setObjectName(e.name);
        a->setText(e.caption);
        a->setStatusTip(e.hint);
        // With no hint, the tooltip is the caption without its accelerator marks, e.g. "&Open"
        // becomes "Open".
        a->setToolTip(e.hint.isEmpty() ? QString(e.caption).remove(QLatin1Char('&')) : e.hint);
        // tag() reads this back with toInt(), so a command without a numeric tag reports 0.
        a->setData(e.tag);
        a->setCheckable(e.checkable);
        a->setChecked(e.checked);
        a->setEnabled(!e.startsDisabled);
        a->setVisible(!e.hidden);
        if (!e.icon.isEmpty())
            a->setIcon(LazyIcon::Named(e.icon));
        if (!e.shortcut.isEmpty()) {
            const QKeySequence keys(e.shortcut, QKeySequence::PortableText);
            if (e.shortcutShownOnly) {
                // The key appears in the menu's shortcut column after the tab, but no shortcut is
                // set, so pressing it never triggers this action.
                a->setText(e.caption + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText));
            } else {
                a->setShortcut(keys);
                // Keys are compared in portable text, so sequences written differently but meaning
                // the same key collide.
                const QString k = keys.toString(QKeySequence::PortableText);
                // A later action with a taken key fires only while a widget it is added to has
                // focus, which leaves the window one owner per key.
                if (keysTaken.value(k))
                    a->setShortcutContext(Qt::WidgetShortcut);
                else
                    keysTaken.insert(k, true);
            }
        }
        // Being on the window keeps window-wide shortcuts working even for commands in no visible
        // menu or toolbar.
        window->addAction(a);
        m_actions.insert(e.name, a);
        // A "sameAs" command runs the other command's handler but passes its own action, so the
        // handler can tell them apart by tag.
        const QString command = e.sameAs.isEmpty() ? e.name : e.sameAs;
        // Unbound names and empty handlers make the action do nothing.
        connect(a, &QAction::triggered, this, [this, command, a] {
            const auto it = m_handlers.constFind(command);
            if (it != m_handlers.constEnd() && *it)
                (*it)(a);
        });
    }

    m_menuBar = new QMenuBar(window);
    m_menuBar->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the bar inside the window rather than handing it to the platform.
    m_menuBar->setNativeMenuBar(false);
    for (const LayoutContainer &c : catalogue.containers) {
        switch (c.kind) {
        case LayoutContainer::Menu:
            m_menuBar->addMenu(buildMenu(c.name, c.caption, c.hint, c.items, m_menuBar));
            break;
        case LayoutContainer::Popup:
            // A pop-up goes on no bar; it is reached only through menu(name).
            buildMenu(c.name, c.caption, c.hint, c.items, window);
            break;
        case LayoutContainer::Toolbar: {
            auto *bar = new QToolBar(c.caption, window);
            bar->setObjectName(c.name);
            // The toolbar is not added to the window here; callers fetch it with toolbar().
            fill(bar, c.items);
            m_toolbars.insert(c.name, bar);
            break;
        }
        }
    }
}

QMenu *CommandTable::buildMenu(const QString &name, const QString &caption, const QString &hint,
                               const QList<LayoutItem> &items, QWidget *parent)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    // e.g. a menu "Edit" gets a menu action named "Edit_item".
    menu->menuAction()->setObjectName(name + QStringLiteral("_item"));
    menu->menuAction()->setStatusTip(hint);
    menu->setToolTipsVisible(false);
    // Registered before filling, so submenus with a repeated name overwrite the earlier entry.
    m_menus.insert(name, menu);
    fill(menu, items);
    return menu;
}

void CommandTable::fill(QWidget *target, const QList<LayoutItem> &items)
{
    // Only one cast succeeds; submenus are skipped on toolbars.
    auto *menu = qobject_cast<QMenu *>(target);
    auto *bar = qobject_cast<QToolBar *>(target);
    for (const LayoutItem &item : items) {
        switch (item.kind) {
        case LayoutItem::Separator:
            if (menu)
                menu->addSeparator();
            else if (bar)
                bar->addSeparator();
            break;
        case LayoutItem::Submenu:
            if (menu)
                menu->addMenu(buildMenu(item.name, item.caption, item.hint, item.children, menu));
            break;
        case LayoutItem::Command:
            // Unknown command names are skipped without warning; one action may sit in several
            // containers.
            if (QAction *a = m_actions.value(item.name))
                target->addAction(a);
            break;
        }
    }
}

QAction *CommandTable::action(const QString &name) const
{
    return m_actions.value(name);
}

QMenu *CommandTable::menu(const QString &name) const
{
    return m_menus.value(name);
}

QToolBar *CommandTable::toolbar(const QString &name) const
{
    return m_toolbars.value(name);
}

int CommandTable::tag(const QAction *action)
{
    return action ? action->data().toInt() : 0;
}

void CommandTable::bind(const QString &name, Handler handler)
{
    // A misspelt name would leave its command silently doing nothing.
    if (!m_actions.contains(name))
        qWarning("CommandTable: no command named \"%s\" to bind", qPrintable(name));
    // The handler is stored even after the warning, replacing any earlier one for this name.
    m_handlers.insert(name, std::move(handler));
}

void CommandTable::setEnabled(const QStringList &names, bool enabled)
{
    for (const QString &n : names)
        if (QAction *a = m_actions.value(n))
            a->setEnabled(enabled);
}

void CommandTable::setChecked(const QStringList &names, bool checked)
{
    // Non-checkable actions ignore this, and changing the check state emits no triggered, so no
    // handler runs.
    for (const QString &n : names)
        if (QAction *a = m_actions.value(n))
            a->setChecked(checked);
}
