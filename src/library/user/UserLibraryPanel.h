// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QWidget>

#include <memory>
#include <optional>

#include "document/ScriptFragments.h"
#include "library/user/UserLibrary.h"

class QFileSystemWatcher;
class QMenu;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The user library under its bar "Użytkownika": the tree TRE_Wlasne of categories and scripts and
// the buttons acting on it. What concerns the editor panes or the preview is asked of the main
// window through signals carrying the script file's path.
class UserLibraryPanel : public QWidget
{
    Q_OBJECT

public:
    UserLibraryPanel(const QString &folder, UserLibraryIo io, QWidget *parent = nullptr);
    ~UserLibraryPanel() override;

    // Drag data of a script node: its file path, UTF-8.
    static QString scriptMimeType() { return QStringLiteral("application/x-notarion-user-script"); }

    QTreeWidget *tree() const { return m_tree; }
    const UserLibrary &library() const { return m_library; }

    // Builds the tree from the library folder (at first show and after Save As).
    void Okresl_Skrypty();
    // Saves the panes' script into the library under a name the user chooses; true when the file
    // was written, so the panes can be marked unchanged.
    bool saveScript(const ScriptFragments &script);
    // Reads a script file into a fragment pair; a failure is shown to the user.
    std::optional<ScriptFragments> readScript(const QString &filePath);
    // Reads the selected script (nothing when a category or nothing is selected).
    std::optional<ScriptFragments> readSelectedScript();
    // The file of the selected script node; empty for a category or no selection.
    QString selectedScriptPath() const;
    // The preview button's drop-down menu (shared with the built-in library).
    void setPreviewMenu(QMenu *menu);

Q_SIGNALS:
    // Bring the editor page to the front and enable the editing menus.
    void editorPageRequested();
    // Replace the panes by this script after the usual question.
    void loadScriptRequested(const QString &path);
    // Append this script's fragments to the ends of the panes.
    void appendScriptRequested(const QString &path);
    // Preview this script.
    void previewScriptRequested(const QString &path);
    // The tree took the keyboard focus (the parameter notebook hides).
    void treeEntered();

public Q_SLOTS:
    void BTN_AddCategClick();
    void POP_W_UsunClick();
    void BTN_Dodaj_ZULibClick();
    void BTN_User_InsertClick();
    void BTN_Preview_Script_UserClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TRE_WlasneChange();
    void TRE_WlasneEdited(QTreeWidgetItem *item);
    void TRE_WlasneExpanded(QTreeWidgetItem *item);
    void TRE_WlasneCollapsed(QTreeWidgetItem *item);

    std::optional<UserTreePath> selectedPath() const;
    UserTreePath pathOf(const QTreeWidgetItem *item) const;
    QTreeWidgetItem *itemAt(const UserTreePath &path) const;
    QTreeWidgetItem *addItem(const UserTreePath &path);
    void select(const UserTreePath &path);
    void fillTree();
    // After an operation: when the library read the tree anew (another copy changed it), the
    // whole tree is shown again with the selection kept where it can be; else update() mirrors
    // the operation's own change.
    void showChange(const std::function<void()> &update);
    void refillKeepingSelection(const QStringList &selectedTexts, const UserTreePath &selected);
    // Another copy of the program changed the library folder.
    void folderChanged();
    void watchFolder();

    UserLibrary m_library;
    std::unique_ptr<UserLibraryDialogs> m_dialogs;
    QTreeWidget *m_tree;
    QToolButton *m_edit;
    QToolButton *m_preview;
    QToolButton *m_insert;
    QIcon m_categoryIcon;
    QIcon m_openCategoryIcon;
    QIcon m_scriptIcon;
    bool m_filling = false;
    int m_shownReloads = 0;
    QFileSystemWatcher *m_watcher;
    QTimer *m_reloadTimer;
};
