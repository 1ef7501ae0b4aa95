// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ScriptNames.h"

#include <QSet>

#include <array>
#include <cstring>

namespace {

// Bytes of a UTF-8 name: ASCII letters, digits, "_" and "$", and every byte of a non-ASCII
// letter (so "pokaż" is one name).
inline bool isNameByte(unsigned char c)
{
    // Every byte from 0x80 up counts as a name byte, so the lead and continuation bytes of any
    // UTF-8 character never split a name.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$'
        || c >= 0x80;
}
inline bool isNameStart(unsigned char c)
{
    // A digit cannot begin a name, so "var 2x" declares nothing.
    return isNameByte(c) && !(c >= '0' && c <= '9');
}
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
inline char lower(char c)
{
    // Only ASCII letters are lowered, so UTF-8 bytes are left as they are when keywords are
    // compared.
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

struct Keyword {
    const char *word;
    bool function;
};
// Spellings are lower case and are compared against lowered text, so "Function" and "DIM" match.
// The flag picks a header scan (name and parameters) over a declaration list.
constexpr std::array<Keyword, 6> kKeywords = {{
    {"function", true}, {"sub", true}, {"var", false}, {"let", false}, {"const", false}, {"dim", false},
}};

class Scanner
{
public:
    explicit Scanner(QByteArrayView text) : s(text.data()), n(text.size()) {}

    QList<ScriptName> run()
    {
        for (qsizetype i = 0; i < n; ++i) {
            const unsigned char c = uchar(s[i]);
            if (!isNameByte(c))
                continue;
            // A byte inside a word is skipped, so a keyword is only recognised at a word's start:
            // "myvar x" declares nothing.
            if (i > 0 && isNameByte(uchar(s[i - 1])))
                continue;
            const qsizetype wordEnd = nameEnd(i);
            // Each handler returns the index of the last byte it consumed, and the loop's ++i
            // resumes after it. For "var a", declarations runs from index 3 and stops at the
            // text's end.
            if (const Keyword *k = keywordAt(i, wordEnd))
                i = k->function ? header(wordEnd) : declarations(wordEnd);
            else
                i = wordEnd - 1;
        }
        return found;
    }

private:
    const char *s;
    qsizetype n;
    QList<ScriptName> found;
    // Holds the names recorded so far, so a later redefinition is dropped and the first definition
    // wins.
    QSet<QString> seen;

    qsizetype nameEnd(qsizetype i) const
    {
        while (i < n && isNameByte(uchar(s[i])))
            ++i;
        return i;
    }
    qsizetype skipBlanks(qsizetype i) const
    {
        while (i < n && isBlank(s[i]))
            ++i;
        return i;
    }

    const Keyword *keywordAt(qsizetype from, qsizetype to) const
    {
        for (const Keyword &k : kKeywords) {
            const qsizetype len = qsizetype(std::strlen(k.word));
            // The keyword must be followed by a space or a tab. "function(" and a keyword that
            // ends the text (to == n) do not count.
            if (to - from != len || to >= n || !isBlank(s[to]))
                continue;
            qsizetype j = 0;
            while (j < len && lower(s[from + j]) == k.word[j])
                ++j;
            if (j == len)
                return &k;
        }
        return nullptr;
    }

    void add(qsizetype from, qsizetype to, QString parameters, bool function)
    {
        QString name = QString::fromUtf8(s + from, to - from);
        if (seen.contains(name))
            return;
        seen.insert(name);
        found.append({std::move(name), std::move(parameters), function});
    }

    // After "function" or "Sub": the name and its parameter list, if on the same line.
    qsizetype header(qsizetype i)
    {
        i = skipBlanks(i);
        // With no name after the keyword, it returns i - 1, so the outer loop continues with the
        // byte that stopped the blank skip.
        if (i >= n || !isNameStart(uchar(s[i])))
            return i - 1;
        const qsizetype end = nameEnd(i);
        qsizetype open = skipBlanks(end);
        QString parameters = QStringLiteral("()");
        if (open < n && s[open] == '(') {
            const char *close = static_cast<const char *>(std::memchr(s + open, ')', size_t(n - open)));
            const char *lineEnd = static_cast<const char *>(std::memchr(s + open, '\n', size_t(n - open)));
            // The parameters are kept only when the ")" comes before the next newline.
            // simplified() then collapses the blanks, so "( a,\tb )" becomes "( a, b )"; otherwise
            // "()" stays.
            if (close && (!lineEnd || close < lineEnd))
                parameters = QString::fromUtf8(s + open, close - s - open + 1).simplified();
        }
        add(i, end, std::move(parameters), true);
        // Scanning resumes right after the name, so the parameter list is read again as ordinary
        // text.
        return end - 1;
    }

    // After var, let, const or Dim: every name of the list up to ";" or the line's end, skipping
    // initial values (with their brackets and strings).
    qsizetype declarations(qsizetype i)
    {
        bool expectName = true;
        int depth = 0;
        while (i < n && s[i] != '\n' && s[i] != '\r') {
            const char c = s[i];
            if (expectName) {
                i = skipBlanks(i);
                // A list ends where no name follows its keyword or a comma, as in "var ;" or "var
                // 1".
                if (i >= n || !isNameStart(uchar(s[i])))
                    return i - 1;
                const qsizetype end = nameEnd(i);
                add(i, end, QString(), false);
                i = end;
                expectName = false;
                continue;
            }
            if (c == '"' || c == '\'') {
                const char *close = static_cast<const char *>(std::memchr(s + i + 1, c, size_t(n - i - 1)));
                const char *lineEnd = static_cast<const char *>(std::memchr(s + i + 1, '\n', size_t(n - i - 1)));
                // A quote with no closing quote before the newline ends the list at that quote.
                if (!close || (lineEnd && lineEnd < close))
                    return i;
                i = close - s + 1;
                continue;
            }
            // depth counts open brackets, so the comma in "f(1, 2)" does not start a new name, and
            // an unmatched closer ends the list.
            if (c == '(' || c == '[' || c == '{') {
                ++depth;
            } else if (c == ')' || c == ']' || c == '}') {
                if (--depth < 0)
                    return i;
            } else if (c == ';' && depth == 0) {
                return i;
            } else if (c == ',' && depth == 0) {
                expectName = true;
            }
            ++i;
        }
        // Having reached the line end, it returns i - 1, so the outer ++i lands on the line break.
        return i - 1;
    }
};

} // namespace

QList<ScriptName> ScanScriptNames(QByteArrayView utf8)
{
    return Scanner(utf8).run();
}
