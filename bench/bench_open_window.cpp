// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a 20 MB script end to end in a fresh program: from the open dialog's answer to the
// maximized window painted with the file in its panes, against a bare maximized QScintilla
// window reading the same text as ready UTF-8 and painting it. Both files are UTF-8; the program
// still detects the encoding, splits the fragments and styles what it shows. Fresh processes
// (what a first open pays, once per process), interleaved, median of 9. A second row adds the
// main thread's processor time in the 2 s after the paint (work the open left for later); a
// third sets the program against the bare window given the OpenGL surface the main window has
// for its web view, through which every paint of it is flushed.
#include "ChildProcessRuns.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <Qsci/qsciscintilla.h>
#include <ctime>

#include "app/BrowserHost.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/ScriptFile.h"
#include "platform/DialogService.h"
#include "platform/TextCodec.h"
#include "workbench/CommandTable.h"

namespace {

constexpr qsizetype TargetSize = 20 * 1024 * 1024;

QString half()
{
    const QString line = QStringLiteral("  napis = \"Zażółć gęślą jaźń\"; licznik++; // komentarz\r\n");
    QString text;
    text.reserve(TargetSize / 2 + line.size());
    while (text.size() < TargetSize / 2)
        text += line;
    return text;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// What both children do once their window is up: `open` runs, the window is painted, the
// printed figures are the wall time to that paint and the main thread's processor time until
// 2 s later.
void timeOpen(QWidget *window, std::function<void(QElapsedTimer &)> open)
{
    QTimer::singleShot(120000, [] { _exit(3); });
    QTimer::singleShot(500, window, [window, open = std::move(open)] {
        QElapsedTimer wall;
        const double cpuBefore = threadCpuMs();
        open(wall);
        const double openedMs = double(wall.nsecsElapsed()) / 1e6;
        // The window paints what the open changed, as it would for a user.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const double paintedMs = double(wall.nsecsElapsed()) / 1e6;
        QTimer::singleShot(2000, window, [openedMs, paintedMs, cpuBefore] {
            std::printf("%.3f %.3f %.3f\n", paintedMs, threadCpuMs() - cpuBefore, openedMs);
            std::fflush(stdout);
            _exit(0);
        });
    });
}

// `like the main window`: with the OpenGL surface the main window has for its web view, so that
// it flushes the same way.
int bareChild(int argc, char **argv, const QString &path, bool likeTheMainWindow)
{
    if (likeTheMainWindow)
        QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QMainWindow window;
    if (likeTheMainWindow)
        BrowserHost::PrepareWindow(&window);
    auto *editor = new QsciScintilla(&window);
    editor->setUtf8(true);
    window.setCentralWidget(editor);
    window.showMaximized();
    ChildRuns::afterFirstPaint(&window, [&window, editor, path] {
        timeOpen(&window, [editor, path](QElapsedTimer &wall) {
            wall.start();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                _exit(4);
            const QByteArray bytes = f.readAll();
            editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0ul);
            editor->SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.constData());
        });
    });
    return app.exec();
}

int programChild(int argc, char **argv, const QString &path)
{
    Startup::PrepareProcess();
    QApplication app(argc, argv);
    Startup::PrepareApplication(app);
    const auto window = Startup::OpenMainWindow();
    MainWindow *w = window.get();
    // The open dialog answers at once and the timer starts as it does; any other box is a fault.
    struct AnsweringDialogs : DialogService {
        QString path;
        QElapsedTimer *wall = nullptr;
        void showNotice(Icon, const QString &, const QString &text) override { fail(text); }
        Answer confirm(const QString &, const QString &text) override { fail(text); }
        std::optional<QString> promptName(const QString &, const QString &text, const QString &) override { fail(text); }
        std::optional<QString> openFile(const FileRequest &) override
        {
            wall->start();
            return path;
        }
        std::optional<QString> saveFile(const FileRequest &r) override { fail(r.title); }
        std::optional<QColor> chooseColor(const QColor &) override { fail({}); }
        [[noreturn]] static void fail(const QString &text)
        {
            std::fprintf(stderr, "open 20 MB: the program asked \"%s\"\n", qPrintable(text));
            _exit(6);
        }
    };
    static AnsweringDialogs dialogs;
    dialogs.path = path;
    DialogService::install(&dialogs);
    w->afterFirstPaint([w] {
        timeOpen(w, [w](QElapsedTimer &wall) {
            dialogs.wall = &wall;
            w->commands().action(QStringLiteral("MMNU_F_Open"))->trigger();
            if (w->panes().body()->lines() < 1000)
                _exit(5);
        });
    });
    return app.exec();
}

struct Figures {
    double paintedMs = -1;
    double cpuMs = -1;
    double openedMs = -1; // the text in the panes, not yet painted
};

Figures runChild(const QString &self, const QString &role, const QString &path)
{
    QTemporaryDir home;
    QProcess child;
    child.setProcessEnvironment(ChildRuns::environment(home.path()));
    child.start(self, {QStringLiteral("--child"), role, path});
    if (!child.waitForFinished(150000) || child.exitCode() != 0) {
        std::fprintf(stderr, "open 20 MB: a %s run failed (%d)\n", qPrintable(role), child.exitCode());
        std::exit(1);
    }
    const QStringList f = QString::fromLatin1(child.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), -1)
                              .split(QLatin1Char(' '));
    return f.size() == 3 ? Figures{f[0].toDouble(), f[1].toDouble(), f[2].toDouble()} : Figures{};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 3 && qstrcmp(argv[1], "--child") == 0) {
        const QString path = QString::fromLocal8Bit(argv[3]);
        if (qstrcmp(argv[2], "program") == 0)
            return programChild(argc, argv, path);
        return bareChild(argc, argv, path, qstrcmp(argv[2], "bare-gl") == 0);
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("big.js"));
    const QString ready = dir.filePath(QStringLiteral("ready.txt"));
    const QString text = half();
    const std::optional<QByteArray> scriptBytes =
        TextCodec::encodeAs(BuildScriptFileText(text, text), TextCodec::Encoding::Utf8);
    QFile s(script), r(ready);
    if (!scriptBytes || !s.open(QIODevice::WriteOnly) || s.write(*scriptBytes) != scriptBytes->size()
        || !r.open(QIODevice::WriteOnly) || r.write(QString(text + text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8()) < 0)
        qFatal("cannot write the sample files");
    s.close();
    r.close();

    std::vector<double> programPaint, barePaint, programCpu, bareCpu, programOpened, bareOpened, glPaint;
    runChild(self, QStringLiteral("bare"), ready); // page cache, not counted
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 9;
    for (int round = 0; round < rounds; ++round) {
        // The three kinds take turns in an order that changes every round.
        for (int i = 0; i < 3; ++i) {
            const int kind = (i + round) % 3;
            if (kind == 2) {
                glPaint.push_back(runChild(self, QStringLiteral("bare-gl"), ready).paintedMs);
                continue;
            }
            const bool program = kind == 0;
            const Figures f = program ? runChild(self, QStringLiteral("program"), script)
                                      : runChild(self, QStringLiteral("bare"), ready);
            (program ? programPaint : barePaint).push_back(f.paintedMs);
            (program ? programCpu : bareCpu).push_back(f.cpuMs);
            (program ? programOpened : bareOpened).push_back(f.openedMs);
        }
    }
    const bench::Pair painted{bench::median(programPaint), bench::median(barePaint)};
    const bench::Pair cpu{bench::median(programCpu), bench::median(bareCpu)};
    std::printf("open 20 MB end to end (median of %d fresh processes): painted after %.0f ms against %.0f ms (%.2f); "
                "main-thread CPU to 2 s later %.0f ms against %.0f ms (%.2f); goal <= 1.3; of which in the panes before "
                "the paint %.0f ms against %.0f ms\n",
                rounds, painted.ms, painted.baselineMs, painted.ratio(), cpu.ms, cpu.baselineMs, cpu.ratio(),
                bench::median(programOpened), bench::median(bareOpened));
    bench::report("open 20 MB end to end, dialog's answer to the painted window", painted,
                  "bare maximized QScintilla loading ready UTF-8", "<=1.3");
    bench::report("the same, main-thread CPU until 2 s after the paint", cpu, "the same bare window", "<=1.3");
    bench::report("open 20 MB end to end, against a window like the main one", {painted.ms, bench::median(glPaint)},
                  "the same bare window with the main window's OpenGL surface", "-");
    return 0;
}
