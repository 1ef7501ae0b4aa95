// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/KeywordSet.h"

#include <QByteArray>

// The word lists of the HTML scheme, read once from the scheme's keyword resource.
struct SchemeKeywords
{
    KeywordSet tags{true};
    KeywordSet attributes{true};
    KeywordSet values{true};
    KeywordSet entities;
    KeywordSet urls{true};
    KeywordSet jsReserved;
    KeywordSet jsMethods;
    KeywordSet vbFunctions{true};
    KeywordSet vbMethods{true};
    KeywordSet vbKeywords{true};

    static const SchemeKeywords &instance();
    // The keyword resource text (also carried inside the compiled scheme).
    static QByteArray resourceText();
    // Builds the lists from a text of "[section]" headings and blank-separated words.
    static SchemeKeywords parse(const QByteArray &text);
};
