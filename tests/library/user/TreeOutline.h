// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "library/user/UserTree.h"

// A tree written as one entry per node in pre-order, a '>' per level before the text:
// {"A", ">x", "B"} is category A holding script x, then category B.
inline QStringList TreeOutline(const UserTree &tree)
{
    QStringList lines;
    tree.forEach([&lines](const UserTreePath &path, const UserTreeNode &node) {
        lines.append(QString(path.size() - 1, u'>') + node.text);
    });
    return lines;
}

inline UserTree TreeFromOutline(const QStringList &outline)
{
    UserTree tree;
    QList<UserTreePath> last;  // last node made at each depth
    for (const QString &line : outline) {
        qsizetype depth = 0;
        while (depth < line.size() && line.at(depth) == u'>')
            ++depth;
        const UserTreePath parent = depth == 0 ? UserTreePath() : last.at(depth - 1);
        last.resize(depth + 1);
        last[depth] = tree.append(parent, line.sliced(depth));
    }
    return tree;
}
