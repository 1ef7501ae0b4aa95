// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "app/MainWindow.h"
#include "app/QtTranslations.h"
#include "app/SplashWindow.h"
#include "platform/AppInfo.h"
#include "platform/StopSignals.h"

namespace Startup {

void PrepareProcess()
{
    StopSignals::ignoreFileSizeLimitSignal();
    // The browser engine refuses to start as root unless its sandbox is off.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void PrepareApplication(QApplication &app)
{
    // glibc raises its mmap threshold to the size of every large block freed, up to 32 MB, and
    // keeps twice that free at the heap's top: after the first window-sized picture (6 MB when
    // maximized) every later block of start-up came from the heap and stayed there, scattered.
    // Until start-up has settled, large blocks are mapped apart and handed back when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    QApplication::setOrganizationName(AppInfo::organization);
    QApplication::setApplicationName(AppInfo::application);
    QApplication::setApplicationVersion(AppInfo::version);
    // No display name: dialogs carry their own captions only, the main window its title.
    QtTranslations::InstallPolish(app);
    std::srand(unsigned(std::time(nullptr)));
}

std::unique_ptr<MainWindow> OpenMainWindow()
{
    auto *splash = new SplashWindow;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->showNow();
    auto window = std::make_unique<MainWindow>();
    window->closeSplashAfterFirstPaint(splash);
    MainWindow *w = window.get();
    // Once start-up has settled, its freed pages go back to the system. From then on the copy of
    // the window's picture Qt makes for every flush through OpenGL (each caret blink, each key)
    // comes from the heap and stays there for the next one: mapped apart it cost a fresh 6 MB of
    // zeroed pages, about 2 ms, per flush.
    w->afterFirstPaint([w] {
        QTimer::singleShot(2000, w, [] {
            malloc_trim(0);
            mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
            mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
        });
    });
    window->show();
    return window;
}

void EndWithTheSession(MainWindow &window)
{
    auto *watcher = new StopSignals(&window);
    QObject::connect(watcher, &StopSignals::stopRequested, &window, &MainWindow::endFromOutside);
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager &) { window.keepUnsavedNow(); });
#endif
    // A quit the window did not start (the session manager's) ends it like a signal does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window, &MainWindow::endFromOutside);
}

} // namespace Startup
