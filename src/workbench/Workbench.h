// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class CommandTable;
class DocumentCommands;
class EditorPane;
class PaneRules;
class QWidget;

// What a subsystem may ask of the main window, and all it may: the window implements this and
// hands it to each subsystem's install function. A subsystem that needs more adds a function
// here (and to the test fake), never a getter for one of the window's widgets.
class Workbench
{
public:
    virtual ~Workbench() = default;

    // The parent of the subsystems' dialogs; also the window whose focus tells which library a
    // command takes its script from.
    virtual QWidget *dialogParent() = 0;
    virtual CommandTable &commands() = 0;
    virtual PaneRules &panes() = 0;
    virtual DocumentCommands &document() = 0;

    virtual void showEditorPage() = 0;
    // The "Podgląd" page, empty until the preview puts its browser pane on it; its tab is hidden
    // until then.
    virtual QWidget *previewPage() = 0;
    virtual void setPreviewPageAvailable() = 0;
    virtual bool previewPageAvailable() const = 0;
    // Brings the page to the front with the editing menus greyed.
    virtual void showPreviewPage() = 0;
    // Takes `widget` onto the editor page beside the panes, sharing the width with them; it
    // leaves when it is destroyed.
    virtual void placeBesidePanes(QWidget *widget) = 0;

    // The hint panel. The resting hint (empty by default) comes back whenever a passing one,
    // such as a hovered button's, goes.
    virtual void showHint(const QString &hint) = 0;
    virtual void setRestingHint(const QString &hint) = 0;

    // What a drop of a library tree's item onto a pane does, by the tree's objectName.
    using TreeDrop = std::function<void()>;
    virtual void setTreeDrop(const QString &treeName, TreeDrop drop) = 0;
    // Gives another editor (the form generator's) the panes' word rules and highlighting.
    virtual void attachEditor(EditorPane *editor) = 0;
    // Runs once the window has painted for the first time (at once when it already has).
    virtual void afterFirstPaint(std::function<void()> task) = 0;
    // Menus, buttons and status panels follow the pane worked in; `workedIn` false when the
    // caret only moved on its own.
    virtual void refreshPanes(bool workedIn) = 0;
};
