// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/HandOffFile.h"

#include <QDir>

#include "platform/TextFile.h"

namespace HandOffFile {

QString Text(const ScriptFragments &script)
{
    return QStringLiteral("<!-- Do head -->\r\n") + script.head + QStringLiteral("\r\n<!-- Do body -->\r\n")
           + script.body;
}

QString PathIn(const QString &folder)
{
    return folder + QStringLiteral("~mod$30j.tmp");
}

bool EnsureFolder(const QString &folder)
{
    return QDir(folder).exists() || QDir().mkpath(folder);
}

bool Write(const QString &path, const ScriptFragments &script, QString *error)
{
    // The program's own temporary file: a link planted in its place is replaced, never followed.
    return WriteTextFile(path, Text(script), error, FileWriter::Links::Replace);
}

} // namespace HandOffFile
