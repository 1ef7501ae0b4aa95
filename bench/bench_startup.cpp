// Start-up to the main window's first paint, against a bare window of a program linked with the
// same libraries (the browser engine included). Each start is a fresh process; the two kinds
// alternate, and each side's median of 15 is compared.
#include "ChildProcessRuns.h"

#include <QApplication>
#include <QCoreApplication>

#include "app/MainWindow.h"
#include "app/Startup.h"

namespace {

int bareChild(int argc, char **argv)
{
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(730, 563);
    window.show();
    ChildRuns::afterFirstPaint(&window, [] { ChildRuns::finish(); });
    return app.exec();
}

int programChild(int argc, char **argv)
{
    Startup::PrepareProcess();
    QApplication app(argc, argv);
    Startup::PrepareApplication(app);
    const auto window = Startup::OpenMainWindow();
    ChildRuns::afterFirstPaint(window.get(), [] { ChildRuns::finish(); });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
        return qstrcmp(argv[2], "bare") == 0 ? bareChild(argc, argv) : programChild(argc, argv);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    // One start of each to fill the disk cache, not counted.
    ChildRuns::runChild(self, QStringLiteral("bare"));
    ChildRuns::runChild(self, QStringLiteral("program"));
    std::vector<double> bare, program;
    for (int round = 0; round < 15; ++round) {
        const bool bareFirst = round % 2 == 0;
        for (int i = 0; i < 2; ++i) {
            const bool isBare = (i == 0) == bareFirst;
            const double ms = ChildRuns::runChild(self, isBare ? QStringLiteral("bare") : QStringLiteral("program")).wallMs;
            if (ms < 0) {
                std::fprintf(stderr, "start-up: a %s start failed\n", isBare ? "bare" : "program");
                return 1;
            }
            (isBare ? bare : program).push_back(ms);
        }
    }
    const double ours = ChildRuns::median(program), base = ChildRuns::median(bare);
    std::printf("start-up to first paint (median of %zu): program %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.2)\n",
                program.size(), ours, base, ours / base);
    ChildRuns::printBench("start-up to first paint", ours, "bare window linked with QtWebEngine", base, "<=1.2");
    return 0;
}
