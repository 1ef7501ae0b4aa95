// Key latency in a 15 MB pane: a letter typed at the end of the text and the window repainted,
// against the same at the start of the same pane. Both should cost about the same: nothing a
// key does may depend on how much text lies before the caret, also not while a screen reader
// follows the caret.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTextStream>

#include "BenchRun.h"
#include "document/EditorPane.h"
#include "highlight/JScriptParser.h"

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
    parser.detach(&pane);
    return 0;
}
