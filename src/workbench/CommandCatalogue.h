// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The command surface as data: every command with its caption, shortcut, hint and code, and
// where each appears (menus, toolbars, pop-ups). Read from the two resource files under
// ":/commands/"; the widget side only turns these entries into actions and menus.
struct CommandEntry {
    QString name;
    QString caption;
    QString shortcut;   // portable text, e.g. "Shift+Ctrl+S"
    QString hint;
    int tag = 0;
    bool startsDisabled = false;
    bool checkable = false;
    bool checked = false;
    bool hidden = false;
    bool shortcutShownOnly = false; // an earlier item owns the keys
    QString sameAs;                 // runs the command of this item
    QString icon;
};

struct LayoutItem {
    enum Kind { Command, Separator, Submenu };
    Kind kind = Command;
    QString name;
    QString caption; // submenus only, when not in the command list
    QString hint;
    QList<LayoutItem> children;
};

struct LayoutContainer {
    enum Kind { Menu, Toolbar, Popup };
    Kind kind = Menu;
    QString name;
    QString caption;
    QString hint;
    QList<LayoutItem> items;
};

struct CommandCatalogue {
    QList<CommandEntry> commands;
    QHash<QString, int> index; // name -> position in commands
    QList<LayoutContainer> containers;

    const CommandEntry *find(const QString &name) const;

    // Parses the two files; unknown names in the layout are reported in *errors.
    static CommandCatalogue parse(const QString &commandsTsv, const QString &layoutText,
                                  QStringList *errors = nullptr);
    static const CommandCatalogue &builtin();
};
