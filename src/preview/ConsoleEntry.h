#pragma once

#include <QList>
#include <QString>

#include "document/ScriptFragments.h"

// What the console under the preview lists: messages of the previewed page and warnings of the
// compatibility check, each with the place in the script it points at.

enum class ScriptPart { Head, Body, Elsewhere };

struct ScriptLocation {
    ScriptPart part = ScriptPart::Elsewhere;
    int line = 0;     // 1-based; 0 when unknown
    QString source;   // for Elsewhere: the file or address the message came from

    bool operator==(const ScriptLocation &) const = default;
};

struct ConsoleEntry {
    enum class Level { Error, Warning, Information };
    Level level = Level::Information;
    QString message;
    ScriptLocation where;

    bool operator==(const ConsoleEntry &) const = default;
};

// "błąd", "ostrzeżenie", "informacja".
QString LevelText(ConsoleEntry::Level level);

// "HEAD, linia 3", "BODY, linia 12"; elsewhere the file name and its line, or nothing.
QString LocationText(const ScriptLocation &where);

// The pane line that line `pageLine` (1-based) of the preview page of `script` comes from. The
// page adds no line breaks, so only the line where the head ends and the body begins is shared:
// it counts as the body's first line when the head's last line holds nothing but blanks.
ScriptLocation LocatePageLine(const ScriptFragments &script, int pageLine);

// How many entries have the error level.
int ErrorCount(const QList<ConsoleEntry> &entries);
