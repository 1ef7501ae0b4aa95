// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>

// Regular expressions as users know them from JavaScript, run by QRegularExpression (PCRE2).
//
// The pattern is translated so that JavaScript's meaning holds where the two differ: \uXXXX and
// \u{X...}, \xHH, \v, \s and \S (JavaScript's Unicode white space), "." (no line terminator),
// [] (never matches), [^] (any character), and a backslash before a letter JavaScript gives no
// meaning (the letter itself, as in browsers). ^ and $ match at every line's start and end, as
// with JavaScript's m flag, since an editor searches lines. What stays PCRE's: a lookbehind must
// have a fixed length (or alternatives of fixed lengths); \p{...} works without the u flag;
// \S inside a class [...] is PCRE's (ASCII white space); and some syntax JavaScript rejects is
// accepted (possessive quantifiers, atomic groups, inline flags such as (?i)).
namespace EcmaRegex {

QString toPcre(const QString &pattern);

QRegularExpression compile(const QString &pattern, bool matchCase);

// What a match is replaced by, with JavaScript's replacement patterns: $$ $& $` $' $1..$99 and
// $<name>; \n, \t and \\ stand for a line break, a tab and a backslash, as typing them in a
// dialog has no string literal to do that.
QString expandReplacement(const QString &replacement, const QRegularExpressionMatch &match,
                          const QString &subject);

// Why a pattern does not compile, in Polish, with the position in the pattern as typed (1-based).
QString errorText(const QString &pattern);

} // namespace EcmaRegex
