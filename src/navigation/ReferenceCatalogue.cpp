// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ReferenceCatalogue.h"

#include <QFile>

#include <vector>

namespace {

// One parsed non-blank, non-comment line. number is its 1-based place in the source, depth is half
// its indent, and it holds either a copy path or a node.
struct Line {
    int number = 0;
    int depth = 0;
    bool copy = false;     // "= Root/Group" line
    QStringList copyPath;
    ReferenceNode node;
};

// "\s" becomes a space and "\\" a backslash. Any other backslash, including one at the end, is
// kept as it is. For example, "a\sb" gives "a b".
QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u's') {
                out += u' ';
                ++i;
                continue;
            }
            if (next == u'\\') {
                out += u'\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Rejects non-numbers and indices outside 0 .. kReferenceImageCount - 1. On failure *image is left
// untouched.
bool parseImage(QStringView field, int *image)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < 0 || value >= kReferenceImageCount)
        return false;
    *image = value;
    return true;
}

// Returns an error text, empty when the line was read.
QString parseLine(QStringView raw, Line *line)
{
    qsizetype indent = 0;
    // Only spaces count as indent, and a tab right after them is an error. Each level is two
    // spaces: four spaces give depth 2, and three give the odd-indent error.
    while (indent < raw.size() && raw[indent] == u' ')
        ++indent;
    if (indent < raw.size() && raw[indent] == u'\t')
        return QStringLiteral("tab in the indent");
    if (indent % 2 != 0)
        return QStringLiteral("odd indent");
    line->depth = int(indent / 2);
    const QStringView rest = raw.mid(indent);

    // Everything after "=" is trimmed and split at "/". An empty segment, as in "A//B" or a bare
    // "=", fails.
    if (rest.startsWith(u'=')) {
        line->copy = true;
        line->copyPath = rest.mid(1).trimmed().toString().split(u'/');
        return line->copyPath.contains(QString()) ? QStringLiteral("empty copy path") : QString();
    }

    // The image field runs up to the first blank, and some text must follow that blank. For
    // example, "3/4 Name" gives image 3, selected image 4 and text "Name"; "3 Name" gives 3 for
    // both.
    const qsizetype blank = rest.indexOf(u' ');
    if (blank <= 0 || blank + 1 >= rest.size())
        return QStringLiteral("expected an image and a text");
    const QStringView images = rest.first(blank);
    const qsizetype slash = images.indexOf(u'/');
    if (!parseImage(slash < 0 ? images : images.first(slash), &line->node.image))
        return QStringLiteral("bad image index");
    // The selected image defaults to the plain one when no "/" part is given.
    line->node.selectedImage = line->node.image;
    if (slash >= 0 && !parseImage(images.mid(slash + 1), &line->node.selectedImage))
        return QStringLiteral("bad selected image index");
    line->node.text = unescape(rest.mid(blank + 1));
    return {};
}

// Rebuilds the tree from the flat line list by recursive descent. m_pos is the one cursor shared
// by all levels, so each line is consumed exactly once.
class Builder
{
public:
    explicit Builder(const std::vector<Line> &lines) : m_lines(lines) {}

    ReferenceParseResult run()
    {
        ReferenceParseResult result;
        // On failure the roots read so far are thrown away, and only the error and its line
        // remain.
        if (!build(0, result.roots, result.roots)) {
            result.roots.clear();
            result.error = m_error;
            result.errorLine = m_errorLine;
        }
        return result;
    }

private:
    // Records the message and line, then returns false so that every recursive level unwinds.
    bool fail(const Line &line, const QString &error)
    {
        m_error = error;
        m_errorLine = line.number;
        return false;
    }

    // Reads the siblings at `depth` into `into`; copies resolve against the finished roots only,
    // so a copy can never include itself.
    bool build(int depth, ReferenceTree &into, const ReferenceTree &roots)
    {
        while (m_pos < m_lines.size()) {
            const Line &line = m_lines[m_pos];
            // A shallower line closes this sibling list. It is left unconsumed for the caller's
            // level.
            if (line.depth < depth)
                return true;
            if (line.depth > depth)
                return fail(line, QStringLiteral("indent deeper than one level below its parent"));
            // The cursor moves past this line before recursing, so the children's build starts at
            // the next line.
            ++m_pos;
            if (line.copy) {
                // The path is looked up only among roots already appended. A root still being
                // built is not in that list yet.
                const ReferenceNode *source = FindReferenceNode(roots, line.copyPath);
                if (!source)
                    return fail(line, QStringLiteral("copy of an unknown node"));
                // A deeper line directly after a copy line is an error, reported at that deeper
                // line.
                if (m_pos < m_lines.size() && m_lines[m_pos].depth > depth)
                    return fail(m_lines[m_pos], QStringLiteral("a copy takes no children"));
                // The source node is appended by value, with its whole subtree.
                into.append(*source);
                continue;
            }
            ReferenceNode node = line.node;
            if (!build(depth + 1, node.children, roots))
                return false;
            into.append(std::move(node));
        }
        return true;
    }

    const std::vector<Line> &m_lines;
    size_t m_pos = 0;
    QString m_error;
    int m_errorLine = 0;
};

} // namespace

ReferenceParseResult ParseReferenceCatalogue(const QString &source)
{
    std::vector<Line> lines;
    int number = 0;
    // Blank and comment lines are still counted, so errorLine matches the line in the file. A CR
    // left over from CR LF is chopped off first.
    for (QStringView raw : QStringView(source).split(u'\n')) {
        ++number;
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        if (raw.trimmed().isEmpty() || raw.trimmed().startsWith(u'#'))
            continue;
        Line line;
        line.number = number;
        const QString error = parseLine(raw, &line);
        // The first bad line stops the parse before any tree is built.
        if (!error.isEmpty()) {
            ReferenceParseResult failed;
            failed.error = error;
            failed.errorLine = number;
            return failed;
        }
        lines.push_back(std::move(line));
    }
    return Builder(lines).run();
}

const ReferenceTree &ReferenceCatalogue()
{
    // Parsed on the first call only. A resource that cannot be opened, or a parse error, leaves an
    // empty tree.
    static const ReferenceTree tree = [] {
        QFile file(QStringLiteral(":/navigation/reference.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return ReferenceTree();
        return ParseReferenceCatalogue(QString::fromUtf8(file.readAll())).roots;
    }();
    return tree;
}

// Each path entry is matched exactly at the next level down, and the first match in order wins. An
// empty path returns nullptr, because found is never set.
const ReferenceNode *FindReferenceNode(const ReferenceTree &roots, const QStringList &path)
{
    const ReferenceTree *level = &roots;
    const ReferenceNode *found = nullptr;
    for (const QString &text : path) {
        found = nullptr;
        for (const ReferenceNode &node : *level) {
            if (node.text == text) {
                found = &node;
                break;
            }
        }
        if (!found)
            return nullptr;
        level = &found->children;
    }
    return found;
}
