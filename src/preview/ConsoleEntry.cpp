#include "preview/ConsoleEntry.h"

#include <QFileInfo>
#include <QUrl>

QString LevelText(ConsoleEntry::Level level)
{
    switch (level) {
    case ConsoleEntry::Level::Error: return QStringLiteral("błąd");
    case ConsoleEntry::Level::Warning: return QStringLiteral("ostrzeżenie");
    case ConsoleEntry::Level::Information: break;
    }
    return QStringLiteral("informacja");
}

QString LocationText(const ScriptLocation &where)
{
    const QString line = QStringLiteral("linia %1").arg(where.line);
    switch (where.part) {
    case ScriptPart::Head: return QStringLiteral("HEAD, ") + line;
    case ScriptPart::Body: return QStringLiteral("BODY, ") + line;
    case ScriptPart::Elsewhere: break;
    }
    const QUrl url(where.source);
    const QString name = url.isLocalFile() ? QFileInfo(url.toLocalFile()).fileName() : where.source;
    if (name.isEmpty())
        return where.line > 0 ? line : QString();
    return where.line > 0 ? name + QStringLiteral(", ") + line : name;
}

ScriptLocation LocatePageLine(const ScriptFragments &script, int pageLine)
{
    if (pageLine < 1)
        return {};
    const int headBreaks = int(script.head.count(QLatin1Char('\n')));
    const int bodyLines = int(script.body.count(QLatin1Char('\n'))) + 1;
    if (pageLine <= headBreaks)
        return {ScriptPart::Head, pageLine, {}};
    if (pageLine == headBreaks + 1) {
        const QString lastHeadLine = script.head.mid(script.head.lastIndexOf(QLatin1Char('\n')) + 1);
        if (lastHeadLine.trimmed().isEmpty())
            return {ScriptPart::Body, 1, {}};
        return {ScriptPart::Head, pageLine, {}};
    }
    const int bodyLine = pageLine - headBreaks;
    if (bodyLine > bodyLines)
        return {};
    return {ScriptPart::Body, bodyLine, {}};
}

int ErrorCount(const QList<ConsoleEntry> &entries)
{
    return int(std::count_if(entries.cbegin(), entries.cend(),
                             [](const ConsoleEntry &e) { return e.level == ConsoleEntry::Level::Error; }));
}
