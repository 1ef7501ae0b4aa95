// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/user/UserLibraryIo.h"

#include "document/ScriptFile.h"
#include "platform/TextFile.h"

// Each of the four members is a lambda that passes its arguments unchanged to the shared text-file
// or script-file function and returns that function's result, so the library shows the error and
// notice texts those functions produce.
UserLibraryIo FileLibraryIo()
{
    UserLibraryIo io;
    io.readText = [](const QString &path, QString &text, QString *error, QString *notice) {
        return ReadTextFile(path, text, error, notice);
    };
    io.writeText = [](const QString &path, const QString &text, QString *error) {
        return WriteTextFile(path, text, error);
    };
    io.readScript = [](const QString &path, ScriptFragments &out, QString *error, QString *notice) {
        return ReadScriptFile(path, out, error, notice);
    };
    io.writeScript = [](const QString &path, const ScriptFragments &script, QString *error) {
        return WriteScriptFile(path, script, error);
    };
    return io;
}
