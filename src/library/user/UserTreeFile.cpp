// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/user/UserTreeFile.h"

#include <QStringView>

namespace {

// Lines end at CR LF, a lone CR or a lone LF; a final line break does not start another line.
QList<QStringView> SplitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

qsizetype LeadingBlanks(QStringView line)
{
    qsizetype n = 0;
    while (n < line.size() && (line.at(n) == u' ' || line.at(n) == u'\t'))
        ++n;
    return n;
}

} // namespace

UserTreeReadResult ParseUserTreeText(const QString &text)
{
    UserTreeReadResult result;
    UserTreePath previous;          // where the node of the line before landed
    qsizetype previousDepth = -1;   // that line's own depth, which placement goes by
    for (const QStringView line : SplitLines(text)) {
        if (line == u"\x1A")
            break;
        const qsizetype depth = LeadingBlanks(line);
        UserTreePath parent;
        if (previousDepth < 0) {
            if (depth >= 2) {
                result.ok = false;
                break;
            }
        } else if (depth <= previousDepth) {
            // Going up from the previous node depth-difference + 1 times; past the roots means root level.
            const qsizetype keep = previous.size() - (previousDepth - depth + 1);
            if (keep > 0)
                parent = previous.first(keep);
        } else if (depth == previousDepth + 1) {
            parent = previous;
        } else {
            result.ok = false;
            break;
        }
        previous = result.tree.append(parent, line.sliced(depth).toString());
        previousDepth = depth;
    }
    return result;
}

QString BuildUserTreeText(const UserTree &tree)
{
    QString text;
    tree.forEach([&text](const UserTreePath &path, const UserTreeNode &node) {
        text += QString(path.size() - 1, u' ') + node.text + QStringLiteral("\r\n");
    });
    return text;
}
