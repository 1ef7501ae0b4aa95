// SPDX-License-Identifier: GPL-3.0-or-later
// Key latency in a 15 MB pane: a letter typed at the end of the text and the window repainted,
// against the same at the start of the same pane. Both should cost about the same: nothing a
// key does may depend on how much text lies before the caret, also not while a screen reader
// follows the caret (the fold levels and the brackets at the caret included), nor does a letter
// that opens the completion list. Then folding every block of the pane, against styling it
// alone: the fold levels come with the styling, so folding all should add little to it.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTextStream>

#include "BenchRun.h"
#include "document/EditorPane.h"
#include "highlight/Folding.h"
#include "highlight/JScriptParser.h"
#include "navigation/ReferenceCompletion.h"

namespace {

constexpr qsizetype TargetSize = 15 * 1024 * 1024;

QString page()
{
    const QString block = QStringLiteral(
        "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
        "function pokaż(n) { // licznik\r\n"
        "  if (n >= 10.5 && !koniec) { alert(\"Wartość: \" + Math.round(n)); }\r\n"
        "}\r\n"
        "</SCRIPT>\r\n"
        "<P ALIGN=\"center\">Akapit z <B>tekstem</B>: zażółć gęślą jaźń</P>\r\n");
    QString text;
    text.reserve(TargetSize + block.size());
    while (text.size() < TargetSize)
        text += block;
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    JScriptParser parser;
    EditorPane pane;
    parser.attach(&pane);
    pane.resize(900, 700);
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane))
        qFatal("the pane did not show");
    pane.setFocus();
    pane.setContractText(page());
    // As a screen reader would: the pane's accessible then reports each caret move as an offset.
    QAccessible::setActive(true);
    if (!QAccessible::queryAccessibleInterface(&pane))
        qFatal("the pane has no accessible");

    // Puts the caret at the start or the end and paints there first, untimed; then times one
    // letter and the repaint that shows it.
    const auto typeAt = [&](bool atEnd) {
        return [&pane, atEnd] {
            pane.SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                               atEnd ? pane.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) : 0L);
            pane.repaint();
            QApplication::processEvents();
            return bench::timeMs([&] {
                QTest::keyClick(&pane, Qt::Key_X);
                pane.repaint();
                QApplication::processEvents();
            });
        };
    };
    const bench::Pair p = bench::interleaved(15, typeAt(true), typeAt(false));
    QTextStream(stdout) << "key in a 15 MB pane: at the end " << p.ms << " ms, at the start " << p.baselineMs
                        << " ms, ratio " << p.ratio() << Qt::endl;
    bench::report("key latency at the end of a 15 MB pane", p, "key latency at its start", "<= 2x");

    // The third letter of a name in a script opens the completion list: at the end of the pane
    // it may cost no more than at its start (the place at the caret, the entries and the
    // script's own names must not grow with the text before the caret).
    ReferenceCompletion completion;
    completion.attach(&pane);
    const QByteArray typed = QByteArrayLiteral("do");
    constexpr int BlankLines = 60;
    const QByteArray tail = QByteArrayLiteral("<SCRIPT>\nvar n = ") + typed + QByteArray(BlankLines, '\n');
    pane.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, ulong(tail.size()), tail.constData());
    // Blank lines after it let its line be the first shown, as the start's is, so the list opens
    // below the caret in both places. The first line opens a script: the second starts with the
    // same two letters.
    const long secondLine = pane.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 1UL);
    pane.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, ulong(secondLine), typed.constData());
    const auto openListAt = [&](bool atEnd) {
        return [&pane, secondLine, typed, atEnd] {
            const long at = atEnd ? pane.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) - BlankLines
                                  : secondLine + typed.size();
            pane.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, at);
            pane.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                               pane.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, at) - 1);
            // An edit there first, untimed: the first key after a jump across 15 MB moves the
            // editor's buffer gap, whatever the key does.
            QTest::keyClick(&pane, Qt::Key_Backspace);
            QTest::keyClick(&pane, Qt::Key_O);
            pane.repaint();
            QApplication::processEvents();
            const double ms = bench::timeMs([&] {
                QTest::keyClick(&pane, Qt::Key_C);
                pane.repaint();
                QApplication::processEvents();
            });
            if (!pane.isListActive())
                qFatal("the completion list did not open");
            QTest::keyClick(&pane, Qt::Key_Escape);
            QTest::keyClick(&pane, Qt::Key_Backspace);
            return ms;
        };
    };
    const bench::Pair c = bench::interleaved(31, openListAt(true), openListAt(false));
    QTextStream(stdout) << "key opening the completion list in a 15 MB pane: at the end " << c.ms << " ms, at the start "
                        << c.baselineMs << " ms, ratio " << c.ratio() << Qt::endl;
    bench::report("key opening the completion list at the end of a 15 MB pane", c,
                  "the same at its start", "<= 2x");

    // A fresh text each round: the lexer keeps the states of what it styled.
    const QString text = page();
    const auto fresh = [&] {
        Folding::unfoldAll(&pane);
        pane.setContractText(text);
    };
    const bench::Pair f = bench::interleaved(
        5,
        [&] {
            fresh();
            return bench::timeMs([&] { Folding::foldAll(&pane); });
        },
        [&] {
            fresh();
            return bench::timeMs(
                [&] { pane.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L); });
        });
    QTextStream(stdout) << "fold all in a 15 MB pane: " << f.ms << " ms, styling it: " << f.baselineMs << " ms"
                        << Qt::endl;
    bench::report("fold all in a 15 MB pane", f, "styling the whole pane", "<= 1.5x");
    parser.detach(&pane);
    return 0;
}
