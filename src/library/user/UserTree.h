// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One node of the user library tree. Root-level nodes are categories, their children scripts;
// the tree file can express deeper nodes, which are kept and treated as scripts.
struct UserTreeNode {
    QString text;
    QList<UserTreeNode> children;
};

bool operator==(const UserTreeNode &a, const UserTreeNode &b);
bool operator==(const QList<UserTreeNode> &a, const QList<UserTreeNode> &b);

// Child indices from the root level down to a node; empty means "above the root level".
using UserTreePath = QList<int>;

inline bool IsCategoryPath(const UserTreePath &path) { return path.size() == 1; }
inline bool IsScriptPath(const UserTreePath &path) { return path.size() >= 2; }

struct UserTree {
    QList<UserTreeNode> roots;

    bool operator==(const UserTree &other) const { return roots == other.roots; }

    const UserTreeNode *node(const UserTreePath &path) const;
    UserTreeNode *node(const UserTreePath &path);
    // Adds a last child of parent (an empty path adds a root-level node); returns its path,
    // or an empty path when parent does not exist.
    UserTreePath append(const UserTreePath &parent, const QString &text);
    // Removes the node and everything below it.
    bool remove(const UserTreePath &path);
    // The texts of the nodes from the root level down to the node at path (empty when missing).
    QStringList textsOf(const UserTreePath &path) const;
    // The node reached by those texts: hint when it still matches, else the first match in tree
    // order. Finds a node again after the tree was read anew.
    std::optional<UserTreePath> find(const QStringList &texts, const UserTreePath &hint = {}) const;
    // Visits every node in pre-order (a node, its children, then its next sibling).
    void forEach(const std::function<void(const UserTreePath &, const UserTreeNode &)> &visit) const;
};
