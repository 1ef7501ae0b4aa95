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
    const bench::Pair p = bench::interleaved(
        15, ChildRuns::timed([&] { return ChildRuns::runChild(self, QStringLiteral("program")).wallMs; }, "start-up: a program"),
        ChildRuns::timed([&] { return ChildRuns::runChild(self, QStringLiteral("bare")).wallMs; }, "start-up: a bare"));
    std::printf("start-up to first paint (median of 15): program %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.2)\n",
                p.ms, p.baselineMs, p.ratio());
    bench::report("start-up to first paint", p, "bare window linked with QtWebEngine", "<=1.2");
    return 0;
}
