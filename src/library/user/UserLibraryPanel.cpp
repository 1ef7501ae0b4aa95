// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/user/UserLibraryPanel.h"

#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QHBoxLayout>

#include "workbench/CommandNames.h"
#include "workbench/LazyIcon.h"
#include "workbench/LibraryPages.h"
#include <QLabel>
#include <QMimeData>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/BusyCursor.h"
#include "platform/DialogService.h"

namespace {

// The library's questions and messages, answered by the program's dialog service.
class ServiceDialogs final : public UserLibraryDialogs
{
public:
    // Information and Warning map to the service's icons of the same name, and every other value
    // maps to Error.
    void notice(Icon icon, const QString &caption, const QString &text) override
    {
        ShowNotice(icon == Icon::Information ? DialogService::Icon::Information
                   : icon == Icon::Warning   ? DialogService::Icon::Warning
                                             : DialogService::Icon::Error,
                   caption, text);
    }
    bool confirm(const QString &caption, const QString &text) override
    {
        // Any answer other than Yes counts as a refusal, which keeps the interface's rule that
        // true means yes and nothing else.
        return Confirm(caption, text) == DialogService::Answer::Yes;
    }
    std::optional<QString> promptName(const QString &caption, const QString &label,
                                      const QString &text) override
    {
        return PromptName(caption, label, text);
    }
    void waiting(bool on) override
    {
        // The wait cursor lasts as long as the BusyCursor held in m_busy: emplace starts it, reset
        // ends it, and a second emplace replaces the one already held.
        if (on)
            m_busy.emplace();
        else
            m_busy.reset();
    }

private:
    std::optional<BusyCursor> m_busy;
};

// Script nodes drag out as their file path; nothing is dropped onto the tree.
class UserScriptTree final : public QTreeWidget
{
public:
    // The panel sets this to turn an item into its script file's path, which is empty for a
    // category; while it is unset, no item can be dragged.
    std::function<QString(const QTreeWidgetItem *)> scriptPath;

    bool editing() const { return state() == QAbstractItemView::EditingState; }

protected:
    QStringList mimeTypes() const override { return {UserLibraryPanel::scriptMimeType()}; }
    // A null result keeps the drag from starting, so only a single script item can be dragged. A
    // category's empty path stops the drag here.
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override
    {
        if (items.size() != 1 || !scriptPath)
            return nullptr;
        const QString path = scriptPath(items.first());
        if (path.isEmpty())
            return nullptr;
        auto *data = new QMimeData;
        // The receiver decodes the path from UTF-8 bytes under the panel's own MIME type.
        data->setData(UserLibraryPanel::scriptMimeType(), path.toUtf8());
        return data;
    }
};

// Glyph buttons carry a short text too, shown only while their icon is missing.
QToolButton *AddButton(QHBoxLayout *bar, const char *name, const QString &icon, const QString &text,
                       const QString &hint, Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly)
{
    // The button goes into the bar's layout as soon as it is made; the caller keeps the returned
    // pointer only for the buttons it needs later.
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setText(text);
    button->setIcon(LazyIcon::FromFile(icon));
    button->setToolButtonStyle(style);
    bar->addWidget(button);
    return button;
}

} // namespace

// Builds the button bar and the tree and connects them, then fills the tree from the library's
// current tree. The watcher has no paths until Okresl_Skrypty or folderChanged calls watchFolder.
UserLibraryPanel::UserLibraryPanel(const QString &folder, UserLibraryIo io, QWidget *parent)
    : QWidget(parent),
      m_library(folder, std::move(io)),
      m_dialogs(std::make_unique<ServiceDialogs>()),
      m_categoryIcon(QStringLiteral(":/icons/prj_close.svg")),
      m_openCategoryIcon(QStringLiteral(":/icons/prj_open.svg")),
      m_scriptIcon(QStringLiteral(":/icons/jskrypt.svg"))
{
    setObjectName(QStringLiteral("Pnl_User_lib"));
    // A selected category shows the open folder.
    m_categoryIcon.addFile(QStringLiteral(":/icons/prj_open.svg"), QSize(), QIcon::Selected);

    auto *bar = new QHBoxLayout;
    // No side margins, like the built-in library's row: with them this row asked the library
    // pages for 256 pixels, more than their default width of 250.
    bar->setContentsMargins(0, 2, 0, 2);
    bar->setSpacing(1);
    QToolButton *add = AddButton(bar, "BTN_AddCateg", QStringLiteral(":/icons/dodaj_kategorie.svg"),
                                 QStringLiteral("Dodaj"), QStringLiteral("Dodaj kategorię"));
    QToolButton *remove = AddButton(bar, "BTN_Del_Item", QStringLiteral(":/icons/usun.svg"),
                                    QStringLiteral("Usuń"), QStringLiteral("Usuń element"));
    m_edit = AddButton(bar, "BTN_Edit_Script_User", QStringLiteral(":/icons/edytuj.svg"), QStringLiteral("Edytuj"),
                       QStringLiteral("Edytuj skrypt z biblioteki"), Qt::ToolButtonTextBesideIcon);
    m_preview = AddButton(bar, "BTN_Preview_Script_User", QStringLiteral(":/icons/podglad.svg"),
                          QStringLiteral("Podgląd"),
                          QStringLiteral("Kliknij aby zobaczyć skrypt z biblioteki w akcji"),
                          Qt::ToolButtonTextBesideIcon);
    m_insert = AddButton(bar, "BTN_User_Insert", QStringLiteral(":/icons/wstaw.svg"),
                         QStringLiteral("Wstaw"), QStringLiteral("Wstawienie skryptu na pozycji kursora"));
    bar->addStretch();

    auto *tree = new UserScriptTree;
    // The lambda captures this, so the drag data always reflects the item's current position in
    // the library's tree.
    tree->scriptPath = [this](const QTreeWidgetItem *item) {
        return m_library.scriptFilePath(pathOf(item));
    };
    m_tree = tree;
    m_tree->setObjectName(ComponentName::TRE_Wlasne);
    m_tree->setToolTip(QStringLiteral("Kliknij podwójnie aby zobaczyć wybrany skrypt w akcji\r\nlub "
                                      "przenieś skrypt do okna edytora aby go otworzyć!"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setIndentation(19);
    m_tree->setSortingEnabled(false);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only items flagged editable can enter editing, and addItem gives that flag only to
    // categories, so scripts never get an inline name editor.
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->setAcceptDrops(false);
    // The selection stays visible when the tree loses the focus.
    QPalette palette = m_tree->palette();
    // The inactive group copies the active highlight colours for both roles.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    m_tree->setPalette(palette);
    // The filter only watches for focus-in to emit treeEntered; see eventFilter.
    m_tree->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LibraryPages::header(QStringLiteral("Użytkownika"), this));
    layout->addLayout(bar);
    layout->addWidget(m_tree);

    connect(add, &QToolButton::clicked, this, &UserLibraryPanel::BTN_AddCategClick);
    connect(remove, &QToolButton::clicked, this, &UserLibraryPanel::POP_W_UsunClick);
    connect(m_edit, &QToolButton::clicked, this, &UserLibraryPanel::BTN_Dodaj_ZULibClick);
    connect(m_preview, &QToolButton::clicked, this, &UserLibraryPanel::BTN_Preview_Script_UserClick);
    connect(m_insert, &QToolButton::clicked, this, &UserLibraryPanel::BTN_User_InsertClick);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &UserLibraryPanel::TRE_WlasneChange);
    connect(m_tree, &QTreeWidget::itemChanged, this, &UserLibraryPanel::TRE_WlasneEdited);
    connect(m_tree, &QTreeWidget::itemExpanded, this, &UserLibraryPanel::TRE_WlasneExpanded);
    connect(m_tree, &QTreeWidget::itemCollapsed, this, &UserLibraryPanel::TRE_WlasneCollapsed);
    // A double click runs the same handler as the preview button.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &UserLibraryPanel::BTN_Preview_Script_UserClick);

    // Another copy of the program on the same folder rewrites the tree file: show its tree.
    m_watcher = new QFileSystemWatcher(this);
    // One rewrite can raise several fileChanged and directoryChanged signals. Each one restarts
    // this single-shot timer, so folderChanged runs once, 150 ms after the last signal.
    m_reloadTimer = new QTimer(this);
    m_reloadTimer->setSingleShot(true);
    m_reloadTimer->setInterval(150);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_reloadTimer, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_reloadTimer, qOverload<>(&QTimer::start));
    connect(m_reloadTimer, &QTimer::timeout, this, &UserLibraryPanel::folderChanged);

    // No item is selected yet, so TRE_WlasneChange leaves Edit, Preview and Insert disabled.
    fillTree();
    TRE_WlasneChange();
}

UserLibraryPanel::~UserLibraryPanel()
{
    // The tree outlives the members its handlers use.
    disconnect(m_tree, nullptr, this, nullptr);
    m_tree->removeEventFilter(this);
}

void UserLibraryPanel::Okresl_Skrypty()
{
    // build may create the folder and the tree file, so watchFolder runs only afterwards, when
    // both exist and can be watched.
    const std::optional<UserTreePath> selection = m_library.build(*m_dialogs);
    fillTree();
    if (selection)
        select(*selection);
    TRE_WlasneChange();
    watchFolder();
}

bool UserLibraryPanel::saveScript(const ScriptFragments &script)
{
    // The selected node picks the target category. If the library had to read the tree anew during
    // the save, showChange refills the whole tree and does not add the one item.
    const UserLibrary::SaveOutcome outcome = m_library.saveScript(selectedPath(), script, *m_dialogs);
    showChange([this, &outcome] {
        if (outcome.added)
            addItem(*outcome.added);
    });
    // The selection moves only after the items mirror the new tree, because select looks the path
    // up among the items.
    if (outcome.select)
        select(*outcome.select);
    return outcome.written;
}

std::optional<ScriptFragments> UserLibraryPanel::readScript(const QString &filePath)
{
    return m_library.readScript(filePath, *m_dialogs);
}

std::optional<ScriptFragments> UserLibraryPanel::readSelectedScript()
{
    const std::optional<UserTreePath> path = selectedPath();
    // A category or an empty selection yields nothing and shows no message.
    if (!path || !IsScriptPath(*path))
        return std::nullopt;
    return readScript(m_library.scriptFilePath(*path));
}

QString UserLibraryPanel::selectedScriptPath() const
{
    const std::optional<UserTreePath> path = selectedPath();
    // A category path gives an empty string through UserLibrary::scriptFilePath.
    return path ? m_library.scriptFilePath(*path) : QString();
}

void UserLibraryPanel::setPreviewMenu(QMenu *menu)
{
    m_preview->setMenu(menu);
    // In this mode, clicking the button still previews, and only its arrow opens the shared menu.
    m_preview->setPopupMode(QToolButton::MenuButtonPopup);
}

void UserLibraryPanel::BTN_AddCategClick()
{
    // A new category is selected and its label opened for editing at once. Whatever the user types
    // reaches the library through TRE_WlasneEdited.
    const UserTreePath path = m_library.addCategory(*m_dialogs);
    if (path.isEmpty())
        return; // refused: the tree stays as it was
    showChange([this, &path] { addItem(path); });
    select(path);
    // itemAt can return null if the items do not match the path, and then no editor opens.
    if (QTreeWidgetItem *item = itemAt(path))
        m_tree->editItem(item);
}

void UserLibraryPanel::POP_W_UsunClick()
{
    const std::optional<UserTreePath> path = selectedPath();
    if (!path)
        return;
    // The library asks its own question before deleting. Deleting the item takes it out of the
    // tree widget, and deleting null (a path with no item) does nothing.
    const bool removed = m_library.remove(*path, *m_dialogs);
    showChange([this, &path, removed] {
        if (removed)
            delete itemAt(*path);
    });
    // The selection has either gone or stayed put, so the buttons are checked again.
    TRE_WlasneChange();
}

void UserLibraryPanel::BTN_Dodaj_ZULibClick()
{
    // The editor page comes forward even when a category is selected; the load is requested only
    // for a script.
    Q_EMIT editorPageRequested();
    const std::optional<UserTreePath> path = selectedPath();
    if (path && IsScriptPath(*path))
        Q_EMIT loadScriptRequested(m_library.scriptFilePath(*path));
}

void UserLibraryPanel::BTN_User_InsertClick()
{
    Q_EMIT editorPageRequested();
    const std::optional<UserTreePath> path = selectedPath();
    if (path && IsScriptPath(*path))
        Q_EMIT appendScriptRequested(m_library.scriptFilePath(*path));
}

void UserLibraryPanel::BTN_Preview_Script_UserClick()
{
    const std::optional<UserTreePath> path = selectedPath();
    // With nothing selected an error box appears; a selected category is ignored without any
    // message.
    if (!path) {
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Informacja!"),
                   QStringLiteral("Proszę wybrać skrypt z biblioteki użytkownika!"));
        return;
    }
    if (IsScriptPath(*path))
        Q_EMIT previewScriptRequested(m_library.scriptFilePath(*path));
}

bool UserLibraryPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree && event->type() == QEvent::FocusIn)
        Q_EMIT treeEntered();
    // Focus-in is only noted here, and every event still passes on to the base class.
    return QWidget::eventFilter(watched, event);
}

void UserLibraryPanel::TRE_WlasneChange()
{
    const std::optional<UserTreePath> path = selectedPath();
    const bool script = path && IsScriptPath(*path);
    // All three buttons act on a script file, so they are enabled only while a script node is
    // selected.
    for (QToolButton *button : {m_edit, m_preview, m_insert})
        button->setEnabled(script);
}

void UserLibraryPanel::TRE_WlasneEdited(QTreeWidgetItem *item)
{
    // itemChanged also fires when the code itself sets text or icons. m_filling marks those cases
    // so they are not taken for a user's rename.
    if (m_filling)
        return;
    const UserTreePath path = pathOf(item);
    const UserTreeNode *node = m_library.tree().node(path);
    // Scripts, vanished nodes and unchanged text (such as an icon change on expand) are ignored.
    // Only a real edit of a category label goes on to the library.
    if (!node || !IsCategoryPath(path) || node->text == item->text(0))
        return;
    const QString before = node->text;
    // before is copied before the call, because renameCategory may change or replace the node.
    const std::optional<QString> text = m_library.renameCategory(path, item->text(0), *m_dialogs);
    // The item shows the text the library stored, or the old one when refused; for example, "
    // Nowe " comes back as "Nowe". If the tree was refilled instead, this lambda never runs, so
    // the stale item pointer is not used.
    showChange([this, item, &text, &before] {
        m_filling = true;
        item->setText(0, text.value_or(before));
        m_filling = false;
    });
}

void UserLibraryPanel::TRE_WlasneExpanded(QTreeWidgetItem *item)
{
    // Only top-level items, which are the categories, switch between the closed and open folder
    // icons. setIcon raises itemChanged, which m_filling masks.
    if (!item->parent()) {
        m_filling = true;
        item->setIcon(0, m_openCategoryIcon);
        m_filling = false;
    }
}

void UserLibraryPanel::TRE_WlasneCollapsed(QTreeWidgetItem *item)
{
    if (!item->parent()) {
        m_filling = true;
        item->setIcon(0, m_categoryIcon);
        m_filling = false;
    }
}

std::optional<UserTreePath> UserLibraryPanel::selectedPath() const
{
    // In single-selection mode the list holds at most one item.
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return pathOf(selected.first());
}

// Walks from the item up to the root, prepending its index at each level. For example, the third
// script of the second category gives [1, 2], and a null item gives an empty path.
UserTreePath UserLibraryPanel::pathOf(const QTreeWidgetItem *item) const
{
    UserTreePath path;
    while (item) {
        const QTreeWidgetItem *parent = item->parent();
        path.prepend(parent ? parent->indexOfChild(const_cast<QTreeWidgetItem *>(item))
                            : m_tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)));
        item = parent;
    }
    return path;
}

// Each index steps one level down. An out-of-range index makes child or topLevelItem return null,
// and that ends the walk; an empty path also gives null.
QTreeWidgetItem *UserLibraryPanel::itemAt(const UserTreePath &path) const
{
    QTreeWidgetItem *item = nullptr;
    for (const int index : path) {
        item = item ? item->child(index) : m_tree->topLevelItem(index);
        if (!item)
            return nullptr;
    }
    return item;
}

// Mirrors the node at path, which the library has just added as the last child of its parent.
QTreeWidgetItem *UserLibraryPanel::addItem(const UserTreePath &path)
{
    const UserTreeNode *node = m_library.tree().node(path);
    if (!node)
        return nullptr;
    const bool category = IsCategoryPath(path);
    auto *item = new QTreeWidgetItem(QStringList{node->text});
    // Categories get editable labels and scripts get dragging, which matches editTriggers and
    // UserScriptTree::mimeData.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    flags |= category ? Qt::ItemIsEditable : Qt::ItemIsDragEnabled;
    item->setFlags(flags);
    item->setIcon(0, category ? m_categoryIcon : m_scriptIcon);
    // Inserting the item can raise item signals, and m_filling keeps TRE_WlasneEdited out of it.
    m_filling = true;
    if (category)
        m_tree->addTopLevelItem(item);
    else
        itemAt(path.first(path.size() - 1))->addChild(item);
    m_filling = false;
    return item;
}

void UserLibraryPanel::select(const UserTreePath &path)
{
    // setCurrentItem also selects the item, which raises itemSelectionChanged and so updates the
    // buttons.
    if (QTreeWidgetItem *item = itemAt(path)) {
        m_tree->setCurrentItem(item);
        m_tree->scrollToItem(item);
    }
}

void UserLibraryPanel::fillTree()
{
    // Painting is held off while every item is removed and added again.
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    m_library.tree().forEach([this](const UserTreePath &path, const UserTreeNode &) { addItem(path); });
    m_tree->setUpdatesEnabled(true);
    // Recording the reload count marks the items as mirroring this version of the tree; showChange
    // compares against it.
    m_shownReloads = m_library.reloads();
}

void UserLibraryPanel::showChange(const std::function<void()> &update)
{
    // Equal counts mean no reload happened during the operation, so the operation's own edit is
    // enough. For example, 3 and 3 lead to update(), while 4 against 3 leads to a refill.
    if (m_library.reloads() == m_shownReloads) {
        update();
        return;
    }
    // The tree was read anew before the change: the items no longer mirror it.
    fillTree();
    TRE_WlasneChange();
}

void UserLibraryPanel::refillKeepingSelection(const QStringList &selectedTexts, const UserTreePath &selected)
{
    // Expanded categories are remembered by their text, not their index, because the other copy
    // may have inserted or removed categories in front of them.
    QStringList expanded;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        if (m_tree->topLevelItem(i)->isExpanded())
            expanded.append(m_tree->topLevelItem(i)->text(0));
    fillTree();
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        if (expanded.contains(m_tree->topLevelItem(i)->text(0)))
            m_tree->topLevelItem(i)->setExpanded(true);
    // The selected node, or else its category.
    std::optional<UserTreePath> found = m_library.tree().find(selectedTexts, selected);
    // If the selected script vanished, its category is looked up from the first text alone. For
    // example, ["Mine", "a"] with "a" deleted selects "Mine".
    if (!found && selectedTexts.size() > 1)
        found = m_library.tree().find(selectedTexts.first(1), selected.first(1));
    if (found)
        select(*found);
    TRE_WlasneChange();
}

void UserLibraryPanel::folderChanged()
{
    // A label being edited would be lost with its item; look again once it is done.
    if (static_cast<const UserScriptTree *>(m_tree)->editing()) {
        // Restarting the single-shot timer checks again 150 ms later and keeps doing so until the
        // edit ends.
        m_reloadTimer->start();
        return;
    }
    // This runs first, so a tree file replaced by the other copy is watched again before it is
    // read.
    watchFolder();
    const std::optional<UserTreePath> selected = selectedPath();
    // The selection is kept as node texts before the reload, because the library's tree and its
    // indices are about to be replaced.
    const QStringList texts = selected ? m_library.tree().textsOf(*selected) : QStringList();
    if (m_library.reloadIfChanged(*m_dialogs))
        refillKeepingSelection(texts, selected.value_or(UserTreePath{}));
    // The count is stored even when nothing was reloaded, so the next showChange does not refill
    // the tree for a reload already shown.
    m_shownReloads = m_library.reloads();
}

void UserLibraryPanel::watchFolder()
{
    // A file replaced by a rename drops out of the watch: it is added again each time.
    const QString folder = m_library.folder();
    // Only existing paths are added, and each only once, so a missing folder or tree file is
    // picked up on a later call.
    if (QFileInfo(folder).isDir() && !m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    const QString treeFile = m_library.treeFilePath();
    if (QFileInfo::exists(treeFile) && !m_watcher->files().contains(treeFile))
        m_watcher->addPath(treeFile);
}
