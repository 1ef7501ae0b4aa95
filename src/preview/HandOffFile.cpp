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
    return WriteTextFile(path, Text(script), error);
}

} // namespace HandOffFile
