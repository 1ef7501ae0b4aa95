// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the bench binary itself as a child in a fresh process, so that what happens once per
// process (start-up, the browser engine's first page) can be measured again and again.
#pragma once

#include "BenchRun.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>
#include <vector>

namespace ChildRuns {

// A private settings, data and runtime folder per run; the display the bench was given, else
// the offscreen platform.
inline QProcessEnvironment environment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return env;
}

struct Run {
    double wallMs = -1; // from the start of the process to its end
    double reportedMs = -1; // the number the child printed, if any
};

// Starts `program --child <role>` and waits for it; the child ends itself once measured.
inline Run runChild(const QString &program, const QString &role, const QStringList &extraEnv = {})
{
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment env = environment(home.path());
    for (const QString &pair : extraEnv)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    child.start(program, {QStringLiteral("--child"), role});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    Run run;
    run.wallMs = double(timer.nsecsElapsed()) / 1e6;
    bool ok = false;
    const double reported = QString::fromLatin1(child.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), -1).toDouble(&ok);
    if (ok)
        run.reportedMs = reported;
    return run;
}

// In a child: `then` runs as soon as the window has been exposed and has painted, before the
// program's own filter sees the event (the last filter installed runs first).
inline void afterFirstPaint(QWidget *window, std::function<void()> then)
{
    struct Watch : QObject {
        std::function<void()> then;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
                watched->removeEventFilter(this);
                watched->event(event); // paints and flushes
                then();
                return true;
            }
            return false;
        }
    };
    auto *watch = new Watch;
    watch->then = std::move(then);
    window->windowHandle()->installEventFilter(watch);
}

// Ends the child at once: what is measured is over, tearing down is not part of it.
[[noreturn]] inline void finish(double reportedMs = -1)
{
    if (reportedMs >= 0)
        std::printf("%.3f\n", reportedMs);
    std::fflush(stdout);
    _exit(0);
}

// One child's time as an interleaved round's result; a child that failed ends the bench.
inline std::function<double()> timed(std::function<double()> childMs, const char *what)
{
    return [childMs = std::move(childMs), what] {
        const double ms = childMs();
        if (ms < 0) {
            std::fprintf(stderr, "%s run failed\n", what);
            std::exit(1);
        }
        return ms;
    };
}

} // namespace ChildRuns
