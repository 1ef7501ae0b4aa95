// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "document/ScriptFragments.h"
#include "library/user/UserLibraryDialogs.h"
#include "library/user/UserLibraryIo.h"
#include "library/user/UserTree.h"

// The user's own scripts: one "<name>.js" per script in the library folder, and their categories
// as a tree kept in "uscripts.dat" beside them, rewritten after every change. File names are
// matched without regard to case, as names are. Several copies of the program may share the
// folder: every change of the tree is applied to the tree file as it is on disk, under a lock.
class UserLibrary
{
public:
    struct SaveOutcome {
        bool written = false;                  // the script file holds the new text
        std::optional<UserTreePath> select;    // the node the selection moves to
        std::optional<UserTreePath> added;     // the new script node
    };

    UserLibrary(const QString &folder, UserLibraryIo io);

    static QString defaultCategory() { return QStringLiteral("Użytkownika"); }

    const QString &folder() const { return m_folder; }
    const UserTree &tree() const { return m_tree; }
    QString treeFilePath() const;
    // The file of a script name: the existing file of that name in any case, else "<name>.js";
    // empty for a name that would address something outside the folder.
    QString scriptFilePath(const QString &name) const;
    // The file of a script node; empty for a category or a missing node.
    QString scriptFilePath(const UserTreePath &path) const;

    // Builds the tree from the folder, creating the folder and an empty tree file when missing.
    // Returns the node to select and bring into view, if any.
    std::optional<UserTreePath> build(UserLibraryDialogs &dialogs);
    // Rewrites the tree file under the lock; a failure is reported.
    bool saveTree(UserLibraryDialogs &dialogs);
    // How long a change waits for another copy holding the tree file's lock before the user is
    // asked whether to wait again; a change is never written without the lock.
    void setLockWait(int milliseconds) { m_lockWaitMs = milliseconds; }
    // Reads the tree file again when another copy of the program has changed it since this one
    // last read or wrote it; true when the tree was replaced.
    bool reloadIfChanged(UserLibraryDialogs &dialogs);
    // Counts the times the tree was read anew from a file another copy changed.
    int reloads() const { return m_reloads; }

    // Reads a script file into a fragment pair; a failure is reported.
    std::optional<ScriptFragments> readScript(const QString &filePath, UserLibraryDialogs &dialogs) const;

    // Saves a script under a name the user chooses, into the selected category or the category
    // of the selected script.
    SaveOutcome saveScript(const std::optional<UserTreePath> &selected, const ScriptFragments &script,
                           UserLibraryDialogs &dialogs);
    // Appends the category "Nowa kategoria"; returns its path (empty when refused).
    UserTreePath addCategory(UserLibraryDialogs &dialogs);
    // Gives a category the edited text, trimmed; returns the text it got (empty path: not a category).
    std::optional<QString> renameCategory(const UserTreePath &path, const QString &edited,
                                          UserLibraryDialogs &dialogs);
    // Deletes an empty category, or a script with its file after a question; true when the node went.
    bool remove(const UserTreePath &path, UserLibraryDialogs &dialogs);

private:
    bool createFolder() const;
    // Puts the tree file's text into the tree; damage is reported and the file kept as ".bak".
    void loadTreeText(const QString &treeFile, const QString &text, const QString &notice,
                      UserLibraryDialogs &dialogs);
    // Runs work while this copy holds the tree file's lock; the messages work gives are shown
    // once the lock is released, so that a box left open never holds the other copies up.
    // False, with the reason shown, when the lock could not be had.
    bool underLock(UserLibraryDialogs &dialogs, const std::function<void(UserLibraryDialogs &)> &work);
    // Under the lock: reads the file again if another copy changed it, applies the change to
    // that tree and writes it. False when refused or not written.
    bool changeTree(UserLibraryDialogs &dialogs, const std::function<void(UserTree &)> &change);
    bool writeTree(UserLibraryDialogs &dialogs);
    QString existingFile(const QString &fileName) const;

    QString m_folder;
    UserLibraryIo m_io;
    UserTree m_tree;
    QString m_treeOnDisk;   // the tree file's text as this copy last read or wrote it
    int m_reloads = 0;
    int m_lockWaitMs = 5000;
};
