// SPDX-License-Identifier: GPL-3.0-or-later
// Preview speed of a 1 MB script: the F11 path (refusal test, prev.html written by the program's
// own page code, the "Podgląd" pane navigated) against loading the same file straight into a
// bare web view, both timed to loadFinished in the same run.
#include "BenchRun.h"
#include "PreviewScript.h"
#include "document/ScriptFragments.h"
#include "preview/PreviewPage.h"
#include "preview/PreviewPane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs `start` and waits for the view's next loadFinished; milliseconds, or -1 on failure.
double timedLoad(QWebEngineView *view, const std::function<void()> &start)
{
    QEventLoop loop;
    bool ok = false;
    const auto done = QObject::connect(view, &QWebEngineView::loadFinished, &loop, [&](bool success) {
        ok = success;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    start();
    loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(done);
    return ok ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    // prev.html goes to a folder of its own, never over a running program's page.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    QWidget window;
    window.resize(900, 700);
    PreviewPane *pane = PreviewPane::create(&window);
    if (!pane) {
        std::printf("preview: the browser engine is not installed, nothing measured\n");
        return 0;
    }
    QWebEngineView direct;
    direct.resize(900, 700);
    window.show();
    direct.show();

    const ScriptFragments page = PreviewScript::script(1024 * 1024);
    QString error;
    const QString path = PreviewPage::WriteFile(page, &error);
    if (path.isEmpty()) {
        std::fprintf(stderr, "preview: %s\n", qPrintable(error));
        return 1;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    std::vector<double> writeMs;
    const auto preview = [&] {
        QElapsedTimer timer;
        timer.start();
        if (PreviewPage::RefusesInternalPane(page, false) || PreviewPage::WriteFile(page).isEmpty())
            return;
        writeMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        pane->navigate(path, QFileInfo(path).absolutePath());
    };
    const auto straight = [&] { direct.load(url); };

    // The first load of each view starts the engine's processes: shown, but kept out of the ratio.
    const double firstPreview = timedLoad(pane->view(), preview);
    const double firstDirect = timedLoad(&direct, straight);
    if (firstPreview < 0 || firstDirect < 0) {
        std::fprintf(stderr, "preview: the page did not load\n");
        return 1;
    }
    std::printf("first load of each view (engine start-up): F11 path %.1f ms, direct load %.1f ms\n", firstPreview,
                firstDirect);
    // Alternating runs, the median of each: the machine is shared and single loads vary a lot.
    writeMs.clear();
    std::vector<double> previewMs, directMs;
    for (int run = 0; run < 9; ++run) {
        previewMs.push_back(timedLoad(pane->view(), preview));
        directMs.push_back(timedLoad(&direct, straight));
    }
    if (std::count(previewMs.begin(), previewMs.end(), -1.0) || std::count(directMs.begin(), directMs.end(), -1.0)) {
        std::fprintf(stderr, "preview: a load failed or timed out\n");
        return 1;
    }
    const double ours = bench::median(previewMs), plain = bench::median(directMs);
    std::printf("preview of a %.2f MB page (median of %zu): F11 path %.1f ms (writing prev.html %.1f ms), "
                "direct load %.1f ms, ratio %.2f (target: loaded within 1000 ms)\n",
                double(QFileInfo(path).size()) / 1e6, previewMs.size(), ours, bench::median(writeMs), plain, ours / plain);
    bench::report("preview of a 1 MB script (F11 path, after the first)", {ours, plain}, "direct load into a web view",
                  "loaded within 1000 ms");
    return 0;
}
