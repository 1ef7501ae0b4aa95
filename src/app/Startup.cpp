#include "app/Startup.h"

#include <QApplication>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "app/MainWindow.h"
#include "app/QtTranslations.h"
#include "app/SplashWindow.h"
#include "platform/AppInfo.h"

namespace Startup {

void PrepareProcess()
{
    // The browser engine refuses to start as root unless its sandbox is off.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void PrepareApplication(QApplication &app)
{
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
    window->show();
    return window;
}

} // namespace Startup
