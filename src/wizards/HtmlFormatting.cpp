// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/HtmlFormatting.h"

namespace HtmlFormatting {

// Maps a 1-based formatting code to its opening and closing tags from a fixed table; codes outside
// 1..8 give nothing. Example: code 5 gives <P ALIGN="LEFT"> and </P>; code 7 closes with </P> as
// well.
std::optional<WrapPair> tags(int code)
{
    static const char *const pairs[][2] = {
        {"<B>", "</B>"},
        {"<I>", "</I>"},
        {"<U>", "</U>"},
        {"<STRIKE>", "</STRIKE>"},
        {"<P ALIGN=\"LEFT\">", "</P>"},
        {"<CENTER>", "</CENTER>"},
        {"<P ALIGN=\"RIGHT\">", "</P>"},
        {"<PRE>", "</PRE>"},
    };
    if (code < 1 || code > int(std::size(pairs)))
        return std::nullopt;
    return WrapPair{QString::fromLatin1(pairs[code - 1][0]),
                                        QString::fromLatin1(pairs[code - 1][1])};
}

} // namespace HtmlFormatting
