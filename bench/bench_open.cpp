// Opening a 20 MB script file into both editor panes (read, split, hand each fragment to its
// pane), timed against a plain QFile::readAll of the same file and printed as a ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

#include "document/EditorPane.h"
#include "document/ScriptFile.h"

namespace {

constexpr qsizetype TargetSize = 20 * 1024 * 1024;

double bestMs(const std::function<void()> &run, int rounds = 3)
{
    double best = 1e12;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.js"));

    const QString line = QStringLiteral("  napis = \"Zażółć gęślą jaźń\"; licznik++; // komentarz\r\n");
    QString half;
    half.reserve(TargetSize / 2 + line.size());
    while (half.size() < TargetSize / 2)
        half += line;
    if (!WriteScriptFile(path, {half, half}))
        qFatal("cannot write the sample file");

    EditorPane head;
    EditorPane body;
    const double raw = bestMs([&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        volatile qsizetype n = f.readAll().size();
        (void)n;
    });
    const double open = bestMs([&] {
        ScriptFragments fragments;
        if (!ReadScriptFile(path, fragments))
            qFatal("cannot read the sample file");
        head.setContractText(fragments.head);
        body.setContractText(fragments.body);
    });
    out << "open 20 MB script into both panes: " << open << " ms, raw read " << raw
        << " ms, ratio " << open / std::max(raw, 0.001) << "\n";
    return 0;
}
