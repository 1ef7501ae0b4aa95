// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

#include "document/ScriptFragments.h"

// How the library reads and writes its files. The program plugs in the shared text-file and
// script-file functions; tests plug in their own. Every function returns success and may fill
// error with a reason for the user. A read may also fill notice when it read the file but not
// whole (a NUL character ended the text).
struct UserLibraryIo {
    // Whole text files (the tree file); writes replace the file atomically.
    std::function<bool(const QString &path, QString &text, QString *error, QString *notice)> readText;
    std::function<bool(const QString &path, const QString &text, QString *error)> writeText;
    // Script files: HEAD marker line, head, separator, BODY marker line, body.
    std::function<bool(const QString &path, ScriptFragments &out, QString *error, QString *notice)> readScript;
    std::function<bool(const QString &path, const ScriptFragments &script, QString *error)> writeScript;
};

// The program's own readers and writers: the shared text-file and script-file functions, which
// refuse to write through a link planted in the library folder.
UserLibraryIo FileLibraryIo();
