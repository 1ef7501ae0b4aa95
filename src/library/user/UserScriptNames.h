// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "library/user/UserTree.h"

// The warning shown (caption "Uwaga!") when a script may not be saved under this name, or nothing.
// Besides the empty name and "\", refuses what would leave the library folder or form a path, and
// what the tree file cannot hold (a line break, or leading blanks that would read as nesting).
std::optional<QString> ScriptNameProblem(const QString &name);

// Whether a name read from the tree file can address a file inside the library folder.
bool IsSafeScriptFileName(const QString &name);

// Names differing only in case are the same script.
bool SameScriptName(const QString &a, const QString &b);

// The script nodes (below the root level) whose text is the same name, in tree order.
QList<UserTreePath> FindScriptsNamed(const UserTree &tree, const QString &name);

// The entry of a folder listing that is fileName without regard to case (the exact one first),
// or fileName itself when none is.
QString MatchFileName(const QStringList &entries, const QString &fileName);

// The text a category keeps after in-place editing: spaces trimmed at both ends; also what the
// tree file cannot hold as a category line (line breaks, other control characters except tabs,
// leading tabs) is left out.
QString CategoryNameFromEdit(const QString &edited);

// The node a new script goes under: the selected category, or the category of the selected script.
UserTreePath SaveCategoryFor(const UserTreePath &selected);
