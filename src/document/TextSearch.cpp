// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TextSearch.h"

#include "document/WordChars.h"

namespace {

// Both ends must touch a non-word character or the text's edge: "cat" at 2 in "a cat." passes,
// "cat" at 0 in "cats" does not.
bool isWholeWordAt(const QString &text, int pos, int length)
{
    const bool before = pos > 0 && WordChars::isInWord(text.at(pos - 1));
    const int end = pos + length;
    const bool after = end < text.size() && WordChars::isInWord(text.at(end));
    return !before && !after;
}

// Only A–Z are folded; every other character is compared unchanged.
QChar asciiLower(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 'A' && u <= 'Z' ? QChar(char16_t(u + ('a' - 'A'))) : c;
}

} // namespace

namespace TextSearch {

// An empty needle finds nothing. A forward search resumes one character past each rejected hit, so
// overlapping candidates are still tested. A backward search only accepts a match that ends at or
// before from: with size 10, from 10 and n 3, it looks for a start at 7 or earlier, and after each
// rejected hit it keeps looking before that hit.
int find(const QString &text, const QString &needle, int from, const Options &options)
{
    if (needle.isEmpty())
        return -1;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int n = int(needle.size());
    if (!options.backward) {
        for (int pos = int(text.indexOf(needle, qMax(0, from), cs)); pos >= 0;
             pos = int(text.indexOf(needle, pos + 1, cs))) {
            if (!options.wholeWord || isWholeWordAt(text, pos, n))
                return pos;
        }
        return -1;
    }
    int start = qMin(from, int(text.size())) - n;
    while (start >= 0) {
        const int pos = int(text.lastIndexOf(needle, start, cs));
        if (pos < 0)
            return -1;
        if (!options.wholeWord || isWholeWordAt(text, pos, n))
            return pos;
        start = pos - 1;
    }
    return -1;
}

// Matches never overlap, since each search resumes after the previous match: "aa" in "aaaa" gives
// 0 and 2.
QList<int> findAll(const QString &text, const QString &needle, const Options &options)
{
    QList<int> found;
    Options forward = options;
    forward.backward = false;
    for (int pos = find(text, needle, 0, forward); pos >= 0; pos = find(text, needle, pos + int(needle.size()), forward))
        found.append(pos);
    return found;
}

bool sameIgnoringAsciiCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a.at(i)) != asciiLower(b.at(i)))
            return false;
    return true;
}

// A selection "foo" at 10–13 with search text "FOO" gives 11; any other selection gives 13.
int findAgainStart(const QString &selected, int selectionStart, int selectionEnd, const QString &searchText)
{
    if (!selected.isEmpty() && sameIgnoringAsciiCase(selected, searchText))
        return selectionStart + 1;
    return selectionEnd;
}

// Keeps the first line of the selection and at most 80 characters of it: "abc\r\ndef" gives "abc".
QString initialFindText(const QString &selected)
{
    qsizetype end = 0;
    while (end < selected.size() && end < 80 && selected.at(end) != QLatin1Char('\r')
           && selected.at(end) != QLatin1Char('\n'))
        ++end;
    return selected.left(end);
}

} // namespace TextSearch
