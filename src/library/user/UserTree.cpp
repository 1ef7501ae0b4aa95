// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/user/UserTree.h"

#include <algorithm>

namespace {

// Walks the path one index at a time through one level of children after another. Any index out of
// range gives null, and so does the empty path, because the loop never runs. One template serves
// the const and non-const node().
template <typename Node, typename Tree>
Node *Find(Tree &tree, const UserTreePath &path)
{
    Node *node = nullptr;
    auto *level = &tree.roots;
    for (const int index : path) {
        if (index < 0 || index >= level->size())
            return nullptr;
        node = &(*level)[index];
        level = &node->children;
    }
    return node;
}

// One path list is shared by the whole walk: an index is appended before a node is visited and
// removed after its subtree, so a callback that keeps the path must copy it.
void Visit(const QList<UserTreeNode> &nodes, UserTreePath &path,
           const std::function<void(const UserTreePath &, const UserTreeNode &)> &visit)
{
    for (int i = 0; i < nodes.size(); ++i) {
        path.append(i);
        visit(path, nodes.at(i));
        Visit(nodes.at(i).children, path, visit);
        path.removeLast();
    }
}

} // namespace

bool operator==(const UserTreeNode &a, const UserTreeNode &b)
{
    return a.text == b.text && a.children == b.children;
}

bool operator==(const QList<UserTreeNode> &a, const QList<UserTreeNode> &b)
{
    // The four-iterator std::equal also requires equal lengths, and each node comparison recurses
    // through its children.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const UserTreeNode &x, const UserTreeNode &y) { return x == y; });
}

const UserTreeNode *UserTree::node(const UserTreePath &path) const
{
    return Find<const UserTreeNode>(*this, path);
}

UserTreeNode *UserTree::node(const UserTreePath &path)
{
    return Find<UserTreeNode>(*this, path);
}

// When the parent is missing, nothing is added. Appending under [1] when it has two children gives
// the path [1,2].
UserTreePath UserTree::append(const UserTreePath &parent, const QString &text)
{
    QList<UserTreeNode> *level = &roots;
    if (!parent.isEmpty()) {
        UserTreeNode *owner = node(parent);
        if (!owner)
            return {};
        level = &owner->children;
    }
    level->append(UserTreeNode{text, {}});
    UserTreePath path = parent;
    path.append(int(level->size() - 1));
    return path;
}

bool UserTree::remove(const UserTreePath &path)
{
    // The empty path is refused rather than clearing the roots. Once node(path) exists, its parent
    // prefix exists too, so the dereference below cannot be null.
    if (path.isEmpty() || !node(path))
        return false;
    QList<UserTreeNode> &level = path.size() == 1 ? roots : node(path.first(path.size() - 1))->children;
    // Later siblings move down one index, so paths taken before the removal may now point at other
    // nodes.
    level.removeAt(path.last());
    return true;
}

void UserTree::forEach(const std::function<void(const UserTreePath &, const UserTreeNode &)> &visit) const
{
    UserTreePath path;
    Visit(roots, path, visit);
}

QStringList UserTree::textsOf(const UserTreePath &path) const
{
    QStringList texts;
    // Each prefix of length 1 to n is resolved again from the roots. A missing step gives an empty
    // list, as does an empty path.
    for (qsizetype depth = 1; depth <= path.size(); ++depth) {
        const UserTreeNode *step = node(path.first(depth));
        if (!step)
            return {};
        texts.append(step->text);
    }
    return texts;
}

std::optional<UserTreePath> UserTree::find(const QStringList &texts, const UserTreePath &hint) const
{
    if (texts.isEmpty())
        return std::nullopt;
    // A hint of the right depth whose texts still match is returned without a walk over the tree.
    if (hint.size() == texts.size() && textsOf(hint) == texts)
        return hint;
    std::optional<UserTreePath> found;
    forEach([&](const UserTreePath &path, const UserTreeNode &) {
        // The !found test keeps the first match in pre-order; the walk itself still visits every
        // node.
        if (!found && path.size() == texts.size() && textsOf(path) == texts)
            found = path;
    });
    return found;
}
