// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/ConstructTemplates.h"

#include <QFile>
#include <QHash>

namespace {

// Reads the construct templates once from the resource constructs.txt into a table keyed by code,
// then turns one into an Insertion for plain constructs or a WrapPair for wrapping ones. In that
// file, "#" lines are skipped, "@ <code> [wrap]" starts a template, and each later non-empty line
// belongs to it. A "<caret>" marker sets where the caret lands or where the wrap splits.
const QString caretMark = QStringLiteral("<caret>");

struct Template {
    QStringList lines;
    bool wrap = false;
};

QHash<int, Template> load()
{
    QHash<int, Template> templates;
    QFile file(QStringLiteral(":/wizards/constructs.txt"));
    // With the resource missing, the table stays empty and every lookup gives nothing.
    if (!file.open(QIODevice::ReadOnly))
        return templates;
    Template *current = nullptr;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(QStringLiteral("@ "))) {
            const QStringList head = line.mid(2).split(u' ', Qt::SkipEmptyParts);
            // A repeated code reuses its entry, so its lines accumulate and the later header
            // decides wrap. A code that is not a number reads as 0.
            current = &templates[head.value(0).toInt()];
            current->wrap = head.value(1) == QStringLiteral("wrap");
            continue;
        }
        if (current && !line.isEmpty())
            current->lines.append(line);
    }
    return templates;
}

const QHash<int, Template> &templates()
{
    // Loaded on the first lookup and kept for the process.
    static const QHash<int, Template> loaded = load();
    return loaded;
}

} // namespace

namespace ConstructTemplates {

std::optional<Insertion> insertion(int code, int caretColumn)
{
    const auto it = templates().constFind(code);
    if (it == templates().cend() || it->wrap)
        return std::nullopt;
    const QString indent = indentFor(caretColumn);
    QString text;
    for (qsizetype i = 0; i < it->lines.size(); ++i) {
        // Only continuation lines are indented, since the first line starts at the caret. Column 5
        // gives four spaces.
        if (i > 0)
            text += QStringLiteral("\r\n") + indent;
        text += it->lines[i];
    }
    const qsizetype mark = text.indexOf(caretMark);
    if (mark < 0)
        return Insertion{text, 0, 0};
    text.remove(mark, caretMark.size());
    // back counts the positions after the marker, with CR LF as one. Example: after "(" in "if
    // ()\r\n{", the rest is ")\r\n{", so back is 3. Only the first marker is used.
    return Insertion{text, positionLength(text.mid(mark)), 0};
}

std::optional<WrapPair> wrapPair(int code)
{
    const auto it = templates().constFind(code);
    if (it == templates().cend() || !it->wrap)
        return std::nullopt;
    const QString text = it->lines.join(QStringLiteral("\r\n"));
    const qsizetype mark = text.indexOf(caretMark);
    if (mark < 0)
        return WrapPair{text, QString()};
    // With no marker, the whole text opens and the close is empty.
    return WrapPair{text.left(mark), text.mid(mark + caretMark.size())};
}

} // namespace ConstructTemplates
