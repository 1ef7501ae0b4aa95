// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>

#include "document/TextSearch.h"

// What the find and replace dialogs look for: plain text, or a JavaScript regular expression
// when options.regex is set. Positions as in TextSearch.
class PatternSearch
{
public:
    struct Match {
        int pos = -1;
        int length = 0;
        QRegularExpressionMatch regex; // the groups, for the replacement
    };

    PatternSearch(const QString &needle, const TextSearch::Options &options);

    // False for a regular expression that does not compile; errorText() then says why.
    bool isValid() const;
    QString errorText() const;

    // Forward: the first match starting at or after `from`; backward: the last one ending at or
    // before it. A match may be empty (a regular expression such as ^ or x*).
    std::optional<Match> find(const QString &text, int from) const;
    // Every match, left to right, not overlapping.
    QList<Match> findAll(const QString &text) const;
    // The match that starts at pos when it is exactly [pos, pos + length).
    std::optional<Match> matchAt(const QString &text, int pos, int length) const;
    // What the match is replaced by: the replacement as typed, or with its $ patterns expanded.
    QString replacementFor(const QString &text, const Match &match, const QString &replacement) const;

private:
    bool accepts(const QString &text, int pos, int length) const;
    Match toMatch(const QRegularExpressionMatch &m) const;

    QString m_needle;
    TextSearch::Options m_options;
    QRegularExpression m_regex;
};

// "1 wystąpienie", "2 wystąpienia", "5 wystąpień": the Polish form for the count.
QString PolishCount(qsizetype n, const QString &one, const QString &few, const QString &many);
