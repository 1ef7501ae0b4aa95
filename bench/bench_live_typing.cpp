// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into a 1 MB script with the live preview on, against the same with it off: in each
// round a pause lets the live page start loading the script again, and the keys typed right
// then are timed, each with its repaint. Typing must not wait for the page, which loads in the
// engine's own process: keys per second should be about the same.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QWebEngineView>

#include "BenchRun.h"
#include "PreviewScript.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "preview/LivePreview.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewWiring.h"
#include "workbench/CommandTable.h"

namespace {

constexpr int Keys = 40;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and pages of its own, never the user's.
    QTemporaryDir home;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, QFile::encodeName(home.path() + QLatin1Char('/') + QLatin1String(name)));
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    Startup::PrepareProcess();
    QApplication app(argc, argv);
    Startup::PrepareApplication(app);
    if (!PreviewPane::engineInstalled()) {
        std::printf("live typing: the browser engine is not installed, nothing measured\n");
        return 0;
    }
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window did not show");
    QTest::qWait(500); // past the first paint and what follows it

    const ScriptFragments script = PreviewScript::script(1024 * 1024);
    window.panes().head()->setContractText(script.head);
    EditorPane *body = window.panes().body();
    body->setContractText(script.body);
    body->setFocus();
    body->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);

    LivePreview *live = LivePreviewOf(window);
    QAction *liveSwitch = window.commands().action(QStringLiteral("MMNU_V_Zywo"));
    bool pageLoading = false;
    const auto setLive = [&](bool on) {
        if (live->isOn() == on)
            return;
        liveSwitch->trigger();
        if (!on)
            return;
        QWebEngineView *view = live->pane()->view();
        // A load that replaces one still going on starts no new one: the flag spans both.
        QObject::connect(view, &QWebEngineView::loadStarted, [&] { pageLoading = true; });
        QObject::connect(view, &QWebEngineView::loadFinished, [&] { pageLoading = false; });
        if (!QSignalSpy(view, &QWebEngineView::loadFinished).wait(30000))
            qFatal("the live page did not load");
        body->setFocus();
    };
    const auto key = [&] {
        QTest::keyClick(body, Qt::Key_X);
        body->repaint();
        QApplication::processEvents();
    };
    // One key, the pause after it (the live page starts loading the script again), then the
    // timed keys; the same pause with the live preview off.
    int loading = 0;
    const auto typeAfterPause = [&](bool on) {
        return [&, on] {
            setLive(on);
            key();
            QTest::qWait(LivePreview::PauseMs + 50);
            loading += on && pageLoading;
            return bench::timeMs([&] {
                for (int i = 0; i < Keys; ++i)
                    key();
            });
        };
    };
    const bench::Pair p = bench::interleaved(15, typeAfterPause(true), typeAfterPause(false));
    QTextStream(stdout) << "typing in a 1 MB script while its live page loads: " << Keys * 1000 / p.ms
                        << " keys/s, with the live preview off: " << Keys * 1000 / p.baselineMs
                        << " keys/s, time ratio " << p.ratio() << " (the page was loading in " << loading
                        << " of 15 rounds)" << Qt::endl;
    bench::report("40 keys in a 1 MB script, live page loading", p, "the same, live preview off", "<= 1.2x");
    setLive(false);
    window.panes().head()->setUnchanged();
    body->setUnchanged();
    return 0;
}
