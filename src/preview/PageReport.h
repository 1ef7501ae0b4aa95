// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QString>
#include <QUrl>

#include <optional>

#include "preview/ConsoleEntry.h"

class PageLineMap;

// What the script the console puts into every previewed page reports: uncaught errors with their
// column and the stack, and files that failed to load. It reports through the page's console
// as one line, the marker and a JSON object, from its own script, which the page cannot imitate.
namespace PageReport {

inline constexpr QLatin1String Marker("\x01notarion:");
// The name the injected script runs under; the engine gives it as the messages' source.
inline constexpr QLatin1String ScriptName("notarion-console");

struct Report {
    enum class Kind { Error, Load };
    Kind kind = Kind::Error;
    QString message;
    QString url; // the script the error was in, or the file that failed to load
    int line = 0;
    int column = 0;
    QString stack;     // of the error, when it was an Error object
    QString code;      // "setTimeout" or "setInterval" when code they were given as text failed
    QString siteStack; // for those: the stack of the call that handed the code over
    QString tag;       // for a failed load: the element (SCRIPT, IMG, LINK ...)

    bool operator==(const Report &) const = default;
};

// The report a console message carries, when it is one and came from the injected script.
std::optional<Report> Parse(const QString &message, const QString &source);

// A message from the engine itself rather than from the page (an error page, the engine's own
// notices): not the script's business.
bool IsEngineInternal(const QString &source);

// Where an error happened, as the script's author sees it: the pane and line for the page
// itself, the file and line for its other scripts, and for code given as text where that came
// from and the line of the call that ran it (never a line inside the text, which no pane has).
ScriptLocation Locate(const Report &report, const PageLineMap &map, const QUrl &page);

// The console entry of a report.
ConsoleEntry Entry(const Report &report, const PageLineMap &map, const QUrl &page);

} // namespace PageReport
