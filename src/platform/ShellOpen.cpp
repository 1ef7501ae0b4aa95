// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShellOpen.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

class XdgOpener final : public ShellOpener
{
public:
    // Starts xdg-open without waiting for the program it opens. It returns 2 when xdg-open cannot
    // start within three seconds or ends by a crash. It returns 0 on exit code 0, or when xdg-open
    // is still running after three seconds. Otherwise it returns the exit code, kept within 1..31.
    int open(const QString &target) override
    {
        auto *process = new QProcess(QCoreApplication::instance());
        // The process deletes itself once it ends, also when open() has already returned because
        // it was still running.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        process->start(QStringLiteral("xdg-open"), {target});
        if (!process->waitForStarted(3000)) {
            process->deleteLater();
            return 2;
        }
        // Some desktops keep xdg-open running while the browser starts: wait a little, never long.
        if (!process->waitForFinished(3000))
            return 0;
        if (process->exitStatus() != QProcess::NormalExit)
            return 2;
        return process->exitCode() == 0 ? 0 : qBound(1, process->exitCode(), 31);
    }
};

XdgOpener g_xdg;
ShellOpener *g_installed = nullptr;

} // namespace

ShellOpener &ShellOpener::instance()
{
    return g_installed ? *g_installed : static_cast<ShellOpener &>(g_xdg);
}

void ShellOpener::install(ShellOpener *opener)
{
    g_installed = opener;
}
