// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/EcmaRegex.h"

#include <QList>

namespace {

// JavaScript's white space and line terminators, as the body of a character class.
constexpr QLatin1String WhiteSpace(
    "\\t\\n\\x{0b}\\f\\r \\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}\\x{feff}");
// What an unescaped "." outside a class becomes: any single character except JavaScript's four
// line terminators.
constexpr QLatin1String NotLineTerminator("[^\\n\\r\\x{2028}\\x{2029}]");
// Escapes JavaScript gives a meaning that PCRE shares.
constexpr QLatin1String SharedEscapes("dDwWbBfnrtkpP0123456789");

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Counts the hex digits at `from`, at most `max`.
qsizetype hexRun(const QString &s, qsizetype from, qsizetype max)
{
    qsizetype n = 0;
    while (n < max && from + n < s.size() && isHex(s.at(from + n)))
        ++n;
    return n;
}

// Walks the JavaScript pattern once, appending each character or its PCRE replacement to m_out.
// For every output character, m_sourceOf records the input index it came from, so errorText can
// map PCRE's error offset back to the pattern as typed. m_inClass says whether the walk is inside
// [...], which changes how [, ], ., \s and \S are translated.
class Translator
{
public:
    explicit Translator(const QString &pattern) : m_in(pattern) {}

    // Meant to be called once per Translator: a second call would append to the same m_out and
    // m_sourceOf. `sourceOf` may be null when only the text is wanted.
    QString run(QList<qsizetype> *sourceOf)
    {
        const qsizetype n = m_in.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = m_in.at(i);
            // Set before any put, so every output character of this step, including all of an
            // escape's, maps to index i.
            m_at = i;
            if (c == u'\\') {
                // escape returns the index of the escape's last character, and the loop's ++i
                // steps past it.
                i = escape(i);
            } else if (!m_inClass && c == u'[') {
                // "[]" never matches in JavaScript, so it becomes an always-failing lookahead. Its
                // four output characters all map back to the [.
                if (m_in.mid(i, 2) == QLatin1String("[]")) {
                    put(QStringLiteral("(?!)"));
                    i += 1;
                } else if (m_in.mid(i, 3) == QLatin1String("[^]")) {
                    // "[^]" matches any character, line terminators included.
                    put(QStringLiteral("[\\s\\S]"));
                    i += 2;
                } else {
                    m_inClass = true;
                    put(c);
                    // A ] right after [ or [^ ends the class in JavaScript; PCRE would take it
                    // as a member. Only [] and [^] can be like that, handled above.
                    if (i + 1 < n && m_in.at(i + 1) == u'^')
                        put(m_in.at(++i));
                }
            } else if (m_inClass && c == u']') {
                // Outside a class, a ] is copied by the last branch as a plain character.
                m_inClass = false;
                put(c);
            } else if (m_inClass && c == u'[') {
                put(QStringLiteral("\\[")); // not a POSIX class such as [:alpha:]
            } else if (!m_inClass && c == u'.') {
                put(NotLineTerminator);
            } else {
                put(c);
            }
        }
        if (sourceOf)
            *sourceOf = m_sourceOf;
        return m_out;
    }

private:
    // Appends s and records m_at once per appended character, so m_sourceOf always has as many
    // entries as m_out has characters.
    void put(const QString &s)
    {
        m_out += s;
        m_sourceOf.insert(m_sourceOf.size(), s.size(), m_at);
    }
    void put(QLatin1String s) { put(QString(s)); }
    void put(QChar c) { put(QString(c)); }

    // Translates the escape whose backslash is at i; returns the index of its last character.
    qsizetype escape(qsizetype i)
    {
        const qsizetype n = m_in.size();
        if (i + 1 >= n) {
            put(u'\\'); // PCRE reports it as JavaScript would
            return i;
        }
        const QChar e = m_in.at(i + 1);
        if (e == u'u') {
            if (i + 2 < n && m_in.at(i + 2) == u'{') {
                const qsizetype digits = hexRun(m_in, i + 3, 6);
                if (digits > 0 && i + 3 + digits < n && m_in.at(i + 3 + digits) == u'}') {
                    put(QStringLiteral("\\x{%1}").arg(m_in.mid(i + 3, digits)));
                    return i + 3 + digits;
                }
            } else if (hexRun(m_in, i + 2, 4) == 4) {
                put(QStringLiteral("\\x{%1}").arg(m_in.mid(i + 2, 4)));
                return i + 5;
            }
            put(u'u');
            return i + 1;
        }
        if (e == u'x') {
            // Exactly two hex digits. "\x4" keeps just "x" and leaves the 4 to the loop.
            if (hexRun(m_in, i + 2, 2) == 2) {
                put(QStringLiteral("\\x{%1}").arg(m_in.mid(i + 2, 2)));
                return i + 3;
            }
            put(u'x'); // PCRE would read a NUL
            return i + 1;
        }
        if (e == u'v') {
            put(QStringLiteral("\\x{0b}")); // PCRE: any vertical white space
            return i + 1;
        }
        if (e == u'c') {
            // \c followed by a letter is a control escape in both syntaxes and is copied as is.
            // Otherwise JavaScript reads a backslash and a c, written here as an escaped backslash
            // and c.
            if (i + 2 < n && isAsciiLetter(m_in.at(i + 2))) {
                put(m_in.mid(i, 3));
                return i + 2;
            }
            put(QStringLiteral("\\\\c"));
            return i + 1;
        }
        if (e == u's') {
            // Inside a class only the class body is inserted, since the brackets are already open.
            put(m_inClass ? QString(WhiteSpace) : QStringLiteral("[%1]").arg(WhiteSpace));
            return i + 1;
        }
        // Inside a class \S is left to the last branch, so PCRE's meaning holds there.
        if (e == u'S' && !m_inClass) {
            put(QStringLiteral("[^%1]").arg(WhiteSpace));
            return i + 1;
        }
        // u, x, v, c and s have already returned above. S is excluded so an \S inside a class
        // keeps its backslash.
        if (isAsciiLetter(e) && e != u'S' && !QString(SharedEscapes).contains(e)) {
            put(e); // \a, \e, \h, \Q, \R, \z ... are the letter itself in JavaScript
            return i + 1;
        }
        // Non-letter escapes such as "\." or "\(", and escapes both syntaxes share, are copied as
        // two characters.
        put(m_in.mid(i, 2));
        return i + 1;
    }

    // A reference: the pattern must outlive the Translator, which here is always a temporary.
    const QString &m_in;
    QString m_out;
    QList<qsizetype> m_sourceOf;
    qsizetype m_at = 0;
    bool m_inClass = false;
};

struct Known {
    const char *pcre;
    const char *polish;
};

// The PCRE2 messages a user most often meets.
constexpr Known KnownErrors[] = {
    {"missing closing parenthesis", "brak nawiasu zamykającego )"},
    {"missing terminating ] for character class", "brak nawiasu ] zamykającego klasę znaków"},
    {"quantifier does not follow a repeatable item", "kwantyfikator nie stoi po niczym, co można powtórzyć"},
    {"unmatched closing parenthesis", "nawias ) bez nawiasu otwierającego"},
    {"\\ at end of pattern", "znak \\ na końcu wyrażenia"},
    {"lookbehind assertion is not fixed length", "warunek (?<=...) lub (?<!...) musi mieć stałą długość"},
    {"reference to non-existent subpattern", "odwołanie do nieistniejącej grupy"},
    {"numbers out of order in {} quantifier", "liczby w kwantyfikatorze {} w złej kolejności"},
    {"range out of order in character class", "zakres w klasie znaków w złej kolejności"},
    {"number too big in {} quantifier", "za duża liczba w kwantyfikatorze {}"},
    {"two named subpatterns have the same name", "dwie grupy o tej samej nazwie"},
};

} // namespace

namespace EcmaRegex {

// Translation only. A pattern PCRE rejects still comes back translated, and compile and errorText
// find the failure.
QString toPcre(const QString &pattern)
{
    return Translator(pattern).run(nullptr);
}

// Multiline is always on, so ^ and $ match per line. A pattern that does not compile yields an
// invalid expression, and errorText explains why.
QRegularExpression compile(const QString &pattern, bool matchCase)
{
    QRegularExpression::PatternOptions options = QRegularExpression::MultilineOption;
    if (!matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(toPcre(pattern), options);
}

// Reads the replacement once, left to right. The backslash escapes are checked first, then the $
// forms. Anything unrecognised is copied character by character.
QString expandReplacement(const QString &replacement, const QRegularExpressionMatch &match,
                          const QString &subject)
{
    const int groups = match.regularExpression().captureCount();
    const qsizetype n = replacement.size();
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replacement.at(i);
        // Any other backslash falls through and is copied, and the character after it is handled
        // on the next pass.
        if (c == u'\\' && i + 1 < n) {
            const QChar e = replacement.at(i + 1);
            if (e == u'n' || e == u't' || e == u'\\') {
                out += e == u'n' ? u'\n' : e == u't' ? u'\t' : u'\\';
                ++i;
                continue;
            }
        }
        // A $ that is not a $ form, or that ends the text, is kept literally.
        if (c != u'$' || i + 1 >= n) {
            out += c;
            continue;
        }
        const QChar d = replacement.at(i + 1);
        if (d == u'$') {
            out += u'$';
            ++i;
        } else if (d == u'&') {
            out += match.captured(0);
            ++i;
        } else if (d == u'`') {
            out += subject.left(match.capturedStart(0));
            ++i;
        } else if (d == u'\'') {
            out += subject.mid(match.capturedEnd(0));
            ++i;
        } else if (d.isDigit() && d.unicode() < 128) {
            // Two digits when they name a group, else one, else the text as it is.
            const int one = d.digitValue();
            // Only ASCII digits count, so digits of other scripts are not read as group numbers.
            const bool twoDigits = i + 2 < n && replacement.at(i + 2).unicode() < 128 && replacement.at(i + 2).isDigit();
            const int two = twoDigits ? one * 10 + replacement.at(i + 2).digitValue() : 0;
            // With 12 groups, "$12" is group 12. With 3 groups it is group 1 followed by a literal
            // "2". "$0" matches no group and is copied as "$0".
            if (twoDigits && two >= 1 && two <= groups) {
                out += match.captured(two);
                i += 2;
            } else if (one >= 1 && one <= groups) {
                out += match.captured(one);
                ++i;
            } else {
                out += c;
            }
        } else if (d == u'<' && !match.regularExpression().namedCaptureGroups().join(QString()).isEmpty()) {
            const qsizetype close = replacement.indexOf(u'>', i + 2);
            if (close < 0) {
                out += c;
                continue;
            }
            const QString name = replacement.mid(i + 2, close - i - 2);
            if (!name.isEmpty())
                out += match.captured(name);
            // The loop's ++i then steps past the >.
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

// Translates with the source map and compiles with the same multiline option compile uses. A valid
// pattern gives an empty string.
QString errorText(const QString &pattern)
{
    QList<qsizetype> sourceOf;
    const QString pcre = Translator(pattern).run(&sourceOf);
    const QRegularExpression re(pcre, QRegularExpression::MultilineOption);
    if (re.isValid())
        return QString();
    const qsizetype offset = re.patternErrorOffset();
    // An offset inside the translation maps to the typed character that produced it. An offset at
    // or past its end points just after the typed pattern. For "(ab", the error at offset 3 gives
    // at = 3 and "(znak 4)".
    const qsizetype at = offset >= 0 && offset < sourceOf.size() ? sourceOf.at(offset)
                         : offset >= 0                         ? pattern.size()
                                                               : -1;
    // Qt's own Polish translation, where it has one, else PCRE's English unless a line below has it.
    QString why = re.errorString();
    // A prefix match, since PCRE may add details after the known text. The first matching entry
    // wins.
    for (const Known &k : KnownErrors)
        if (why.startsWith(QLatin1String(k.pcre))) {
            why = QString::fromUtf8(k.polish);
            break;
        }
    // A negative offset means there is no position, so the message carries none.
    if (at < 0)
        return QStringLiteral("Błędne wyrażenie regularne: %1.").arg(why);
    return QStringLiteral("Błędne wyrażenie regularne: %1 (znak %2).").arg(why).arg(at + 1);
}

} // namespace EcmaRegex
