// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ViewCommands.h"

#include <QAction>
#include <QToolBar>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/LibraryPages.h"
#include "app/MainWindow.h"

namespace {
// The three commands that show or hide the library pages; all three share one tick state.
const QStringList LibraryToggles = {CommandName::MMNU_View_Full_Screen,
                                    CommandName::POP_Full_Editor,
                                    CommandName::BTN_Full_Window};
}

ViewCommands::ViewCommands(MainWindow &window, CommandTable &commands, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_commands(commands)
{
    bindToolbar(commands.toolbar(CommandName::MainToolbar), CommandName::MMNU_W_MainToolbar,
                CommandName::POP_E_Pasek);
    bindToolbar(commands.toolbar(CommandName::ScriptToolbar), CommandName::MMNU_W_ScriptToolbar,
                CommandName::POP_E_PasekJS);
    bindToolbar(commands.toolbar(CommandName::HTMLToolbar), CommandName::MMNU_V_HTMLToolbar,
                CommandName::POP_E_PasekHTML);

    // Each command flips the pages' current visibility, so any of the three undoes any other.
    for (const QString &name : LibraryToggles)
        commands.bind(name, [this](QAction *) {
            setLibraryVisible(!m_window.libraryPages()->isVisible());
        });
}

void ViewCommands::bindToolbar(QToolBar *bar, const QString &menuItem, const QString &popupItem)
{
    // The toolbar's visibility is read at the moment of the click, so the menu item and popup item
    // always flip the same state.
    const auto flip = [this, bar](QAction *) {
        bar->setVisible(!bar->isVisible());
    };
    // Recorded for syncToolbarTicks.
    m_toggles.append({bar, menuItem, popupItem});
    m_commands.bind(menuItem, flip);
    m_commands.bind(popupItem, flip);
    // Also catches a floating toolbar closed by its own button.
    connect(bar->toggleViewAction(), &QAction::toggled, this, [this, menuItem, popupItem](bool on) {
        m_commands.setChecked({menuItem, popupItem}, on);
    });
}

void ViewCommands::syncToolbarTicks()
{
    // isHidden is the toolbar's own hidden flag, so the ticks are right even before the main
    // window is on screen, when isVisible would be false.
    for (const Toggle &t : std::as_const(m_toggles))
        m_commands.setChecked({t.menuItem, t.popupItem}, !t.bar->isHidden());
}

void ViewCommands::setLibraryVisible(bool visible)
{
    m_window.libraryPages()->setVisible(visible);
    // All three library commands get the same tick.
    m_commands.setChecked(LibraryToggles, visible);
}
