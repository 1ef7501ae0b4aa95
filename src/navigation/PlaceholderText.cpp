// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/PlaceholderText.h"

#include <array>

std::pair<QString, QString> SplitPlaceholder(const QString &text)
{
    // at > 0 rejects a ".." at the start, and at + 2 < size rejects one at the end. For example,
    // "<b>..</b>" gives at 3 and so ("<b>", "</b>"). "abc.." gives at 3, and 5 < 5 fails, so the
    // whole text comes back. "a..b..c" splits at the first: ("a", "b..c").
    const qsizetype at = text.indexOf(QLatin1StringView(".."));
    if (at > 0 && at + 2 < text.size())
        return {text.left(at), text.mid(at + 2)};
    return {text, QString()};
}

bool IsReferenceGroupName(const QString &text)
{
    static const std::array<QLatin1StringView, 14> names = {
        QLatin1StringView("Window"),   QLatin1StringView("History"),
        QLatin1StringView("Location"), QLatin1StringView("Document"),
        QLatin1StringView("Math"),     QLatin1StringView("String"),
        QLatin1StringView("Reserved words"), QLatin1StringView("Navigator"),
        QLatin1StringView("Plugins"),  QLatin1StringView("Date and time"),
        QLatin1StringView("Form"),     QLatin1StringView("Image"),
        QLatin1StringView("Link"),     QLatin1StringView("Frame"),
    };
    // An exact, case-sensitive comparison against each name in turn.
    for (QLatin1StringView name : names) {
        if (text == name)
            return true;
    }
    return false;
}

std::optional<QString> ReferenceInsertText(const QString &text, bool isRoot, bool forDrop)
{
    // A root never inserts. A group caption inserts only when dropped.
    if (isRoot || (!forDrop && IsReferenceGroupName(text)))
        return std::nullopt;
    return text;
}
