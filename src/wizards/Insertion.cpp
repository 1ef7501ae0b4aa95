// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/Insertion.h"

#include <algorithm>

namespace {
// Counts text in editor positions, writes every line break as CR LF, splits multi-line text, and
// builds wrap Insertions. It can also apply an Insertion to a TextModel, whose breaks are single
// '\n', so that its positions equal characters.
bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}
} // namespace

int positionLength(const QString &text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR LF pair counts once. Example: "a\r\nb" is 3 positions.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        ++n;
    }
    return n;
}

QString withCrLf(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isBreak(c)) {
            out += c;
            continue;
        }
        // A CR LF pair becomes one break; a lone CR, LF or U+2029 is also written as CR LF.
        // "a\nb\r\nc" gives "a\r\nb\r\nc".
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        out += QStringLiteral("\r\n");
    }
    return out;
}

QStringList memoLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = withCrLf(text).split(QStringLiteral("\r\n"));
    // "a\nb\n" gives "a" and "b"; "\n" alone gives one empty line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString indentFor(int caretColumn)
{
    // Column 1 or less gives no indent.
    return QString(std::max(0, caretColumn - 1), u' ');
}

Insertion wrapInsertion(const QString &selectedText, const QString &open, const QString &close)
{
    // An empty close only replaces, leaving the caret at the end.
    if (close.isEmpty())
        return {open, 0, 0};
    // With no selection, back is the close's length, so the caret lands between the two.
    if (selectedText.isEmpty())
        return {open + close, positionLength(close), 0};
    const int selected = positionLength(selectedText);
    // Example: "ab" in "<B>"/"</B>" gives back 6 and select 2, so "ab" stays selected.
    return {open + selectedText + close, selected + positionLength(close), selected};
}

int TextModel::caretColumn() const
{
    // Column is the distance from the character after the preceding '\n', plus 1. Example:
    // "ab\ncd" with selStart 4 gives column 2.
    const qsizetype lineStart = text.lastIndexOf(u'\n', selStart - 1) + 1;
    return int(selStart - lineStart) + 1;
}

TextModel applyInsertion(const TextModel &model, const Insertion &insertion)
{
    QString inserted = withCrLf(insertion.text);
    // Each break becomes a single '\n', matching the model's positions.
    inserted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    TextModel out;
    out.text = model.text;
    out.text.replace(model.selStart, model.selLength, inserted);
    const int end = model.selStart + int(inserted.size());
    // The clamps keep the selection inside the text even when back exceeds what was inserted.
    out.selStart = std::clamp(end - insertion.back, 0, int(out.text.size()));
    out.selLength = std::clamp(insertion.selectLength, 0, int(out.text.size()) - out.selStart);
    return out;
}
