// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/CommentToggle.h"

#include <algorithm>

namespace CommentToggle {

namespace {

using HtmlRecognizer::Language;

qsizetype indentOf(const QString &line)
{
    qsizetype i = 0;
    // Only spaces and tabs count as indentation, so a line holding other white space is not blank.
    while (i < line.size() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    return i;
}

bool isBlank(const QString &line)
{
    return indentOf(line) == line.size();
}

QString opening(Language language)
{
    switch (language) {
    case Language::JavaScript: return QStringLiteral("//");
    case Language::VbScript: return QStringLiteral("'");
    // Markup, and any value not listed, takes the HTML comment opening.
    case Language::Markup: break;
    }
    return QStringLiteral("<!--");
}

const QString closing = QStringLiteral("-->");

qsizetype trimmedEnd(const QString &line)
{
    qsizetype end = line.size();
    // Any white space counts here, so the closing marker is found before trailing spaces or a
    // carriage return.
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return end;
}

bool isCommented(const QString &line, Language language)
{
    const qsizetype at = indentOf(line);
    if (!QStringView(line).mid(at).startsWith(opening(language)))
        return false;
    if (language != Language::Markup)
        return true;
    const qsizetype end = trimmedEnd(line);
    // At least seven characters from the opening through the end, so "<!--" and "-->" cannot share
    // dashes: "<!-->" is not taken as commented.
    return end - at >= 7 && QStringView(line).left(end).endsWith(closing);
}

QString comment(const QString &line, Language language)
{
    const qsizetype at = indentOf(line);
    QString out = line.left(at) + opening(language) + QLatin1Char(' ');
    if (language != Language::Markup)
        return out + line.mid(at);
    const qsizetype end = trimmedEnd(line);
    // The closing marker goes before trailing white space: "  a  " becomes "  <!-- a -->  ".
    return out + line.mid(at, end - at) + QLatin1Char(' ') + closing + line.mid(end);
}

QString uncomment(const QString &line, Language language)
{
    const qsizetype at = indentOf(line);
    qsizetype from = at + opening(language).size();
    // One space after the opening is dropped when present, undoing the space that comment adds.
    if (from < line.size() && line.at(from) == QLatin1Char(' '))
        ++from;
    if (language != Language::Markup)
        return line.left(at) + line.mid(from);
    const qsizetype end = trimmedEnd(line);
    qsizetype to = end - closing.size();
    // One space before the closing marker goes as well: "<!-- a -->" gives from 5 and to 6,
    // leaving "a".
    if (to > from && line.at(to - 1) == QLatin1Char(' '))
        --to;
    return line.left(at) + line.mid(from, qMax<qsizetype>(0, to - from)) + line.mid(end);
}

} // namespace

QStringList toggle(const QStringList &lines, Language language)
{
    // With no text at all the lines take the commenting branch, which leaves blank lines unchanged
    // anyway.
    const bool anyText = std::any_of(lines.begin(), lines.end(), [](const QString &l) { return !isBlank(l); });
    const bool allCommented = anyText && std::all_of(lines.begin(), lines.end(), [language](const QString &l) {
        return isBlank(l) || isCommented(l, language);
    });
    QStringList out;
    out.reserve(lines.size());
    for (const QString &line : lines) {
        if (isBlank(line))
            out.append(line);
        else
            out.append(allCommented ? uncomment(line, language) : comment(line, language));
    }
    return out;
}

} // namespace CommentToggle
