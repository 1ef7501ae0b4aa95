// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/user/UserLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QThread>

#include "library/user/UserScriptNames.h"
#include "library/user/UserTreeFile.h"

namespace {

using Icon = UserLibraryDialogs::Icon;

const QString kError = QStringLiteral("Błąd!");
const QString kWarning = QStringLiteral("Uwaga!");
const QString kSaveFailed = QStringLiteral("Wystąpił błąd podczas zapisywania skryptu!");

// Guarantees a trailing '/', so file names can be appended to m_folder directly: "lib" becomes
// "lib/".
QString WithSeparator(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Messages given while the lock is held wait until it is released.
class HeldNotices final : public UserLibraryDialogs
{
public:
    // Keeps a reference only, so the target must outlive every flush.
    explicit HeldNotices(UserLibraryDialogs &target) : m_target(target) {}

    // Queued in arrival order rather than shown, and replayed by flush.
    void notice(Icon icon, const QString &caption, const QString &text) override
    {
        m_held.append({icon, caption, text});
    }
    // Nothing under the lock asks a question.
    bool confirm(const QString &, const QString &) override { return false; }
    // Declines every prompt, so work under the lock that asks for a name sees a cancel.
    std::optional<QString> promptName(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    void flush()
    {
        // std::exchange empties the queue before replaying, so a second flush shows nothing twice.
        for (const Held &h : std::exchange(m_held, {}))
            m_target.notice(h.icon, h.caption, h.text);
    }

private:
    struct Held {
        Icon icon;
        QString caption;
        QString text;
    };
    UserLibraryDialogs &m_target;
    QList<Held> m_held;
};

} // namespace

UserLibrary::UserLibrary(const QString &folder, UserLibraryIo io)
    : m_folder(WithSeparator(folder)), m_io(std::move(io))
{
    // One default category exists in memory only. Nothing is written until build, a save or a
    // change.
    m_tree.roots.append(UserTreeNode{defaultCategory(), {}});
}

QString UserLibrary::existingFile(const QString &fileName) const
{
    // The listing, hidden and system files included, is passed to MatchFileName, and its answer is
    // appended to the folder path.
    const QStringList entries = QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System,
                                                         QDir::Name);
    return m_folder + MatchFileName(entries, fileName);
}

QString UserLibrary::treeFilePath() const
{
    return existingFile(QStringLiteral("uscripts.dat"));
}

QString UserLibrary::scriptFilePath(const QString &name) const
{
    // Names failing IsSafeScriptFileName give an empty path. readScript treats an empty path as a
    // failed read, and remove reports it as a failed delete.
    if (!IsSafeScriptFileName(name))
        return {};
    return existingFile(name + QStringLiteral(".js"));
}

QString UserLibrary::scriptFilePath(const UserTreePath &path) const
{
    const UserTreeNode *node = m_tree.node(path);
    // Only a script node has a file; category paths and unknown paths give an empty path.
    if (!node || !IsScriptPath(path))
        return {};
    return scriptFilePath(node->text);
}

bool UserLibrary::createFolder() const
{
    return QDir().mkpath(m_folder);
}

std::optional<UserTreePath> UserLibrary::build(UserLibraryDialogs &dialogs)
{
    // When the folder is missing, it is created and given a fresh tree that is saved at once. The
    // first root, path {0}, is returned as the place to select.
    if (!QFileInfo(m_folder).isDir()) {
        if (!createFolder()) {
            dialogs.notice(Icon::Error, kError,
                           QStringLiteral("Folder skryptów ") + m_folder
                               + QStringLiteral(" nie istnieje!\r\nNie można utworzyć tego foldera!"));
            return std::nullopt;
        }
        // Reset and then reseeded, so a repeated build leaves exactly one category.
        m_tree = {};
        m_tree.roots.append(UserTreeNode{defaultCategory(), {}});
        saveTree(dialogs);
        return UserTreePath{0};
    }

    // Cleared before reading, so if the read fails the tree stays empty rather than keeping nodes
    // from earlier.
    m_tree = {};
    const QString treeFile = treeFilePath();
    if (!QFileInfo::exists(treeFile)) {
        // A folder without its tree file starts as a new library does: with a category to save
        // into.
        m_tree.roots.append(UserTreeNode{defaultCategory(), {}});
        saveTree(dialogs);
        return UserTreePath{0};
    }
    QString text;
    QString error;
    QString notice;
    if (!m_io.readText(treeFile, text, &error, &notice)) {
        dialogs.notice(Icon::Error, kError,
                       QStringLiteral("Nie można wczytać pliku ") + treeFile + u'!'
                           + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error));
        return std::nullopt;
    }
    // An existing tree file gives no path to select, whether it parsed cleanly or not.
    loadTreeText(treeFile, text, notice, dialogs);
    return std::nullopt;
}

void UserLibrary::loadTreeText(const QString &treeFile, const QString &text, const QString &notice,
                               UserLibraryDialogs &dialogs)
{
    // Remembered as read, so reloadIfChanged can tell when another copy has written the file
    // since.
    m_treeOnDisk = text;
    UserTreeReadResult read = ParseUserTreeText(text);
    m_tree = std::move(read.tree);
    // A backup is made on a parse failure or on any reader notice. Any older .bak is removed
    // first, since QFile::copy does not overwrite an existing file.
    if (!read.ok || !notice.isEmpty()) {
        // The next change rewrites the file with the nodes read so far: keep the rest somewhere.
        const QString backup = treeFile + QStringLiteral(".bak");
        QFile::remove(backup);
        QFile::copy(treeFile, backup);
        // After a good parse, the reader's notice is shown with the backup path. After a bad one,
        // only InvalidTreeNodeLevelText is shown.
        dialogs.notice(Icon::Error, kError,
                       read.ok ? notice + QStringLiteral("\r\nKopia całego pliku: ") + backup
                               : InvalidTreeNodeLevelText());
    }
}

bool UserLibrary::reloadIfChanged(UserLibraryDialogs &dialogs)
{
    const QString treeFile = treeFilePath();
    QString text;
    QString notice;
    // Nothing happens when the file is missing, unreadable, or identical to m_treeOnDisk. Read
    // errors are not asked for here, because the error pointer is null.
    if (!QFileInfo::exists(treeFile) || !m_io.readText(treeFile, text, nullptr, &notice) || text == m_treeOnDisk)
        return false;
    loadTreeText(treeFile, text, notice, dialogs);
    // Counts only reloads that replaced the tree.
    ++m_reloads;
    return true;
}

bool UserLibrary::underLock(UserLibraryDialogs &dialogs,
                            const std::function<void(UserLibraryDialogs &)> &work)
{
    // The lock sits beside uscripts.dat, so every copy using the same folder contends for the same
    // file.
    QLockFile lock(m_folder + QStringLiteral("uscripts.dat.lock"));
    // Only a lock whose owner no longer runs is taken over: one held by a copy that is slow, or
    // stopped, is waited for however old it is.
    lock.setStaleLockTime(0);
    for (;;) {
        // Polled at a short, steady pace: QLockFile's own wait backs off to seconds between tries
        // and loses the lock again and again to copies that keep changing the library.
        dialogs.waiting(true);
        const QDeadlineTimer deadline(m_lockWaitMs);
        bool locked = false;
        // Tries again every 20 ms while the only failure is that someone else holds the lock and
        // m_lockWaitMs has not run out. Any other lock error ends the round at once.
        while (!(locked = lock.tryLock(0)) && lock.error() == QLockFile::LockFailedError && !deadline.hasExpired())
            QThread::msleep(20);
        dialogs.waiting(false);
        if (locked)
            break;
        if (lock.error() != QLockFile::LockFailedError) {
            dialogs.notice(Icon::Error, kError,
                           QStringLiteral("Nie można zablokować pliku ") + m_folder
                               + QStringLiteral("uscripts.dat.lock!\r\nBiblioteka użytkownika nie została zmieniona."));
            return false;
        }
        // After each round that runs out, the user chooses between another full wait and giving up
        // with nothing changed.
        if (!dialogs.confirm(QStringLiteral("Biblioteka zajęta"),
                             QStringLiteral("Biblioteka użytkownika jest właśnie zmieniana przez inną kopię "
                                            "programu.\r\nCzekać dalej? Jeśli nie, biblioteka użytkownika "
                                            "nie zostanie zmieniona.")))
            return false;
    }
    HeldNotices held(dialogs);
    // The work sees only the holding wrapper, so its notices are shown after the lock is released
    // and its questions are declined.
    work(held);
    lock.unlock();
    held.flush();
    return true;
}

// Under the lock, the tree is reloaded, changed and written, in that order. The result is true
// only when the lock was taken and the write succeeded.
bool UserLibrary::changeTree(UserLibraryDialogs &dialogs, const std::function<void(UserTree &)> &change)
{
    bool written = false;
    const bool locked = underLock(dialogs, [&](UserLibraryDialogs &held) {
        // Without this reload, the write would drop whatever other copies wrote since the last
        // read.
        reloadIfChanged(held);
        change(m_tree);
        written = writeTree(held);
    });
    return locked && written;
}

bool UserLibrary::saveTree(UserLibraryDialogs &dialogs)
{
    bool written = false;
    // Writes m_tree as it stands, without reloading, so it replaces whatever is on disk.
    underLock(dialogs, [&](UserLibraryDialogs &held) { written = writeTree(held); });
    return written;
}

bool UserLibrary::writeTree(UserLibraryDialogs &dialogs)
{
    const QString treeFile = treeFilePath();
    QString error;
    const QString text = BuildUserTreeText(m_tree);
    if (m_io.writeText(treeFile, text, &error)) {
        // Advanced only on success. After a failed write, reloadIfChanged still compares against
        // the last text known to be on disk.
        m_treeOnDisk = text;
        return true;
    }
    dialogs.notice(Icon::Error, kError,
                   QStringLiteral("Nie można zapisać pliku ") + treeFile + u'!'
                       + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error));
    return false;
}

std::optional<ScriptFragments> UserLibrary::readScript(const QString &filePath,
                                                       UserLibraryDialogs &dialogs) const
{
    ScriptFragments script;
    QString error;
    QString notice;
    // An empty path, such as one from an unsafe name, gets the same message as a failed read.
    if (filePath.isEmpty() || !m_io.readScript(filePath, script, &error, &notice)) {
        dialogs.notice(Icon::Error, QStringLiteral("Błąd"),
                       QStringLiteral("Nie można wczytać wybranego skryptu. Plik tego skryptu jest "
                                      "uszkodzony lub nie istnieje!"));
        return std::nullopt;
    }
    // A reader notice is shown as a warning, but the script is still returned.
    if (!notice.isEmpty())
        dialogs.notice(Icon::Warning, kWarning, notice);
    return script;
}

UserLibrary::SaveOutcome UserLibrary::saveScript(const std::optional<UserTreePath> &selected,
                                                 const ScriptFragments &script,
                                                 UserLibraryDialogs &dialogs)
{
    SaveOutcome outcome;
    // The questions go by the tree as it is on disk: another copy may have changed it.
    std::optional<UserTreePath> current = selected;
    if (selected) {
        // The node's texts are taken before reloading, so the same node can be found again if
        // another copy has moved it.
        const QStringList texts = m_tree.textsOf(*selected);
        if (reloadIfChanged(dialogs))
            current = m_tree.find(texts, *selected);
    }
    const UserTreeNode *selectedNode = current ? m_tree.node(*current) : nullptr;
    if (!selectedNode) {
        dialogs.notice(Icon::Information, QStringLiteral("Informacja"),
                       QStringLiteral("Proszę wybrać kategorię z biblioteki użytkownika"));
        return outcome;
    }
    QString proposed;
    const UserTreePath category = SaveCategoryFor(*current);
    // Kept so the category can be found again under the lock, after yet another reload.
    const QStringList categoryTexts = m_tree.textsOf(category);
    // Selecting a script proposes its name. Its category becomes the selection even if the prompt
    // or a later check gives up.
    if (IsScriptPath(*current)) {
        proposed = selectedNode->text;
        outcome.select = category;
    }

    const std::optional<QString> name =
        dialogs.promptName(QStringLiteral("Nowy skrypt"), QStringLiteral("Nazwa dla skryptu:"), proposed);
    if (!name)
        return outcome;
    if (const std::optional<QString> problem = ScriptNameProblem(*name)) {
        dialogs.notice(Icon::Warning, kWarning, *problem);
        return outcome;
    }

    bool replacing = false;
    // One confirmation for each existing script with that name; two matches mean two questions.
    // Any refusal cancels the save.
    for (qsizetype i = FindScriptsNamed(m_tree, *name).size(); i > 0; --i) {
        if (!dialogs.confirm(QStringLiteral("Informacja"),
                             QStringLiteral("W bibliotece użytkownika jest już skrypt o tej nazwie \"")
                                 + *name + QStringLiteral("\".\r\nCzy chcesz go zastąpić?")))
            return outcome;
        replacing = true;
    }

    if (!QFileInfo(m_folder).isDir()) {
        if (!dialogs.confirm(kError, QStringLiteral("Folder skryptów nie istnieje. Utworzyć teraz?"))) {
            dialogs.notice(Icon::Error, kError, kSaveFailed);
            return outcome;
        }
        if (!createFolder()) {
            dialogs.notice(Icon::Error, kError,
                           QStringLiteral("Folder skryptów ") + m_folder
                               + QStringLiteral(" nie istnieje!\r\nNie można utworzyć tego foldera!"));
            return outcome;
        }
    }

    // The script file and its node change together, under the lock, or not at all.
    underLock(dialogs, [&](UserLibraryDialogs &held) {
        QString error;
        // The file is written before the tree. When this write fails, neither the file nor the
        // tree has changed.
        if (!m_io.writeScript(scriptFilePath(*name), script, &error)) {
            held.notice(Icon::Error, kError,
                        error.isEmpty() ? kSaveFailed : kSaveFailed + QStringLiteral("\r\n") + error);
            return;
        }
        outcome.written = true;
        // Reloaded after the file write, still under the lock, so the node goes into the newest
        // tree.
        reloadIfChanged(held);
        std::optional<UserTreePath> into = m_tree.find(categoryTexts, category);
        // When replacing and the name still exists, only the file changes. No node is added, and a
        // selected script's category is reselected at its current path, which may be none.
        if (replacing && !FindScriptsNamed(m_tree, *name).isEmpty()) {
            if (outcome.select)
                outcome.select = into;
            return;
        }
        // The category may have gone in another copy meanwhile: the script's node must not.
        if (!into)
            into = m_tree.append({}, categoryTexts.value(0, defaultCategory()));
        outcome.added = m_tree.append(*into, *name);
        outcome.select = outcome.added;
        // A failed tree write is reported through held, but written stays true because the script
        // file is already on disk.
        writeTree(held);
    });
    return outcome;
}

UserTreePath UserLibrary::addCategory(UserLibraryDialogs &dialogs)
{
    UserTreePath path;
    // Appended at the root. If the lock is not taken, path is returned as declared.
    changeTree(dialogs, [&path](UserTree &tree) { path = tree.append({}, QStringLiteral("Nowa kategoria")); });
    return path;
}

std::optional<QString> UserLibrary::renameCategory(const UserTreePath &path, const QString &edited,
                                                   UserLibraryDialogs &dialogs)
{
    const QStringList texts = m_tree.textsOf(path);
    // Only a category path with a node behind it is renamed.
    if (texts.isEmpty() || !IsCategoryPath(path))
        return std::nullopt;
    std::optional<QString> renamed;
    changeTree(dialogs, [&](UserTree &tree) {
        // Found again by its texts in the reloaded tree. If another copy removed the category,
        // renamed stays empty.
        if (const std::optional<UserTreePath> found = tree.find(texts, path)) {
            tree.node(*found)->text = CategoryNameFromEdit(edited);
            // Returns the stored name, which CategoryNameFromEdit makes from the edit, rather than
            // the raw edit.
            renamed = tree.node(*found)->text;
        }
    });
    return renamed;
}

bool UserLibrary::remove(const UserTreePath &selected, UserLibraryDialogs &dialogs)
{
    const QStringList texts = m_tree.textsOf(selected);
    std::optional<UserTreePath> found = selected;
    if (reloadIfChanged(dialogs))
        found = m_tree.find(texts, selected);
    const UserTreeNode *node = found ? m_tree.node(*found) : nullptr;
    if (!node)
        return false;
    const UserTreePath path = *found;
    // A category with scripts is refused, and a script needs confirmation. An empty category is
    // removed without asking.
    if (IsCategoryPath(path)) {
        if (!node->children.isEmpty()) {
            dialogs.notice(Icon::Warning, QStringLiteral("Uwaga! Kategoria zawiera skrypty!"),
                           QStringLiteral("Nie można usunąć tej kategorii. Jeśli chcesz usunąć całą "
                                          "kategorię, skasuj najpierw wszystkie skrypty!"));
            return false;
        }
    } else if (!dialogs.confirm(QStringLiteral("Usunąć skrypt?"),
                                QStringLiteral("Czy jesteś pewien, że chcesz usunąć wybrany skrypt?"))) {
        return false;
    }
    const bool script = !IsCategoryPath(path);
    // Returns whether the lock was taken, not whether the file deletion or the tree write
    // succeeded.
    return underLock(dialogs, [&](UserLibraryDialogs &held) {
        if (script) {
            const QString file = scriptFilePath(path);
            // A failed file deletion is reported, but the node is still removed below.
            if (file.isEmpty() || !QFile::remove(file))
                held.notice(Icon::Error, kError, QStringLiteral("Podczas usuwania pliku skryptu wystąpił błąd!"));
        }
        reloadIfChanged(held);
        // Located again by its texts after reloading, so a node that another copy already removed
        // is simply skipped.
        if (const std::optional<UserTreePath> now = m_tree.find(texts, path))
            m_tree.remove(*now);
        writeTree(held);
    });
}
