// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PatternSearch.h"

#include "document/EcmaRegex.h"
#include "document/WordChars.h"

PatternSearch::PatternSearch(const QString &needle, const TextSearch::Options &options)
    : m_needle(needle)
    , m_options(options)
{
    // The expression is compiled once, here; case sensitivity is given to the compiler rather than
    // checked for each match.
    if (options.regex)
        m_regex = EcmaRegex::compile(needle, options.matchCase);
}

bool PatternSearch::isValid() const
{
    // An empty needle is never valid, so every search with it finds nothing.
    return !m_needle.isEmpty() && (!m_options.regex || m_regex.isValid());
}

QString PatternSearch::errorText() const
{
    // Plain text cannot fail to compile, so it has no error text.
    return m_options.regex ? EcmaRegex::errorText(m_needle) : QString();
}

// With whole word, a match may not have a word character just before or just after it. For
// example, "cat" at 3 in "concat" is rejected if WordChars counts the 'n' before it as part of a
// word.
bool PatternSearch::accepts(const QString &text, int pos, int length) const
{
    if (!m_options.wholeWord)
        return true;
    const int end = pos + length;
    return !(pos > 0 && WordChars::isInWord(text.at(pos - 1)))
           && !(end < text.size() && WordChars::isInWord(text.at(end)));
}

PatternSearch::Match PatternSearch::toMatch(const QRegularExpressionMatch &m) const
{
    return {int(m.capturedStart(0)), int(m.capturedLength(0)), m};
}

std::optional<PatternSearch::Match> PatternSearch::find(const QString &text, int from) const
{
    if (!isValid())
        return std::nullopt;
    // Plain text is left to TextSearch with the same options, which include direction and whole
    // word.
    if (!m_options.regex) {
        const int pos = TextSearch::find(text, m_needle, from, m_options);
        if (pos < 0)
            return std::nullopt;
        return Match{pos, int(m_needle.size()), {}};
    }
    // Clamped into the text: a from of -5 becomes 0.
    from = qBound(0, from, int(text.size()));
    if (!m_options.backward) {
        // A match that whole word rejects does not end the search; the next match is tried.
        for (auto it = m_regex.globalMatch(text, from); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (accepts(text, int(m.capturedStart(0)), int(m.capturedLength(0))))
                return toMatch(m);
        }
        return std::nullopt;
    }
    std::optional<Match> last;
    // A regular expression only searches forward, so backward matching scans from the start and
    // keeps the last accepted match. Example: for "ab" in "ab ab" with from 4, the match at 0 ends
    // at 2 and is kept, and the match at 3 ends at 5, so the scan stops there and the result is 0.
    for (auto it = m_regex.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedEnd(0) > from)
            break;
        if (accepts(text, int(m.capturedStart(0)), int(m.capturedLength(0))))
            last = toMatch(m);
    }
    return last;
}

QList<PatternSearch::Match> PatternSearch::findAll(const QString &text) const
{
    QList<Match> found;
    if (!isValid())
        return found;
    if (!m_options.regex) {
        for (int pos : TextSearch::findAll(text, m_needle, m_options))
            found.append({pos, int(m_needle.size()), {}});
        return found;
    }
    for (auto it = m_regex.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (accepts(text, int(m.capturedStart(0)), int(m.capturedLength(0))))
            found.append(toMatch(m));
    }
    return found;
}

std::optional<PatternSearch::Match> PatternSearch::matchAt(const QString &text, int pos, int length) const
{
    if (!isValid() || pos < 0 || pos + length > text.size())
        return std::nullopt;
    if (!m_options.regex) {
        // The copy always searches forward, because the match must start exactly at pos.
        TextSearch::Options forward = m_options;
        forward.backward = false;
        // A selection longer or shorter than the needle can never be its match.
        if (length != m_needle.size() || TextSearch::find(text, m_needle, pos, forward) != pos)
            return std::nullopt;
        return Match{pos, length, {}};
    }
    // Anchoring makes the match begin at pos, and the lengths must then agree, so a longer match
    // starting there is refused.
    const QRegularExpressionMatch m =
        m_regex.match(text, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch() || m.capturedLength(0) != length || !accepts(text, pos, length))
        return std::nullopt;
    return toMatch(m);
}

QString PatternSearch::replacementFor(const QString &text, const Match &match, const QString &replacement) const
{
    // Without captured groups there is nothing to expand, so the typed text is used as it is.
    if (!m_options.regex || !match.regex.hasMatch())
        return replacement;
    return EcmaRegex::expandReplacement(replacement, match.regex, text);
}

QString PolishCount(qsizetype n, const QString &one, const QString &few, const QString &many)
{
    const qsizetype units = n % 10;
    const qsizetype tens = n % 100;
    // Only exactly 1 takes the first form. Units 2 to 4 take the second unless the tens are 12 to
    // 14: 3 and 22 take "few", while 13, 21, 25 and 0 take "many".
    const QString &form = n == 1                                                  ? one
                          : units >= 2 && units <= 4 && !(tens >= 12 && tens <= 14) ? few
                                                                                   : many;
    return QStringLiteral("%1 %2").arg(n).arg(form);
}
