// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the main window's first paint, against a bare window of a program linked with the
// same libraries (the browser engine included). Each start is a fresh process; the two kinds
// alternate, and each side's median of 15 is compared. A second row compares against a bare
// window made like the main window (maximized, with the OpenGL surface the web view needs), to
// tell the program's own work from what such a window costs by itself.
#include "ChildProcessRuns.h"
#include "ProgramChild.h"

#include <QApplication>
#include <QCoreApplication>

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

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0) {
        if (qstrcmp(argv[2], "bare") == 0)
            return bareChild(argc, argv);
        const auto finishOnPaint = [](QWidget &window) {
            ChildRuns::afterFirstPaint(&window, [] { ChildRuns::finish(); });
        };
        if (qstrcmp(argv[2], "bare-like") == 0)
            return ChildRuns::runMainLikeWindow(argc, argv, {}, finishOnPaint);
        return ChildRuns::runProgram(argc, argv, finishOnPaint);
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const auto start = [&](const char *role) {
        return ChildRuns::timed([&self, role] { return ChildRuns::runChild(self, QLatin1String(role)).wallMs; },
                                role);
    };
    // One start of each to fill the disk cache, not counted.
    for (const char *role : {"bare", "bare-like", "program"})
        ChildRuns::runChild(self, QLatin1String(role));
    const bench::Pair p = bench::interleaved(15, start("program"), start("bare"));
    std::printf("start-up to first paint (median of 15): program %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.2)\n",
                p.ms, p.baselineMs, p.ratio());
    bench::report("start-up to first paint", p, "bare window linked with QtWebEngine", "<=1.2");
    const bench::Pair like = bench::interleaved(15, start("program"), start("bare-like"));
    bench::report("start-up to first paint, against a window like the main one", like,
                  "bare window, maximized, with the OpenGL surface");
    return 0;
}
