// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/JScriptParser.h"
#include "highlight/PairHighlight.h"
#include "highlight/QsciHeaders.h"

#include <QtTest>

namespace {

// The text with what is highlighted marked: "[" "]" round a bracket and its partner, "!" round
// a bracket without one, "{" "}" round the tags of one element.
QString rendered(QsciScintilla &editor)
{
    // Indicator positions are byte offsets in UTF-8, so the walk runs over the UTF-8 bytes, not
    // over QChars.
    const QByteArray text = editor.text().toUtf8();
    // Each indicator is paired with the marks it draws around its runs.
    const struct {
        int indicator;
        const char *open;
        const char *close;
    } kinds[] = {{PairHighlight::MatchIndicator, "[", "]"},
                 {PairHighlight::UnmatchedIndicator, "!", "!"},
                 {PairHighlight::TagIndicator, "{", "}"}};
    QByteArray out;
    // i runs up to and including text.size(), so a run that ends on the last byte still gets its
    // closing mark.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        for (const auto &k : kinds) {
            // A position outside the text counts as off, so runs that touch either end still open
            // and close.
            const auto on = [&](qsizetype at) {
                return at >= 0 && at < text.size()
                       && editor.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, ulong(k.indicator), long(at)) != 0;
            };
            // At each boundary a kind's closing mark comes before its opening mark. For "f(a)"
            // with the match indicator on bytes 1 and 3: [ at 1, ] at 2, [ at 3, ] at 4, giving
            // "f[(]a[)]".
            if (on(i - 1) && !on(i))
                out += k.close;
            if (on(i) && !on(i - 1))
                out += k.open;
        }
        if (i < text.size())
            out += text[i];
    }
    return QString::fromUtf8(out);
}

} // namespace

// The bracket at the caret and its partner, and the tags of the element at the caret, are
// highlighted as the caret moves.
class TestPairHighlight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds the text with '|' marking the caret, and the expected rendering once the
    // highlights have settled.
    void pairsAtTheCaret_data()
    {
        QTest::addColumn<QString>("text"); // "|" is the caret
        QTest::addColumn<QString>("shown");
        QTest::newRow("bracket after the caret") << "f|(a)" << "f[(]a[)]";
        QTest::newRow("bracket before the caret") << "f(a)|" << "f[(]a[)]";
        QTest::newRow("nested, the inner pair") << "x = [1, (2)|]" << "x = [1, [(]2[)]]";
        QTest::newRow("square brackets") << "a|[b[c]]" << "a[[]b[c][]]";
        QTest::newRow("no partner: red") << "f(|a" << "f!(!a";
        QTest::newRow("a bracket in a string is no partner")
            << "<SCRIPT>f(|\"(\")</SCRIPT>" << "<SCRIPT>f[(]\"(\"[)]</SCRIPT>";
        QTest::newRow("braces over lines") << "<SCRIPT>\n{|\n x\n}\n</SCRIPT>" << "<SCRIPT>\n[{]\n x\n[}]\n</SCRIPT>";
        QTest::newRow("VBScript parentheses")
            << "<SCRIPT LANGUAGE=vbscript>\nMsgBox(|\"a\")\n</SCRIPT>" << "<SCRIPT LANGUAGE=vbscript>\nMsgBox[(]\"a\"[)]\n</SCRIPT>";
        QTest::newRow("a long line stored in pieces")
            << QStringLiteral("(|") + QString(6000, QLatin1Char('a')) + QStringLiteral(")")
            << QStringLiteral("[(]") + QString(6000, QLatin1Char('a')) + QStringLiteral("[)]");
        QTest::newRow("opening tag, nested element of the same name")
            << "<DIV><D|IV>a</DIV></DIV>" << "<DIV>{<DIV}>a{</DIV}></DIV>";
        QTest::newRow("caret in a closing tag") << "<B>x</B|>" << "{<B}>x{</B}>";
        QTest::newRow("caret just after a tag") << "<B ALIGN=x>|y</B>" << "{<B} ALIGN=x>y{</B}>";
        QTest::newRow("a tag in a comment is no partner") << "<!-- <B> -->|<B>x</B>" << "<!-- <B> -->{<B}>x{</B}>";
        QTest::newRow("elements with no closing tag") << "<B|R><B>" << "<BR><B>";
        QTest::newRow("an unclosed element shows nothing") << "<D|IV>x" << "<DIV>x";
        QTest::newRow("caret between tags") << "<B>x|y</B>" << "<B>xy</B>";
        QTest::newRow("tags over lines")
            << "<TABLE>\n<TR><TD>a</TD></TR>\n</TAB|LE>" << "{<TABLE}>\n<TR><TD>a</TD></TR>\n{</TABLE}>";
    }
    // Each row is set into a shown editor with the caret placed where '|' was. The test waits for
    // the highlights, then moves the caret away and waits for them to clear.
    void pairsAtTheCaret()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        JScriptParser parser;
        QsciScintilla editor;
        parser.attach(&editor);
        editor.resize(500, 300);
        editor.show();
        // The editor is shown and exposed before any text is set.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const qsizetype caret = text.indexOf(QLatin1Char('|'));
        editor.setText(QString(text).remove(QLatin1Char('|')));
        // SCI_GOTOPOS takes a byte position, so the caret is the UTF-8 length of the text before
        // '|'. For "f|(a)" that is 1.
        editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, ulong(QStringView(text).left(caret).toUtf8().size()));
        // QTRY_COMPARE keeps processing events and retrying until the rendering matches or the
        // timeout ends.
        QTRY_COMPARE(rendered(editor), shown);

        // Moving away clears it.
        editor.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        // A new line holding "z" at the end puts the caret next to no bracket or tag.
        editor.SendScintilla(QsciScintillaBase::SCI_NEWLINE);
        editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "z");
        // Once the caret has moved, no marks may remain: only the plain text followed by "\nz".
        QTRY_COMPARE(rendered(editor), QString(text).remove(QLatin1Char('|')) + QStringLiteral("\nz"));
    }
};

// QTEST_MAIN supplies the QApplication that the shown editor needs.
QTEST_MAIN(TestPairHighlight)
#include "tst_pairhighlight.moc"
