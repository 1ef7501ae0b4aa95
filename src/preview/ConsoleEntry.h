// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Code the script gave as text ("setTimeout", "setInterval", "eval", "text"): the place is
    // that of the call that ran it, when the engine told it.
    QString code;

    bool operator==(const ScriptLocation &) const = default;
};

struct ConsoleEntry {
    enum class Level { Error, Warning, Information };
    Level level = Level::Information;
    QString message;
    ScriptLocation where;
    bool fromPopup = false; // reported by a window the page opened

    bool operator==(const ConsoleEntry &) const = default;
};

// "błąd", "ostrzeżenie", "informacja".
QString LevelText(ConsoleEntry::Level level);

// "HEAD, linia 3", "BODY, linia 12"; elsewhere the file name and its line, or nothing; code given
// as text says so first: "kod z setTimeout (HEAD, linia 3)".
QString LocationText(const ScriptLocation &where);
// The place column of the console: a pop-up's entries say they come from it.
QString PlaceText(const ConsoleEntry &entry);

// The pane line that line `pageLine` (1-based) of the preview page of `script` comes from, with
// no column to tell a line the head and the body share: it counts as the body's first line when
// the head's last line holds nothing but blanks.
ScriptLocation LocatePageLine(const ScriptFragments &script, int pageLine);

// How many entries have the error level.
int ErrorCount(const QList<ConsoleEntry> &entries);
