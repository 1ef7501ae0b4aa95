// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/DesktopHtmlHandler.h"

#include <QProcess>

// A missing xdg-mime fails to start and gives false. Each wait is bounded, and a query still
// running after two seconds is killed. Only a normal exit with code 0 and non-blank output counts
// as a named handler.
bool HasDefaultHtmlHandler()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("text/html")});
    if (!query.waitForStarted(2000))
        return false;
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished(500);
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
           && !query.readAllStandardOutput().trimmed().isEmpty();
}
