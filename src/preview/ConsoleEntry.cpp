// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ConsoleEntry.h"

#include "preview/PageAddress.h"

#include <QFileInfo>
#include <QUrl>

#include "preview/PageLineMap.h"

// Information breaks out to the shared return, so every path ends with a text, even a value
// outside the three levels.
QString LevelText(ConsoleEntry::Level level)
{
    switch (level) {
    case ConsoleEntry::Level::Error: return QStringLiteral("błąd");
    case ConsoleEntry::Level::Warning: return QStringLiteral("ostrzeżenie");
    case ConsoleEntry::Level::Information: break;
    }
    return QStringLiteral("informacja");
}

namespace {

// Gives the wording for the engine's name of code run from text: setTimeout and setInterval are
// named as they stand, eval also covers new Function, and "text" or any other name gets the
// general wording.
QString codeText(const QString &code)
{
    if (code == u"setTimeout" || code == u"setInterval")
        return QStringLiteral("kod z ") + code;
    if (code == u"eval")
        return QStringLiteral("kod z eval lub new Function");
    return QStringLiteral("kod podany jako tekst");
}

QString placeText(const ScriptLocation &where)
{
    const QString line = QStringLiteral("linia %1").arg(where.line);
    switch (where.part) {
    case ScriptPart::Head: return QStringLiteral("HEAD, ") + line;
    case ScriptPart::Body: return QStringLiteral("BODY, ") + line;
    case ScriptPart::Elsewhere: break;
    }
    const QUrl url(where.source);
    // The page's own files are named as they stand beside it; other addresses whole.
    QString name = url.isLocalFile()                      ? QFileInfo(url.toLocalFile()).fileName()
                   : url.scheme() == PageAddress::Scheme ? url.fileName()
                                                         : where.source;
    if (name.isEmpty() && !url.isLocalFile())
        name = url.fileName();
    // With no name, only the line is left, or nothing at all when the line is 0 (unknown).
    if (name.isEmpty())
        return where.line > 0 ? line : QString();
    return where.line > 0 ? name + QStringLiteral(", ") + line : name;
}

} // namespace

// Code run from text is named first, with the call's place in parentheses when there is one. For
// example, eval with no known place gives just "kod z eval lub new Function".
QString LocationText(const ScriptLocation &where)
{
    if (where.code.isEmpty())
        return placeText(where);
    const QString call = placeText(where);
    return call.isEmpty() ? codeText(where.code) : codeText(where.code) + QStringLiteral(" (") + call + u')';
}

// A pop-up's entry with no place still says where it came from; otherwise the pop-up name goes
// before the place, as in "okno podręczne: BODY, linia 4".
QString PlaceText(const ConsoleEntry &entry)
{
    if (!entry.fromPopup)
        return LocationText(entry.where);
    const QString place = LocationText(entry.where);
    return place.isEmpty() ? QStringLiteral("okno podręczne") : QStringLiteral("okno podręczne: ") + place;
}

// The map is built from the script for this single call.
ScriptLocation LocatePageLine(const ScriptFragments &script, int pageLine)
{
    return PageLineMap(script).locate(pageLine);
}

// Only Error counts; warnings and information entries are left out.
int ErrorCount(const QList<ConsoleEntry> &entries)
{
    return int(std::count_if(entries.cbegin(), entries.cend(),
                             [](const ConsoleEntry &e) { return e.level == ConsoleEntry::Level::Error; }));
}
