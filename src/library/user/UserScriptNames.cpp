// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/user/UserScriptNames.h"

namespace {

// Fills %1 of the shared warning with a description of the refused character, so each character
// check needs only that description.
QString CharacterWarning(const QString &character)
{
    return QStringLiteral("Proszę nie używać znaku %1 w nazwach skryptów!").arg(character);
}

} // namespace

// The checks run in this order and the first that fails gives the message, so " a/b" reports the
// slash rather than the leading blank.
std::optional<QString> ScriptNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Proszę nie używać pustych nazw!");
    if (name.contains(u'\\'))
        return CharacterWarning(QStringLiteral("\"\\\""));
    if (name.contains(u'/'))
        return CharacterWarning(QStringLiteral("\"/\""));
    if (name.contains(QChar(0)))
        return CharacterWarning(QStringLiteral("o kodzie 0"));
    // Only the whole name is compared, so "..a" or "a.." passes this check.
    if (name == u"." || name == u"..")
        return QStringLiteral("Proszę nie używać nazw \".\" ani \"..\" dla skryptów!");
    if (name.contains(u'\r') || name.contains(u'\n'))
        return QStringLiteral("Proszę nie używać znaków końca wiersza w nazwach skryptów!");
    // Only leading blanks are refused; trailing spaces and inner tabs pass.
    if (name.startsWith(u' ') || name.startsWith(u'\t'))
        return QStringLiteral("Proszę nie zaczynać nazw skryptów od spacji ani tabulatora!");
    return std::nullopt;
}

// Only the path checks of ScriptNameProblem are repeated here: " x" or a name with a line break
// passes, though ScriptNameProblem refuses both.
bool IsSafeScriptFileName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
           && !name.contains(u'\\') && !name.contains(QChar(0));
}

bool SameScriptName(const QString &a, const QString &b)
{
    // Both sides are lower-cased with QString::toLower, so "Skrypt" and "SKRYPT" are the same
    // name.
    return a.toLower() == b.toLower();
}

QList<UserTreePath> FindScriptsNamed(const UserTree &tree, const QString &name)
{
    QList<UserTreePath> found;
    tree.forEach([&](const UserTreePath &path, const UserTreeNode &node) {
        // IsScriptPath keeps a category with that name out of the result, and forEach's pre-order
        // gives the tree order.
        if (IsScriptPath(path) && SameScriptName(node.text, name))
            found.append(path);
    });
    return found;
}

QString MatchFileName(const QStringList &entries, const QString &fileName)
{
    // The whole list is searched for the exact name before any case-blind match, so with entries
    // "A.txt" and "a.txt" and fileName "a.txt" the second entry wins even though "A.txt" comes
    // first.
    if (entries.contains(fileName))
        return fileName;
    for (const QString &entry : entries) {
        if (SameScriptName(entry, fileName))
            return entry;
    }
    return fileName;
}

QString CategoryNameFromEdit(const QString &edited)
{
    QString text;
    text.reserve(edited.size());
    for (const QChar c : edited) {
        // Keeps the tab and everything from 0x20 up, which drops CR, LF and the other control
        // characters.
        if (c.unicode() >= 0x20 || c == u'\t')
            text.append(c);
    }
    qsizetype begin = 0;
    // Leading spaces and tabs are skipped but only trailing spaces are cut: "\t ab \t " gives
    // begin 2, then end stops at the tab, leaving "ab \t".
    while (begin < text.size() && (text.at(begin) == u' ' || text.at(begin) == u'\t'))
        ++begin;
    qsizetype end = text.size();
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

UserTreePath SaveCategoryFor(const UserTreePath &selected)
{
    // Only the first index is kept: a category [2] and a script [2,5] or [2,5,1] all give [2];
    // with no selection the empty path means the root level.
    return selected.isEmpty() ? UserTreePath() : UserTreePath{selected.first()};
}
