// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

// What the panes take for a word: ASCII letters, digits, the underscore and the 18 Polish
// letters; nothing else, so "a-b", "a.b" and "a$b" are two words. A word cannot start with a digit.
namespace WordChars {

bool isInWord(QChar c);   // BODY_EDfn_CharIsInWord
bool startsWord(QChar c); // BODY_EDfn_CharStartsWord

} // namespace WordChars
