// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "document/DocumentCommands.h"

int main(int argc, char *argv[])
{
    // --help, --version, --generate, --check and usage errors print and end without a display.
    const CommandLineRequest request = ParseCommandLine(argc, argv);
    if (request.kind != CommandLineRequest::Kind::OpenWindow) {
        QCoreApplication core(argc, argv);
        const CommandResult result = RunCommandLineRequest(request);
        std::fwrite(result.out.constData(), 1, size_t(result.out.size()), stdout);
        std::fwrite(result.err.constData(), 1, size_t(result.err.size()), stderr);
        return result.exitCode;
    }

    Startup::PrepareProcess();
    QApplication app(argc, argv);
    Startup::PrepareApplication(app);
    const auto window = Startup::OpenMainWindow();
    Startup::EndWithTheSession(*window);
    // Opened once the window has painted, so that a message about the file shows above it.
    if (!request.file.isEmpty()) {
        MainWindow *w = window.get();
        w->afterFirstPaint([w, file = request.file] { w->document().openFile(file); });
    }
    return app.exec();
}
