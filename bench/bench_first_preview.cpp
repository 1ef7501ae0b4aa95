// SPDX-License-Identifier: GPL-3.0-or-later
// The first F11 of a 1 MB script in a fresh program, against a bare maximized window whose web
// view is made and loads the same page on the same key, both with the engine not yet started
// (the program starts it when the user shows the intent to preview). Each run is a fresh process (the
// first preview happens once per process); the two kinds alternate, median of 9 each.
#include "ChildProcessRuns.h"
#include "PreviewScript.h"
#include "ProgramChild.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "workbench/CommandTable.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "preview/PreviewPage.h"

namespace {

// Times from `start` to the loadFinished of the view `start` made or used, then ends the child
// with that time.
void timeLoad(QWidget *window, const std::function<void()> &start)
{
    auto *timer = new QElapsedTimer;
    QTimer::singleShot(60000, [] { _exit(3); });
    timer->start();
    start();
    auto *view = window->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
    if (!view)
        _exit(5);
    QObject::connect(view, &QWebEngineView::loadFinished, view, [timer](bool ok) {
        if (!ok)
            _exit(2);
        ChildRuns::finish(double(timer->nsecsElapsed()) / 1e6);
    });
}

// The baseline: a maximized window like the program's whose web view is made, with its engine,
// when the key comes, and loads the page. Both start cold.
int directChild(int argc, char **argv)
{
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    window.showMaximized();
    ChildRuns::afterFirstPaint(&window, [&window, layout] {
        QTimer::singleShot(300, &window, [&window, layout] {
            const QString path = PreviewPage::WriteFile(PreviewScript::script(1024 * 1024));
            if (path.isEmpty())
                _exit(4);
            timeLoad(&window, [&window, layout, path] {
                auto *view = new QWebEngineView(&window);
                view->setObjectName(QStringLiteral("WebBrowser1"));
                layout->addWidget(view);
                view->load(QUrl::fromLocalFile(path));
            });
        });
    });
    return app.exec();
}

int programChild(int argc, char **argv)
{
    return ChildRuns::runProgram(argc, argv, [](MainWindow &window) {
        MainWindow *w = &window;
        // The user presses F11 once the window is up and start-up's remaining work is done: a
        // moment after the first paint, with the script already in the panes (not timed).
        w->afterFirstPaint([w] {
            QTimer::singleShot(300, w, [w] {
                const ScriptFragments page = PreviewScript::script(1024 * 1024);
                w->panes().head()->setContractText(page.head);
                w->panes().body()->setContractText(page.body);
                QCoreApplication::processEvents();
                timeLoad(w, [w] { w->commands().action(QStringLiteral("Podgld1"))->trigger(); });
            });
        });
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
        return qstrcmp(argv[2], "direct") == 0 ? directChild(argc, argv) : programChild(argc, argv);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    // On a display with OpenGL the baseline window composes through it from its creation, as a
    // window built to hold a web view should; otherwise its own first load would pay for
    // re-creating it. Without a display (offscreen) there is no OpenGL to ask for.
    const bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const QStringList directEnv = display ? QStringList{QStringLiteral("QT_WIDGETS_RHI=1")} : QStringList{};
    ChildRuns::runChild(self, QStringLiteral("direct"), directEnv); // disk cache, not counted
    const bench::Pair p = bench::interleaved(
        9, ChildRuns::timed([&] { return ChildRuns::runChild(self, QStringLiteral("program")).reportedMs; }, "first preview: a program"),
        ChildRuns::timed([&] { return ChildRuns::runChild(self, QStringLiteral("direct"), directEnv).reportedMs; },
                         "first preview: a direct"));
    std::printf("first preview of a 1 MB script (median of 9 fresh processes): F11 %.1f ms, "
                "direct first load %.1f ms, ratio %.2f (goal <= 1.3)\n",
                p.ms, p.baselineMs, p.ratio());
    bench::report("first F11 of a 1 MB script, cold", p, "bare maximized view loading it on the key, cold", "<=1.3");
    return 0;
}
