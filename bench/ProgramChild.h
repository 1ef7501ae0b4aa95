// SPDX-License-Identifier: GPL-3.0-or-later
// The two processes the process benches compare, started in a child: the program as main()
// starts it, and a bare maximized window made as the main window is made.
#pragma once

#include <QApplication>
#include <QWidget>

#include <functional>

#include "app/BrowserHost.h"
#include "app/MainWindow.h"
#include "app/Startup.h"

namespace ChildRuns {

// `started` gets the window once it is made and shown, before the event loop runs.
inline int runProgram(int argc, char **argv, const std::function<void(MainWindow &)> &started = {})
{
    Startup::PrepareProcess();
    QApplication app(argc, argv);
    Startup::PrepareApplication(app);
    const auto window = Startup::OpenMainWindow();
    if (started)
        started(*window);
    return app.exec();
}

// `fill` puts what the baseline holds into the window before it is shown; `shown` gets it after.
inline int runMainLikeWindow(int argc, char **argv, const std::function<void(QWidget &)> &fill,
                             const std::function<void(QWidget &)> &shown)
{
    Startup::PrepareProcess();
    QApplication app(argc, argv);
    QWidget window;
    BrowserHost::PrepareWindow(&window);
    if (fill)
        fill(window);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    if (shown)
        shown(window);
    return app.exec();
}

} // namespace ChildRuns
