// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/AsciiCollation.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

AsciiCollation::AsciiCollation(const QCollator &collator)
{
    QList<QString> chars;
    // Builds the 95 one-character strings from blank to "~" and sorts them with the collator.
    for (int i = 0; i < Count; ++i)
        chars.append(QString(QChar(char16_t(First + i))));
    std::sort(chars.begin(), chars.end(), [&](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    // Characters equal but for case (a, A) share a primary rank; their order is the case rank.
    QCollator caseBlind = collator;
    caseBlind.setCaseSensitivity(Qt::CaseInsensitive);
    int primary = 0;
    int caseRank = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        // A character that differs case-blind from its neighbour starts a new primary rank, and
        // one equal to it counts up the case rank. For a sorted "a", "A", "b": a gets (0,0), A
        // (0,1) and b (1,0).
        if (i > 0 && caseBlind.compare(chars[i - 1], chars[i]) != 0) {
            ++primary;
            caseRank = 0;
        } else if (i > 0) {
            ++caseRank;
        }
        const int c = chars[i].at(0).unicode() - First;
        m_primary[size_t(c)] = std::uint8_t(primary);
        m_case[size_t(c)] = std::uint8_t(caseRank);
    }

    // The samples are the 95 single characters plus all 9025 pairs, 9120 texts in all.
    QList<QString> samples = chars;
    for (const QString &a : chars)
        for (const QString &b : chars)
            samples.append(a + b);
    std::vector<std::pair<std::string, qsizetype>> keyed;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        keyed.emplace_back(std::string(), i);
        appendKey(samples[i], keyed.back().first);
    }
    // The keys are sorted as byte strings, then each neighbouring pair must be strictly ordered by
    // the collator as well. Any tie or inversion leaves m_usable false.
    std::sort(keyed.begin(), keyed.end());
    m_usable = true;
    for (size_t i = 1; i < keyed.size() && m_usable; ++i)
        m_usable = collator.compare(samples[keyed[i - 1].second], samples[keyed[i].second]) < 0;
}

bool AsciiCollation::covers(QStringView text)
{
    // An empty text passes, because all_of is true over no characters.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= First && c.unicode() < First + Count; });
}

void AsciiCollation::appendKey(QStringView text, std::string &out) const
{
    // Ranks start at 1, so the zero after them puts a text before every longer one it begins.
    const size_t n = size_t(text.size());
    const size_t at = out.size();
    // The key has n primary bytes, a zero, then n case bytes, 2n+1 bytes appended after whatever
    // out already holds.
    out.resize(at + 2 * n + 1);
    char *primary = out.data() + at;
    char *caseRank = primary + n + 1;
    for (size_t i = 0; i < n; ++i) {
        const size_t c = size_t(text[qsizetype(i)].unicode() - First);
        primary[i] = char(m_primary[c] + 1);
        caseRank[i] = char(m_case[c]);
    }
    primary[n] = '\0';
}

int AsciiCollation::compare(QStringView a, QStringView b) const
{
    std::string ka, kb;
    appendKey(a, ka);
    appendKey(b, kb);
    const int c = ka.compare(kb);
    // Folds std::string::compare's sign into -1, 0 or 1.
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
