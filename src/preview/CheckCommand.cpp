// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/CheckCommand.h"

#include "document/ScriptFile.h"
#include "preview/CompatibilityScan.h"

CommandResult RunCheckCommand(const QStringList &files)
{
    CommandResult result;
    bool found = false;
    bool unreadable = false;
    // Each file is read and scanned on its own. An unreadable one is reported on err and skipped,
    // so the remaining files are still checked.
    for (const QString &file : files) {
        ScriptFragments script;
        QString error;
        QString notice;
        if (!ReadScriptFile(file, script, &error, &notice)) {
            unreadable = true;
            result.err += QStringLiteral("notarion: %1\n").arg(error).toUtf8();
            continue;
        }
        // A file cut at a NUL is still scanned, up to the NUL.
        if (!notice.isEmpty())
            result.err += QStringLiteral("%1: %2\n").arg(file, notice).toUtf8();
        for (const CompatibilityScan::Finding &f : CompatibilityScan::Scan(script)) {
            found = true;
            result.out += QStringLiteral("%1: %2: %3\n").arg(file, LocationText(f.where), f.message).toUtf8();
        }
    }
    // An unreadable file outranks findings: one unreadable file plus warnings in another still
    // gives 2.
    result.exitCode = unreadable ? 2 : found ? 1 : 0;
    return result;
}
