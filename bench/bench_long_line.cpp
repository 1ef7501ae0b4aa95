// SPDX-License-Identifier: GPL-3.0-or-later
// One 10 MB line in a pane, as a minified script or a page without line breaks gives: Ctrl+End
// onto its end and a key typed there, each until the window shows the result. The baseline is
// the pane's first paint of the same line (Scintilla lays a line out whole, so that is one
// layout of it): Ctrl+End and a key should cost about one layout each, not several.
#include <QApplication>
#include <QTest>
#include <QTextStream>

#include <cstdlib>
#include <memory>

#include "BenchRun.h"
#include "document/EditorPane.h"
#include "highlight/JScriptParser.h"

namespace {

QString longLine()
{
    const QString piece = QStringLiteral("<B>zażółć</B> gęślą jaźń, ");
    QString line;
    line.reserve(10 * 1024 * 1024 + piece.size());
    while (line.size() < 10 * 1024 * 1024)
        line += piece;
    return line;
}

struct Shown {
    JScriptParser parser;
    std::unique_ptr<EditorPane> pane = std::make_unique<EditorPane>();
    double firstPaintMs = 0;

    explicit Shown(const QString &text)
    {
        parser.attach(pane.get());
        pane->resize(900, 700);
        pane->setContractText(text);
        firstPaintMs = bench::timeMs([&] {
            pane->show();
            if (!QTest::qWaitForWindowExposed(pane.get()))
                qFatal("the pane did not show");
            pane->repaint();
        });
        pane->setFocus();
        QApplication::processEvents();
    }
    ~Shown() { parser.detach(pane.get()); }

    double keyAndPaint(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return bench::timeMs([&] {
            QTest::keyClick(pane.get(), Qt::Key(key), modifiers);
            pane->repaint();
            QApplication::processEvents();
        });
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString text = longLine();
    std::vector<double> firstPaint, ctrlEnd, key;
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    for (int round = 0; round < rounds; ++round) {
        Shown shown(text);
        firstPaint.push_back(shown.firstPaintMs);
        ctrlEnd.push_back(shown.keyAndPaint(Qt::Key_End, Qt::ControlModifier));
        key.push_back(shown.keyAndPaint(Qt::Key_X));
    }
    const double paint = bench::median(firstPaint);
    const bench::Pair end{bench::median(ctrlEnd), paint};
    const bench::Pair typed{bench::median(key), paint};
    QTextStream(stdout) << "10 MB line: first paint " << paint << " ms, Ctrl+End " << end.ms << " ms, a key at its end "
                        << typed.ms << " ms" << Qt::endl;
    bench::report("Ctrl+End onto a 10 MB single line", end, "first paint of that line (one layout)", "<= 1.2x");
    bench::report("a key at the end of a 10 MB single line", typed, "first paint of that line (one layout)", "<= 1.2x");
    return 0;
}
