#include "library/builtin/BuiltinLibraryWiring.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QMenu>
#include <QLayout>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>

#include "app/CommandTable.h"
#include "app/LazyIcon.h"
#include "app/LibraryPages.h"
#include "app/MainWindow.h"
#include "document/DocumentCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "library/builtin/Catalogue.h"
#include "library/builtin/GenerateBuiltin.h"
#include "library/builtin/LibraryScriptText.h"
#include "library/builtin/ParameterNotebook.h"
#include "library/user/UserLibraryPanel.h"
#include "platform/DialogService.h"
#include "preview/PreviewWiring.h"
#include "wizards/TOdnosnikDlg.h"

namespace {

int selectedIndex(QTreeWidget *tree)
{
    QTreeWidgetItem *item = tree->currentItem();
    return item && item->isSelected() ? tree->indexOfTopLevelItem(item) : -1;
}

DialogService::Icon noticeIcon(GenerateResult::Icon icon)
{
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

std::optional<ScriptFragments> GenerateSelectedBuiltin(MainWindow &window)
{
    QTreeWidget *tree = window.libraryPages()->builtInTree();
    auto *notebook = window.findChild<ParameterNotebook *>(QStringLiteral("NoteBook"));
    const GenerateResult result = GenerateBuiltinFragments(selectedIndex(tree), notebook->values());
    if (!result.ok) {
        ShowNotice(noticeIcon(result.icon), result.caption, result.message);
        return std::nullopt;
    }
    return result.fragments;
}

void InstallBuiltinLibrary(MainWindow &window)
{
    QTreeWidget *tree = window.libraryPages()->builtInTree();
    auto *notebook = window.findChild<ParameterNotebook *>(QStringLiteral("NoteBook"));
    const QIcon scriptImage = LazyIcon::Named(QStringLiteral("jskrypt"));
    for (const CatalogueEntry &entry : Catalogue::entries()) {
        auto *item = new QTreeWidgetItem(tree, {entry.title});
        item->setIcon(0, scriptImage);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setContextMenuPolicy(Qt::PreventContextMenu);

    // TRE_SkryptyChange: the page and its set-up follow the selection.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, notebook, [tree, notebook](QTreeWidgetItem *item) {
        notebook->selectScript(item ? tree->indexOfTopLevelItem(item) : -1);
    });
    // TRE_SkryptyClick: the notebook comes up under the panes, which share what is left.
    // The layout is settled first, so the panes' sizes already leave out the notebook, whether
    // it was shown before or comes up now.
    QObject::connect(tree, &QTreeWidget::itemClicked, &window, [&window, notebook] {
        notebook->show();
        if (QLayout *editor = notebook->parentWidget()->layout())
            editor->activate();
        const QSplitter *panes = window.headSplitter();
        const int available = panes->sizes().value(0) + panes->sizes().value(1);
        const int head = qMax(1, available / 2);
        window.headSplitter()->setSizes({head, qMax(1, available - head)});
    });
    notebook->setLinkEditor([&window](const std::optional<LinkRow> &row) -> std::optional<LinkRow> {
        LinkList::Entry entry;
        if (row)
            entry = {row->description, row->url};
        const std::optional<LinkList::Entry> edited = TOdnosnikDlg::ask(&window, entry);
        if (!edited)
            return std::nullopt;
        return LinkRow{edited->description, edited->url};
    });

    DocumentCommands &document = window.document();
    PaneRules &panes = window.panes();
    const auto load = [&window, &document, tree] {
        if (selectedIndex(tree) < 0)
            return;
        document.replaceByLibraryScript([&window] { return GenerateSelectedBuiltin(window); });
    };
    window.setTreeDrop(QStringLiteral("TRE_Skrypty"), load);
    QObject::connect(window.libraryPages()->button(QStringLiteral("BTN_Edit_Lib")), &QToolButton::clicked, &window,
                     [&window, load] {
                         window.ShowEditorPage();
                         load();
                     });
    QObject::connect(window.libraryPages()->button(QStringLiteral("ToolbarButton971")), &QToolButton::clicked,
                     &window, [&window, &panes] {
                         window.ShowEditorPage();
                         if (!panes.hasPanes())
                             return;
                         const std::optional<ScriptFragments> script = GenerateSelectedBuiltin(window);
                         if (!script)
                             return;
                         panes.head()->setContractText(panes.head()->contractText() + script->head);
                         panes.body()->setContractText(panes.body()->contractText() + script->body);
                     });

    // The library preview: a double click on a script or the "Podgląd" button.
    const auto preview = [&window] { PreviewFragments(window, [&window] { return GenerateSelectedBuiltin(window); }); };
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, &window, preview);
    QObject::connect(window.libraryPages()->button(QStringLiteral("BTN_Preview_Built")), &QToolButton::clicked,
                     &window, preview);

    // Copy to the clipboard: the editor's script, or the library script chosen by focus.
    CommandTable &c = window.commands();
    const auto copyEditor = [&panes](QAction *) {
        if (panes.hasPanes())
            QApplication::clipboard()->setText(
                ClipboardText({panes.head()->contractText(), panes.body()->contractText()}));
    };
    c.bind(QStringLiteral("BTN_DoSchowka"), copyEditor);
    if (QMenu *clip = c.menu(QStringLiteral("POP_Clip")))
        clip->setDefaultAction(c.action(QStringLiteral("POP_Clip_Ed")));
    c.bind(QStringLiteral("POP_Clip_Ed"), copyEditor);
    c.bind(QStringLiteral("POP_Clip_Lib"), [&window, tree](QAction *) {
        std::optional<ScriptFragments> script;
        auto *user = window.findChild<UserLibraryPanel *>();
        if (user && user->tree()->hasFocus()) {
            script = user->readSelectedScript();
        } else if (tree->hasFocus()) {
            script = GenerateSelectedBuiltin(window);
        } else {
            ShowNotice(DialogService::Icon::Information, QStringLiteral("Informacja!"),
                       QStringLiteral("Proszę wybrać skrypt z biblioteki!"));
            return;
        }
        if (script)
            QApplication::clipboard()->setText(ClipboardText(*script));
    });
}
