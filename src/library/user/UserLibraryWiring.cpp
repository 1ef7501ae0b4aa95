// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/user/UserLibraryWiring.h"

#include <QAction>
#include <QTabWidget>
#include <QTreeWidget>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/LibraryPages.h"
#include "workbench/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "library/builtin/ParameterNotebook.h"
#include "library/user/UserLibraryPanel.h"
#include "platform/AppFolders.h"
#include "platform/BusyCursor.h"

// Creates the panel on the library folder and hands it to the pages. It then routes the panel's
// requests to the window, the document and the panes, binds the save command, and registers the
// rebuild callback. The caller receives the panel.
UserLibraryPanel *InstallUserLibrary(Workbench &window, LibraryPages &pages, ParameterNotebook &notebook)
{
    const UserLibraryIo io = FileLibraryIo();

    auto *panel = new UserLibraryPanel(AppFolders::libraryFolder(), io, &pages);
    pages.setUserPanel(panel);
    if (QMenu *previewMenu = window.commands().menu(CommandName::Pop_Prev))
        panel->setPreviewMenu(previewMenu);

    PaneRules &panes = window.panes();
    DocumentCommands &document = window.document();

    QObject::connect(panel, &UserLibraryPanel::editorPageRequested, window.dialogParent(), [&window] { window.showEditorPage(); });
    QObject::connect(panel, &UserLibraryPanel::treeEntered, &notebook, &QWidget::hide);
    QObject::connect(panel, &UserLibraryPanel::loadScriptRequested, window.dialogParent(), [panel, &document](const QString &path) {
        // The read is passed as a function, so the document decides when the file is read. A
        // failed read is shown by the panel and yields nothing.
        document.replaceByLibraryScript([panel, path] { return panel->readScript(path); });
    });
    QObject::connect(panel, &UserLibraryPanel::appendScriptRequested, window.dialogParent(), [panel, &panes](const QString &path) {
        // Without panes nothing happens, and a failed read leaves the panes as they were after the
        // panel has shown the reason.
        if (!panes.hasPanes())
            return;
        BusyCursor busy;
        const std::optional<ScriptFragments> script = panel->readScript(path);
        if (!script)
            return;
        panes.append(*script);
    });
    // A drop of the user tree loads the currently selected script rather than reading the drag
    // data.
    window.setTreeDrop(ComponentName::TRE_Wlasne, [panel, &document] {
        const QString path = panel->selectedScriptPath();
        if (!path.isEmpty())
            document.replaceByLibraryScript([panel, path] { return panel->readScript(path); });
    });

    const auto save = [panel, &panes](QAction *) {
        if (!panes.hasPanes())
            return;
        // The save's questions and messages lift the busy cursor while they are up.
        BusyCursor busy;
        // The panes are marked unchanged only when the file was written. A refusal or a failed
        // write leaves them marked as changed.
        if (panel->saveScript(panes.fragments())) {
            panes.head()->setUnchanged();
            panes.body()->setUnchanged();
        }
    };
    window.commands().bind(CommandName::MMNU_F_Zapisz, save);
    // Looked up when needed: a test may put another panel in its place.
    document.setRebuildUserLibrary([&window] {
        if (auto *current = window.dialogParent()->findChild<UserLibraryPanel *>())
            current->Okresl_Skrypty();
    });
    return panel;
}
