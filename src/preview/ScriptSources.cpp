// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ScriptSources.h"

#include <QApplication>
#include <QFileInfo>
#include <QTreeWidget>

#include "workbench/CommandNames.h"
#include "workbench/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "library/user/UserLibraryPanel.h"

namespace {
constexpr int ExitScriptIndex = 14;
}

ScriptSources::ScriptSources(Workbench &window)
    : m_window(window)
{
}

ScriptFragments ScriptSources::panes() const
{
    return m_window.panes().fragments();
}

QString ScriptSources::panesFolder() const
{
    const QString file = m_window.document().currentFile();
    // A document with no current file gives an empty folder.
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

ScriptSources::Source ScriptSources::focused() const
{
    // While the window is not active, the control that will get the focus back counts.
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        focus = m_window.dialogParent()->focusWidget();
    // Focus in another top-level window, such as a dialog, gives None.
    if (!focus || focus->window() != m_window.dialogParent())
        return Source::None;
    if (focus->objectName() == ComponentName::TRE_Wlasne)
        return Source::User;
    if (focus->objectName() == ComponentName::TRE_Skrypty)
        return Source::BuiltIn;
    return Source::None;
}

std::optional<ScriptFragments> ScriptSources::generate(Source source) const
{
    switch (source) {
    case Source::User:
        // Without the panel there is no user script to read.
        if (auto *panel = m_window.dialogParent()->findChild<UserLibraryPanel *>())
            return panel->readSelectedScript();
        return std::nullopt;
    case Source::BuiltIn:
        // While no generator has been set, the built-in library yields nothing.
        return m_builtIn ? m_builtIn() : std::nullopt;
    case Source::None:
        break;
    }
    // Reached only for Source::None.
    return std::nullopt;
}

std::optional<ScriptFragments> ScriptSources::readUserScript(const QString &path) const
{
    // Gives nullopt without the panel, with no message from here.
    if (auto *panel = m_window.dialogParent()->findChild<UserLibraryPanel *>())
        return panel->readScript(path);
    return std::nullopt;
}

bool ScriptSources::exitScriptSelected() const
{
    const auto *tree = m_window.dialogParent()->findChild<QTreeWidget *>(ComponentName::TRE_Skrypty);
    QTreeWidgetItem *item = tree ? tree->currentItem() : nullptr;
    // Only a selected top-level node counts: a child node, or a current but unselected item at
    // position 14, gives false.
    return item && item->isSelected() && !item->parent() && tree->indexOfTopLevelItem(item) == ExitScriptIndex;
}
