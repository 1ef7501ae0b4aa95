// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowCaption.h"

#include <QFileInfo>

#include "platform/AppInfo.h"

QString WindowCaption(const QString &file, bool changed)
{
    if (file.isEmpty())
        return AppInfo::title;
    // Only the file-name part is shown, never the folder. Example: "C:/a/b.js", changed, gives the
    // title, " – ", then "b.js*".
    return QStringLiteral("%1 – %2%3").arg(AppInfo::title, QFileInfo(file).fileName(),
                                          changed ? QStringLiteral("*") : QString());
}
