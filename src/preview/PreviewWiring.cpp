// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewWiring.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"
#include "library/user/UserLibraryPanel.h"
#include "platform/SettingsStore.h"
#include "preview/DesktopHtmlHandler.h"
#include "preview/HandOffCommands.h"
#include "preview/LivePreview.h"
#include "preview/PreviewCommands.h"
#include "preview/PreviewIntent.h"
#include "preview/PreviewPane.h"
#include "preview/ScriptSources.h"

namespace {

// Owns the script sources and creates the browser pane once the window has painted.
class PreviewHub : public QObject
{
public:
    // The hub is a child of the window's dialog parent, so it lives as long as that widget does,
    // and hubOf finds it there by the object name set below; the three command objects are made
    // here and each is given the window and the shared sources.
    explicit PreviewHub(Workbench &window)
        : QObject(window.dialogParent())
        , sources(window)
        , preview(new PreviewCommands(window, sources))
        , handOff(new HandOffCommands(window, sources))
        , live(new LivePreview(window, sources, this))
    {
        // This name is what hubOf looks for among the dialog parent's direct children, so no other
        // direct child may carry it.
        setObjectName(QStringLiteral("PreviewHub"));
        // The "Podgląd" tab is shown once the window is up; the browser pane and the engine
        // behind it are made when the user shows the intent to preview (or at the preview
        // itself), so an editing session without previews stays light.
        window.afterFirstPaint([&window, p = preview, l = live] {
            // Runs after the first paint and uses the command pointers copied into the callback:
            // the browser page is offered only when the engine is installed, the first sign of
            // intent to preview warms up the preview commands, and the live preview's switch is
            // restored.
            if (PreviewPane::engineInstalled())
                window.setPreviewPageAvailable();
            WatchPreviewIntent(window, [p] { p->warmUp(); });
            l->restoreSwitch();
        });
    }

    // Members are built in declaration order, so sources exists before the initializer list passes
    // it to the three command objects.
    ScriptSources sources;
    PreviewCommands *preview;
    HandOffCommands *handOff;
    LivePreview *live;
};

// A null result is how every entry point below tells that InstallPreview has not run.
PreviewHub *hubOf(Workbench &window)
{
    // The hub has no meta-object of its own: found by its name, which nothing else carries.
    return static_cast<PreviewHub *>(
        window.dialogParent()->findChild<QObject *>(QStringLiteral("PreviewHub"), Qt::FindDirectChildrenOnly));
}

// The browser items follow the browsers named in the App Paths group; separators too.
void showBrowserItems(Workbench &window)
{
    CommandTable &c = window.commands();
    SettingsStore store;
    // first is true when App Paths names an IEXPLORE.EXE program and second when it names
    // Netscape.exe; each flag drives a menu-bar item and its editor pop-up counterpart.
    const bool first = !store.appPath(QStringLiteral("IEXPLORE.EXE")).isEmpty();
    const bool second = !store.appPath(QStringLiteral("Netscape.exe")).isEmpty();
    const struct {
        QLatin1StringView name;
        bool shown;
    } items[] = {{CommandName::PMNU_Prev_MSIE, first}, {CommandName::POP_Prev_Ed_Msie, first},
                 {CommandName::PMNU_Prev_NN, second}, {CommandName::POP_Prev_Ed_NN, second}};
    // A name with no action in the command table is skipped.
    for (const auto &item : items)
        if (QAction *a = c.action(item.name))
            a->setVisible(item.shown);
    const struct {
        QLatin1StringView menu;
        QLatin1StringView separator;
    } menus[] = {{CommandName::Pop_Prev, ComponentName::PMNU_Prev_Kreska},
                 {CommandName::POP_PRev_Ed, ComponentName::POP_Prev_Ed_Kreska}};
    // Every separator of each menu gets that menu's separator name and is shown only while at
    // least one browser item is; with neither browser found, both flags are false and the
    // separators hide along with the items.
    for (const auto &m : menus) {
        QMenu *menu = c.menu(m.menu);
        if (!menu)
            continue;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator()) {
                a->setObjectName(m.separator);
                a->setVisible(first || second);
            }
        }
    }
    // Asking the desktop costs a process start: done when the menu is first opened, not at start-up.
    QAction *system = c.action(CommandName::POP_PRev_System);
    if (QMenu *menu = c.menu(CommandName::Pop_Prev); menu && system) {
        // asked lives inside the mutable lambda, so only the first aboutToShow asks the desktop
        // and later openings keep the visibility set then; the system action is the connection's
        // context, so the connection ends when that action goes.
        QObject::connect(menu, &QMenu::aboutToShow, system, [system, asked = false]() mutable {
            if (!asked)
                system->setVisible(HasDefaultHtmlHandler());
            asked = true;
        });
    }
}

} // namespace

void InstallPreview(Workbench &window)
{
    // A second call finds the existing hub and returns, so the commands are never bound twice.
    if (hubOf(window))
        return;
    auto *hub = new PreviewHub(window);
    PreviewCommands *preview = hub->preview;
    HandOffCommands *handOff = hub->handOff;
    CommandTable &c = window.commands();

    showBrowserItems(window);

    // Adapts a member function that takes no arguments to the QAction* callback that bind expects;
    // for example, run(preview, &PreviewCommands::POP_PodgladClick) gives a callback that ignores
    // the sender and calls preview->POP_PodgladClick().
    const auto run = [](auto *target, auto method) { return [target, method](QAction *) { (target->*method)(); }; };
    // These two commands share one handler; so do BTN_DoMod and PPMU_Mod_Edytor below.
    c.bind(CommandName::POP_Podglad, run(preview, &PreviewCommands::POP_PodgladClick));
    c.bind(CommandName::Podgld1, run(preview, &PreviewCommands::POP_PodgladClick));
    c.bind(CommandName::Przycisk_OK, run(preview, &PreviewCommands::Przycisk_OKClick));
    c.bind(CommandName::MMNU_V_Zgodnosc, run(preview, &PreviewCommands::MMNU_V_ZgodnoscClick));
    // Bound to the same handler as the OK button.
    c.bind(CommandName::POP_Prev_Ed_System, run(preview, &PreviewCommands::Przycisk_OKClick));
    c.bind(CommandName::POP_PRev_System, run(preview, &PreviewCommands::POP_PRev_SystemClick));
    // The two browsers' items share one handler, which receives the action that was triggered.
    for (const QLatin1StringView name : {CommandName::PMNU_Prev_MSIE, CommandName::PMNU_Prev_NN})
        c.bind(name, [preview](QAction *sender) { preview->PMNU_Prev_MSIEClick(sender); });
    for (const QLatin1StringView name : {CommandName::POP_Prev_Ed_Msie, CommandName::POP_Prev_Ed_NN})
        c.bind(name, [preview](QAction *sender) { preview->POP_Prev_Ed_MsieClick(sender); });
    c.bind(CommandName::BTN_DoMod, run(handOff, &HandOffCommands::PPMU_Mod_EdytorClick));
    c.bind(CommandName::PPMU_Mod_Edytor, run(handOff, &HandOffCommands::PPMU_Mod_EdytorClick));
    c.bind(CommandName::PMNU_Mod_Bibl, run(handOff, &HandOffCommands::PMNU_Mod_BiblClick));
    // Makes the editor hand-off the default item of PPMNU_Modrzyk; this is skipped when the menu
    // is absent.
    if (QMenu *menu = c.menu(CommandName::PPMNU_Modrzyk))
        menu->setDefaultAction(c.action(CommandName::PPMU_Mod_Edytor));

    QMenu *libraryMenu = c.menu(CommandName::Pop_Prev);
    // A button that already has a menu keeps it; otherwise MenuButtonPopup makes the button's
    // arrow open the Pop_Prev menu while its body still triggers the button.
    if (auto *button = window.dialogParent()->findChild<QToolButton *>(ComponentName::BTN_Preview_Built);
        button && !button->menu()) {
        button->setMenu(libraryMenu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // The user library panel is optional; when it is present it shares the Pop_Prev menu, and its
    // script requests go to PreviewUserScript with preview as the connection's context, so the
    // connection ends with that object.
    if (auto *panel = window.dialogParent()->findChild<UserLibraryPanel *>()) {
        panel->setPreviewMenu(libraryMenu);
        QObject::connect(panel, &UserLibraryPanel::previewScriptRequested, preview,
                         [&window](const QString &path) { PreviewUserScript(window, path); });
    }
}

void PreviewFragments(Workbench &window, const std::function<std::optional<ScriptFragments>()> &generate)
{
    // Without a hub the request is dropped and no message is shown.
    if (PreviewHub *hub = hubOf(window))
        hub->preview->previewLibraryScript(generate, PreviewCommands::refusalText());
}

void PreviewFragments(Workbench &window, const ScriptFragments &script)
{
    // The lambda captures the script by value, so the generator holds its own copy rather than the
    // caller's reference.
    PreviewFragments(window, [script] { return std::optional<ScriptFragments>(script); });
}

void PreviewUserScript(Workbench &window, const QString &path)
{
    if (PreviewHub *hub = hubOf(window)) {
        const ScriptSources &sources = hub->sources;
        // The file is read only when the generator runs, not at this call.
        hub->preview->previewLibraryScript([&sources, path] { return sources.readUserScript(path); },
                                           PreviewCommands::userRefusalText());
    }
}

void SetBuiltInScriptSource(Workbench &window, std::function<std::optional<ScriptFragments>()> generate)
{
    // Before InstallPreview the generator is discarded.
    if (PreviewHub *hub = hubOf(window))
        hub->sources.setBuiltIn(std::move(generate));
}

// Each of these accessors returns nullptr until InstallPreview has made the hub.
PreviewCommands *PreviewCommandsOf(Workbench &window)
{
    PreviewHub *hub = hubOf(window);
    return hub ? hub->preview : nullptr;
}

LivePreview *LivePreviewOf(Workbench &window)
{
    PreviewHub *hub = hubOf(window);
    return hub ? hub->live : nullptr;
}

HandOffCommands *HandOffCommandsOf(Workbench &window)
{
    PreviewHub *hub = hubOf(window);
    return hub ? hub->handOff : nullptr;
}
