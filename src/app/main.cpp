#include <QApplication>

#include <cstdio>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "library/builtin/GenerateCommand.h"

int main(int argc, char *argv[])
{
    // Scripting entry: prints a built-in script as JSON and needs no display.
    if (argc > 1 && qstrcmp(argv[1], "--generate") == 0) {
        QCoreApplication core(argc, argv);
        const CommandResult result = RunGenerateCommand(core.arguments().mid(1));
        std::fwrite(result.out.constData(), 1, size_t(result.out.size()), stdout);
        std::fwrite(result.err.constData(), 1, size_t(result.err.size()), stderr);
        return result.exitCode;
    }

    Startup::PrepareProcess();
    QApplication app(argc, argv);
    Startup::PrepareApplication(app);
    const auto window = Startup::OpenMainWindow();
    return app.exec();
}
