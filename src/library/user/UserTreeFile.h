// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "library/user/UserTree.h"

// The tree file uscripts.dat: one line per node in pre-order, one space of indentation per level,
// every line ended by CR LF.

struct UserTreeReadResult {
    UserTree tree;  // on an error, the nodes read before the offending line
    bool ok = true;
};

inline QString InvalidTreeNodeLevelText() { return QStringLiteral("Invalid TreeNode Level"); }

UserTreeReadResult ParseUserTreeText(const QString &text);
QString BuildUserTreeText(const UserTree &tree);
