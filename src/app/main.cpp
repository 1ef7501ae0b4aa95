#include <QApplication>
#include <QRandomGenerator>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "document/DocumentCommands.h"
#include "platform/AppInfo.h"

int main(int argc, char *argv[])
{
    // --help, --version, --generate and usage errors print and end without a display.
    const CommandLineRequest request = ParseCommandLine(argc, argv);
    if (request.kind != CommandLineRequest::Kind::OpenWindow) {
        QCoreApplication core(argc, argv);
        const CommandResult result = RunCommandLineRequest(request);
        std::fwrite(result.out.constData(), 1, size_t(result.out.size()), stdout);
        std::fwrite(result.err.constData(), 1, size_t(result.err.size()), stderr);
        return result.exitCode;
    }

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
    if (!request.file.isEmpty())
        window.document().openFile(request.file);
    return app.exec();
}
