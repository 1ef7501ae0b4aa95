// SPDX-License-Identifier: GPL-3.0-or-later
// The compatibility check over a long script, against the highlighting recognizer's own pass
// over the same lines (the least the check must do), and against half the script (a linear
// check takes twice as long for twice the text). Interleaved rounds, medians.
#include <QElapsedTimer>
#include <QTextStream>

#include "highlight/HtmlRecognizer.h"
#include "preview/CompatibilityScan.h"

#include <algorithm>
#include <vector>

namespace {

QString generateBody(int lines)
{
    // Script blocks, event handler attributes, strings and comments that name the same objects,
    // and plain paragraphs each take an equal share of the lines.
    static const char *const kinds[] = {
        "<SCRIPT LANGUAGE=\"JavaScript\">",
        "function step%1() { if (document.layers) return document.layers['b%1']; }",
        "  var s = \"document.all and window.status = %1 in a string\"; // status = %1",
        "  window.status = 'Krok %1';",
        "</SCRIPT>",
        "<A HREF=\"#\" onMouseOver=\"window.status='Link %1'; return true\">link %1</A>",
        "<!-- <BLINK>old %1</BLINK> -->",
        "<P>Zwykły tekst akapitu numer %1 z polskimi literami: zażółć gęślą jaźń.</P>",
    };
    QString text;
    for (int i = 0; i < lines; ++i) {
        const QString kind = QString::fromUtf8(kinds[i % 8]);
        // Kinds without a placeholder are appended as they are, since QString::arg warns when it
        // finds no %1.
        text += (kind.contains(QLatin1String("%1")) ? kind.arg(i) : kind) + QStringLiteral("\r\n");
    }
    return text;
}

// The baseline walks the text line by line and carries the recognizer's state across lines, as any
// per-line scan must. Splitting on '\n' leaves the '\r' in place, and the '\n' is put back. The
// summed region counts give the timing a result that is used.
qint64 recognizerPass(const QString &text)
{
    std::vector<HtmlRecognizer::Region> regions;
    HtmlRecognizer::State state = HtmlRecognizer::InitialState;
    qint64 sink = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        state = HtmlRecognizer::regionsOfLine((line + QLatin1Char('\n')).toUtf8(), state, regions);
        sink += qint64(regions.size());
    }
    return sink;
}

// With the seven rounds used here, this is the fourth value after sorting; there is no averaging
// of two middles.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template<typename F>
double timeMs(F &&work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main()
{
    // The head is empty, so only the body's lines are checked.
    const ScriptFragments full{QString(), generateBody(40000)};
    const ScriptFragments half{QString(), generateBody(20000)};
    std::vector<double> scan, base, halfScan;
    qint64 sink = 0;
    // Each round times the three in the same order: recognizer, full check, then half check.
    for (int round = 0; round < 7; ++round) {
        base.push_back(timeMs([&] { sink += recognizerPass(full.body); }));
        scan.push_back(timeMs([&] { sink += CompatibilityScan::Scan(full).size(); }));
        halfScan.push_back(timeMs([&] { sink += CompatibilityScan::Scan(half).size(); }));
    }
    const double s = median(scan), b = median(base), h = median(halfScan);
    QTextStream out(stdout);
    // Printing depends on `sink`, so the timed work has a result that is read.
    out << "compatibility check of 40000 lines: " << s << " ms, " << s / b << "x the recognizer's pass (" << b
        << " ms), " << s / h << "x the check of 20000 lines (" << h << " ms)" << (sink < 0 ? " " : "") << Qt::endl;
    // Same field layout as bench::report: row, ms, baseline, baseline ms, ratio, goal, with "-"
    // meaning no goal.
    out << "BENCH|compatibility check 40000 lines|" << s << "|recognizer pass 40000 lines|" << b << "|" << s / b
        << "|-" << Qt::endl;
    // A linear check gives a ratio near 2 for twice the text, and the goal written here is 2.4.
    out << "BENCH|compatibility check 40000 lines|" << s << "|compatibility check 20000 lines|" << h << "|" << s / h
        << "|2.4" << Qt::endl;
    return 0;
}
