// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/EditorSettings.h"

#include <QByteArray>
#include <QString>

// The two values written under the Highlighting key of the settings store each time the options
// dialog is confirmed.
namespace HighlightingValues {

QString highlightingName(const QString &schemeName);   // "Highlighting - HTML"
QString keyAssignmentsName(const QString &schemeName); // "Key Assignments - HTML"

// "DBSoft6:" then OPT, GWD, GCL, WRC, IDS, WRO, FON, FOS, STC, STB, TBC, TBD, EFF as
// key#length#value, then "#END#".
QString highlightingValue(const EditorSettings &settings);
// "DBSoft6:" followed by the key assignments in their stored form.
QByteArray keyAssignmentsValue(const EditorSettings &settings);

} // namespace HighlightingValues
