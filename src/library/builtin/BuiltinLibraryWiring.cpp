// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/BuiltinLibraryWiring.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/LazyIcon.h"
#include "workbench/LibraryPages.h"
#include "workbench/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "library/builtin/Catalogue.h"
#include "library/builtin/GenerateBuiltin.h"
#include "library/builtin/LibraryScriptText.h"
#include "library/builtin/ParameterNotebook.h"
#include "library/user/UserLibraryPanel.h"
#include "platform/DialogService.h"
#include "wizards/TOdnosnikDlg.h"

namespace {

// This returns the top-level index of the current item only while that item is also selected, and
// -1 otherwise. Every item is top-level and added in catalogue order, so the index is also the
// catalogue index.
int selectedIndex(QTreeWidget *tree)
{
    QTreeWidgetItem *item = tree->currentItem();
    return item && item->isSelected() ? tree->indexOfTopLevelItem(item) : -1;
}

DialogService::Icon noticeIcon(GenerateResult::Icon icon)
{
    // Any icon other than warning or error is shown as information.
    switch (icon) {
    case GenerateResult::Icon::Warning:
        return DialogService::Icon::Warning;
    case GenerateResult::Icon::Error:
        return DialogService::Icon::Error;
    default:
        return DialogService::Icon::Information;
    }
}

} // namespace

std::optional<ScriptFragments> GenerateSelectedBuiltin(LibraryPages &pages, ParameterNotebook &notebook)
{
    // When nothing is selected, -1 is passed on unchanged. A failed result is reported to the user
    // here, so callers only need to test for an empty optional.
    const GenerateResult result = GenerateBuiltinFragments(selectedIndex(pages.builtInTree()), notebook.values());
    if (!result.ok) {
        ShowNotice(noticeIcon(result.icon), result.caption, result.message);
        return std::nullopt;
    }
    return result.fragments;
}

void InstallBuiltinLibrary(Workbench &window, LibraryPages &pages, ParameterNotebook &notebookRef)
{
    QTreeWidget *tree = pages.builtInTree();
    ParameterNotebook *notebook = &notebookRef;
    // pages, window and the notebook are captured by address in the connections below, so they
    // must outlive the tree, the buttons and the command table.
    const auto generate = [&pages, notebook] { return GenerateSelectedBuiltin(pages, *notebook); };
    const QIcon scriptImage = LazyIcon::Named(QStringLiteral("jskrypt"));
    // Each catalogue entry gets one flat item, and each item is draggable so it can be dropped
    // onto a pane.
    for (const CatalogueEntry &entry : Catalogue::entries()) {
        auto *item = new QTreeWidgetItem(tree, {entry.title});
        item->setIcon(0, scriptImage);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Right-clicking the tree opens no menu, and the request is not passed on to the parent.
    tree->setContextMenuPolicy(Qt::PreventContextMenu);

    // TRE_SkryptyChange: the page and its set-up follow the selection.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, notebook, [tree, notebook](QTreeWidgetItem *item) {
        notebook->selectScript(item ? tree->indexOfTopLevelItem(item) : -1);
    });
    // TRE_SkryptyClick: the notebook comes up under the panes (the window shares out what is left).
    QObject::connect(tree, &QTreeWidget::itemClicked, notebook, &QWidget::show);
    // The link dialog starts from the given row, or from an empty entry when there is none. A
    // cancelled dialog yields no row.
    notebook->setLinkEditor([&window](const std::optional<LinkRow> &row) -> std::optional<LinkRow> {
        LinkList::Entry entry;
        if (row)
            entry = {row->description, row->url};
        const std::optional<LinkList::Entry> edited = TOdnosnikDlg::ask(window.dialogParent(), entry);
        if (!edited)
            return std::nullopt;
        return LinkRow{edited->description, edited->url};
    });

    DocumentCommands &document = window.document();
    PaneRules &panes = window.panes();
    // This does nothing without a selection. Otherwise it hands the document the generator itself
    // rather than a script that has already been generated.
    const auto load = [&document, tree, generate] {
        if (selectedIndex(tree) < 0)
            return;
        document.replaceByLibraryScript(generate);
    };
    window.setTreeDrop(ComponentName::TRE_Skrypty, load);
    QObject::connect(pages.button(ComponentName::BTN_Edit_Lib), &QToolButton::clicked, window.dialogParent(),
                     [&window, load] {
                         // The editor page is shown before loading, so it becomes visible even
                         // when nothing is loaded.
                         window.showEditorPage();
                         load();
                     });
    QObject::connect(pages.button(QStringLiteral("ToolbarButton971")), &QToolButton::clicked,
                     window.dialogParent(), [&window, &panes, generate] {
                         window.showEditorPage();
                         // Appending needs an existing pane. generate() has already told the user
                         // why when it refuses, so nothing more is shown here.
                         if (!panes.hasPanes())
                             return;
                         const std::optional<ScriptFragments> script = generate();
                         if (!script)
                             return;
                         panes.append(*script);
                     });

    // Copy to the clipboard: the editor's script, or the library script chosen by focus.
    CommandTable &c = window.commands();
    // Nothing is copied when there are no panes, and the triggering action is ignored.
    const auto copyEditor = [&panes](QAction *) {
        if (panes.hasPanes())
            QApplication::clipboard()->setText(
                ClipboardText(panes.fragments()));
    };
    c.bind(CommandName::BTN_DoSchowka, copyEditor);
    // The menu may be absent. When present, its default action is the editor copy, which the
    // toolbar button also runs.
    if (QMenu *clip = c.menu(CommandName::POP_Clip))
        clip->setDefaultAction(c.action(CommandName::POP_Clip_Ed));
    c.bind(CommandName::POP_Clip_Ed, copyEditor);
    c.bind(CommandName::POP_Clip_Lib, [&window, tree, generate](QAction *) {
        std::optional<ScriptFragments> script;
        auto *user = window.dialogParent()->findChild<UserLibraryPanel *>();
        // The user library's tree wins when it has focus, then the built-in tree. With neither
        // focused, the user gets an information notice and the clipboard is left untouched.
        if (user && user->tree()->hasFocus()) {
            script = user->readSelectedScript();
        } else if (tree->hasFocus()) {
            script = generate();
        } else {
            ShowNotice(DialogService::Icon::Information, QStringLiteral("Informacja!"),
                       QStringLiteral("Proszę wybrać skrypt z biblioteki!"));
            return;
        }
        // An empty result, such as a refused generation, leaves the clipboard unchanged.
        if (script)
            QApplication::clipboard()->setText(ClipboardText(*script));
    });
}
