// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "document/ScriptFragments.h"

// The file a script is handed to the sibling HTML editor in.
namespace HandOffFile {

// "<!-- Do head -->", CR LF, head, CR LF, "<!-- Do body -->", CR LF, body; nothing after.
QString Text(const ScriptFragments &script);

// "~mod$30j.tmp" in the given folder (which ends with '/').
QString PathIn(const QString &folder);

// Creates the folder when missing; false when it is not there afterwards.
bool EnsureFolder(const QString &folder);

// Writes the file (text file rules, atomic); false with *error (Polish, naming the file).
bool Write(const QString &path, const ScriptFragments &script, QString *error = nullptr);

} // namespace HandOffFile
