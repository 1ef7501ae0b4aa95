// SPDX-License-Identifier: GPL-3.0-or-later
// Styling speed of the HTML scheme, printed as ratios against baselines measured in the same run.
#include "BenchRun.h"
#include "highlight/HtmlRecognizer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#ifdef NOTARION_BENCH_UI
#include "highlight/HtmlLexer.h"
#include "highlight/JScriptParser.h"
#include "highlight/QsciHeaders.h"
// `slots` and `signals` are mapped to Qt's macros only while the QScintilla header is read, and
// they are undefined right after.
#define slots Q_SLOTS
#define signals Q_SIGNALS
#include <Qsci/qscilexerhtml.h>
#undef slots
#undef signals
#include <QApplication>
#endif

namespace {

// Fifteen lines that the page repeats: HTML with an entity and an address, a JavaScript block with
// comments, strings, numbers and operators, a VBScript block, and a table. Index 3, "function
// pokaz(n)", is the line the keystroke test types into.
const char *const Block[] = {
    "<P ALIGN=\"center\">Akapit z <B>tekstem</B>, &nbsp; i adresem http://example.net/strona.html</P>",
    "<SCRIPT LANGUAGE=\"JavaScript\">",
    "<!--",
    "function pokaz(n) { // licznik",
    "  if (n >= 10.5 && !koniec) { alert(\"Wartość: \" + Math.round(n)); }",
    "  /* komentarz */ document.write('<b>' + n + '</b>');",
    "}",
    "-->",
    "</SCRIPT>",
    "<SCRIPT LANGUAGE=\"VBScript\">",
    "Dim wynik, i ' zmienne",
    "For i = 1 To 5: wynik = wynik & CStr(i): Next",
    "MsgBox \"Wynik: \" & wynik",
    "</SCRIPT>",
    "<TABLE WIDTH=100 BORDER=0><TR><TD>komórka</TD></TR></TABLE>",
};
constexpr int BlockLines = int(std::size(Block));

// A page of at least `bytes` bytes: HTML text between many JavaScript and VBScript blocks.
QByteArray page(qsizetype bytes)
{
    QByteArray text;
    text.reserve(bytes + 256);
    // The loop stops only when the size is reached and a block is complete, so no script block is
    // left open at the end. If the size is reached after line i=20, lines go on through i=29 and
    // the loop stops at i=30.
    for (int i = 0; text.size() < bytes || i % BlockLines != 0; ++i) {
        text += Block[i % BlockLines];
        text += "\r\n";
    }
    return text;
}

// Best of a few runs, in milliseconds.
double best(const std::function<void()> &work, int runs = 5)
{
    // Each measurement keeps the fastest run, which is the one least disturbed by the machine.
    double fastest = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = qMin(fastest, double(timer.nsecsElapsed()) / 1e6);
    }
    return fastest;
}

} // namespace

int main(int argc, char **argv)
{
#ifdef NOTARION_BENCH_UI
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    const QByteArray text = page(10 * 1024 * 1024);
    const int lineCount = int(text.count('\n'));
    volatile qsizetype sink = 0;

    // The baseline only finds line ends with memchr, which is the least a per-line styler must do.
    // A last line without '\n' ends at the text's size.
    const double split = best([&] {
        qsizetype total = 0;
        for (qsizetype at = 0; at < text.size();) {
            const char *nl = static_cast<const char *>(std::memchr(text.constData() + at, '\n', size_t(text.size() - at)));
            const qsizetype next = nl ? (nl - text.constData()) + 1 : text.size();
            total += next - at;
            at = next;
        }
        sink = total;
    });
    // `runs` is reused for every line, and clear() keeps its capacity, so growing it is mostly not
    // timed.
    std::vector<StyleRun> runs;
    const double styled = best([&] {
        // The state passes from line to line, so a script block opened on one line is styled as
        // script on the next.
        HtmlRecognizer::State state = HtmlRecognizer::InitialState;
        qsizetype total = 0;
        for (qsizetype at = 0; at < text.size();) {
            const char *nl = static_cast<const char *>(std::memchr(text.constData() + at, '\n', size_t(text.size() - at)));
            const qsizetype next = nl ? (nl - text.constData()) + 1 : text.size();
            runs.clear();
            state = HtmlRecognizer::styleLine(QByteArrayView(text.constData() + at, next - at), state, runs);
            total += qsizetype(runs.size());
            at = next;
        }
        sink = total;
    });
    std::printf("recognizer, %d lines (%.1f MB): %.1f ms, line split %.1f ms, ratio %.1f\n", lineCount,
                double(text.size()) / 1e6, styled, split, styled / split);
    bench::report("highlight recognizer over a 10 MB page", {styled, split}, "line split");

#ifdef NOTARION_BENCH_UI
    JScriptParser parser;
    const QString content = QString::fromUtf8(text);
    // Each run styles a freshly filled editor from the top.
    const auto fullStyle = [&](const std::function<void(QsciScintilla &)> &setUp) {
        double fastest = 1e300;
        for (int run = 0; run < 3; ++run) {
            QsciScintilla editor;
            setUp(editor);
            editor.setText(content);
            QElapsedTimer timer;
            timer.start();
            editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0ul, long(-1));
            fastest = qMin(fastest, double(timer.nsecsElapsed()) / 1e6);
            // The parser is detached from each editor before that editor goes out of scope.
            parser.detach(&editor);
        }
        return fastest;
    };
    QsciLexerHTML html;
    const double oursMs = fullStyle([&](QsciScintilla &e) { parser.attach(&e); });
    // The same content is styled by the stock HTML lexer as the baseline.
    const double theirsMs = fullStyle([&](QsciScintilla &e) { e.setLexer(&html); });
    std::printf("editor full styling: ours %.1f ms, QsciLexerHTML %.1f ms, ratio %.2f (target <= 1.0)\n", oursMs,
                theirsMs, oursMs / theirsMs);
    bench::report("full styling of a 10 MB page in the editor", {oursMs, theirsMs}, "QsciLexerHTML", "<= 1x");

    // A letter typed into a function name ("function pokaz(n)", line 3 of a block) in the middle of
    // the page, in an editor styled to the end.
    const int typedLine = lineCount / 2 / BlockLines * BlockLines + 3;
    // Fills and fully styles the editor, then times only inserting "x" at column 12 of typedLine,
    // which is inside "pokaz". With 300000 lines, typedLine is 300000/2/15*15+3 = 150003.
    const auto typeOne = [&](QsciScintilla &editor) {
        editor.setText(content);
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0ul, long(-1));
        QElapsedTimer timer;
        timer.start();
        editor.insertAt(QStringLiteral("x"), typedLine, 12);
        return double(timer.nsecsElapsed()) / 1e6;
    };
    QsciScintilla theirs;
    theirs.setLexer(&html);
    const double theirInsertMs = typeOne(theirs);

    QsciScintilla ours;
    parser.attach(&ours);
    HtmlLexer *lexer = parser.lexerFor(&ours);
    const double insertMs = typeOne(ours);
    // The counter is reset after the insertion, so it counts only the lines restyled below.
    lexer->resetLinesStyled();
    QElapsedTimer timer;
    timer.start();
    // Colouring runs from the editor's end-styled position to the end of the document, and
    // linesStyled() then shows how far the edit's restyle reached.
    const long styledTo = ours.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    ours.SendScintilla(QsciScintillaBase::SCI_COLOURISE, ulong(styledTo), long(-1));
    std::printf("one keystroke mid-document (line %d of %d): %d lines restyled in %.3f ms; the insertion itself "
                "%.1f ms (%.1f ms in the QsciLexerHTML editor)\n",
                typedLine + 1, lineCount, lexer->linesStyled(), double(timer.nsecsElapsed()) / 1e6, insertMs,
                theirInsertMs);
#endif
    // Reading the volatile sink keeps the loops from being dropped. The sink holds a count, so the
    // exit status is 0.
    return sink < 0;
}
