#include <QApplication>
#include <QRandomGenerator>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "platform/AppInfo.h"

int main(int argc, char *argv[])
{
    // The browser engine refuses to start as root unless its sandbox is off.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(AppInfo::organization);
    QApplication::setApplicationName(AppInfo::application);
    QApplication::setApplicationVersion(AppInfo::version);

    std::srand(unsigned(std::time(nullptr)));

    SplashWindow splash;
    splash.showNow();

    QApplication::setApplicationDisplayName(QString());
    QGuiApplication::setApplicationDisplayName(AppInfo::title);
    MainWindow window;
    window.show();
    QApplication::processEvents();
    splash.close();
    return app.exec();
}
