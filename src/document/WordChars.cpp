// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/WordChars.h"

#include <QStringView>

namespace {
constexpr QStringView PolishLetters = u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
}

namespace WordChars {

bool startsWord(QChar c)
{
    const char16_t u = c.unicode();
    // Digits are left to isInWord, so a word cannot start with one; PolishLetters holds the only
    // letters outside A to Z that are accepted.
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || PolishLetters.contains(c);
}

bool isInWord(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || startsWord(c);
}

} // namespace WordChars
