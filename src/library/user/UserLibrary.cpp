#include "library/user/UserLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "library/user/UserScriptNames.h"
#include "library/user/UserTreeFile.h"

namespace {

using Icon = UserLibraryDialogs::Icon;

const QString kError = QStringLiteral("Błąd!");
const QString kWarning = QStringLiteral("Uwaga!");
const QString kSaveFailed = QStringLiteral("Wystąpił błąd podczas zapisywania skryptu!");

QString WithSeparator(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

UserLibrary::UserLibrary(const QString &folder, UserLibraryIo io)
    : m_folder(WithSeparator(folder)), m_io(std::move(io))
{
    m_tree.roots.append(UserTreeNode{defaultCategory(), {}});
}

QString UserLibrary::existingFile(const QString &fileName) const
{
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
    if (!IsSafeScriptFileName(name))
        return {};
    return existingFile(name + QStringLiteral(".js"));
}

QString UserLibrary::scriptFilePath(const UserTreePath &path) const
{
    const UserTreeNode *node = m_tree.node(path);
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
    if (!QFileInfo(m_folder).isDir()) {
        if (!createFolder()) {
            dialogs.notice(Icon::Error, kError,
                           QStringLiteral("Folder skryptów ") + m_folder
                               + QStringLiteral(" nie istnieje!\r\nNie można utworzyć tego foldera!"));
            return std::nullopt;
        }
        m_tree = {};
        m_tree.roots.append(UserTreeNode{defaultCategory(), {}});
        saveTree(dialogs);
        return UserTreePath{0};
    }

    m_tree = {};
    const QString treeFile = treeFilePath();
    if (!QFileInfo::exists(treeFile)) {
        saveTree(dialogs);
        return std::nullopt;
    }
    QString text;
    QString error;
    if (!m_io.readText(treeFile, text, &error)) {
        dialogs.notice(Icon::Error, kError,
                       QStringLiteral("Nie można wczytać pliku ") + treeFile + u'!'
                           + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error));
        return std::nullopt;
    }
    UserTreeReadResult read = ParseUserTreeText(text);
    m_tree = std::move(read.tree);
    if (!read.ok) {
        // The next change rewrites the file with the nodes read so far: keep the rest somewhere.
        const QString backup = treeFile + QStringLiteral(".bak");
        QFile::remove(backup);
        QFile::copy(treeFile, backup);
        dialogs.notice(Icon::Error, kError, InvalidTreeNodeLevelText());
    }
    return std::nullopt;
}

bool UserLibrary::saveTree(UserLibraryDialogs &dialogs)
{
    const QString treeFile = treeFilePath();
    QString error;
    if (m_io.writeText(treeFile, BuildUserTreeText(m_tree), &error))
        return true;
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
    if (filePath.isEmpty() || !m_io.readScript(filePath, script, &error)) {
        dialogs.notice(Icon::Error, QStringLiteral("Błąd"),
                       QStringLiteral("Nie można wczytać wybranego skryptu. Plik tego skryptu jest "
                                      "uszkodzony lub nie istnieje!"));
        return std::nullopt;
    }
    return script;
}

UserLibrary::SaveOutcome UserLibrary::saveScript(const std::optional<UserTreePath> &selected,
                                                 const ScriptFragments &script,
                                                 UserLibraryDialogs &dialogs)
{
    SaveOutcome outcome;
    const UserTreeNode *selectedNode = selected ? m_tree.node(*selected) : nullptr;
    if (!selectedNode) {
        dialogs.notice(Icon::Information, QStringLiteral("Informacja"),
                       QStringLiteral("Proszę wybrać kategorię z biblioteki użytkownika"));
        return outcome;
    }
    QString proposed;
    const UserTreePath category = SaveCategoryFor(*selected);
    if (IsScriptPath(*selected)) {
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
    for (qsizetype i = FindScriptsNamed(m_tree, *name).size(); i > 0; --i) {
        if (!dialogs.confirm(QStringLiteral("Informacja"),
                             QStringLiteral("W bibliotece użytkownika jest już skrypt o tej nazwie \"")
                                 + *name + QStringLiteral("\".\r\nCzy chcesz go zastąpić?")))
            return outcome;
        replacing = true;
    }

    QString error;
    bool written = m_io.writeScript(scriptFilePath(*name), script, &error);
    if (!written && !QFileInfo(m_folder).isDir()) {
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
        written = m_io.writeScript(scriptFilePath(*name), script, &error);
    }
    if (!written) {
        dialogs.notice(Icon::Error, kError, kSaveFailed);
        return outcome;
    }

    outcome.written = true;
    if (!replacing) {
        outcome.added = m_tree.append(category, *name);
        outcome.select = outcome.added;
    }
    saveTree(dialogs);
    return outcome;
}

UserTreePath UserLibrary::addCategory(UserLibraryDialogs &dialogs)
{
    const UserTreePath path = m_tree.append({}, QStringLiteral("Nowa kategoria"));
    saveTree(dialogs);
    return path;
}

std::optional<QString> UserLibrary::renameCategory(const UserTreePath &path, const QString &edited,
                                                   UserLibraryDialogs &dialogs)
{
    UserTreeNode *node = m_tree.node(path);
    if (!node || !IsCategoryPath(path))
        return std::nullopt;
    node->text = CategoryNameFromEdit(edited);
    const QString text = node->text;
    saveTree(dialogs);
    return text;
}

bool UserLibrary::remove(const UserTreePath &path, UserLibraryDialogs &dialogs)
{
    const UserTreeNode *node = m_tree.node(path);
    if (!node)
        return false;
    if (IsCategoryPath(path)) {
        if (!node->children.isEmpty()) {
            dialogs.notice(Icon::Warning, QStringLiteral("Uwaga! Kategoria zawiera skrypty!"),
                           QStringLiteral("Nie można usunąć tej kategorii. Jeśli chcesz usunąć całą "
                                          "kategorię, skasuj najpierw wszystkie skrypty!"));
            return false;
        }
    } else {
        if (!dialogs.confirm(QStringLiteral("Usunąć skrypt?"),
                             QStringLiteral("Czy jesteś pewien, że chcesz usunąć wybrany skrypt?")))
            return false;
        const QString file = scriptFilePath(path);
        if (file.isEmpty() || !QFile::remove(file))
            dialogs.notice(Icon::Error, kError,
                           QStringLiteral("Podczas usuwania pliku skryptu wystąpił błąd!"));
    }
    m_tree.remove(path);
    saveTree(dialogs);
    return true;
}
