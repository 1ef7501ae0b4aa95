// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleDump.h"
#include "highlight/HighlightStyle.h"
#include "highlight/SchemeKeywords.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace HighlightStyle;

namespace {

// The style of the `occurrence`-th appearance of `word` in the page.
int styleOf(const QByteArray &page, const QByteArray &word, int occurrence = 1)
{
    // Styles the whole page with the same line-to-line state passing the editor uses, so a word's
    // style can depend on every line above it.
    const QList<QByteArray> source = page.split('\n');
    const QList<std::vector<StyleRun>> lines = styleDocument(page);
    for (int i = 0; i < source.size(); ++i) {
        // Searching again from at + 1 also counts overlapping matches. Occurrences are counted
        // across lines in page order, so occurrence 3 may fall on a later line than occurrence 1.
        for (qsizetype at = source[i].indexOf(word); at >= 0; at = source[i].indexOf(word, at + 1)) {
            if (--occurrence > 0)
                continue;
            // Stays -1 when no run covers the match, and the final return gives -1 when the word
            // never reaches the requested occurrence.
            int style = -1;
            // The style comes from the run holding the word's first byte. A word that starts
            // inside one run but ends past it gets -2 instead.
            for (const StyleRun &r : lines[i]) {
                if (at >= r.start && at < r.start + r.length) {
                    style = r.style;
                    // A word split over two styles is reported as -2.
                    if (at + word.size() > r.start + r.length)
                        style = -2;
                }
            }
            return style;
        }
    }
    return -1;
}

QByteArray inScript(const char *language, const QByteArray &body)
{
    // The body sits on its own lines between the opening and closing tags, so the script state
    // must carry from the tag line into the body and back out.
    return QByteArray("<script language=\"") + language + "\">\n" + body + "\n</script>\n";
}

} // namespace

// Checks the recogniser through fixture dumps, single words, keyword lists, run coverage, saved
// states and byte regions.
class TestHtmlRecognizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixturePages_data();
    void fixturePages();
    void wordStyles_data();
    void wordStyles();
    void keywordLists_data();
    void keywordLists();
    void runsCoverEveryByte_data();
    void runsCoverEveryByte();
    void stateCarriesAcrossLines();
    void regionsOfEachByte_data();
    void regionsOfEachByte();
};

void TestHtmlRecognizer::fixturePages_data()
{
    QTest::addColumn<QString>("page");
    const QDir dir(QStringLiteral(FIXTURES_DIR));
    // Each *.html file in the fixtures folder becomes a row named after the file, in name order.
    for (const QString &name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

// Each fixture page has a checked-in dump of its styles beside it; run with
// NOTARION_REGENERATE=1 to rewrite the dumps after a deliberate change, then review the diff.
void TestHtmlRecognizer::fixturePages()
{
    QFETCH(QString, page);
    QFile in(page);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QString dump = dumpStyles(in.readAll());
    // Drops the four letters "html" and appends "styles", so page.html is compared with
    // page.styles in the same folder.
    const QString expectedPath = page.left(page.size() - 4) + QStringLiteral("styles");
    if (qEnvironmentVariableIsSet("NOTARION_REGENERATE")) {
        QFile out(expectedPath);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(dump.toUtf8());
        QFAIL("expected dump rewritten: review the difference, then run again without NOTARION_REGENERATE");
    }
    QFile expectedFile(expectedPath);
    QVERIFY2(expectedFile.open(QIODevice::ReadOnly), qPrintable(expectedPath));
    const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(QLatin1Char('\n'));
    const QStringList actual = dump.split(QLatin1Char('\n'));
    // Compares line by line first, so a failure names the first differing dump line. The count
    // check afterwards catches a dump that only grew or shrank.
    for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
        QVERIFY2(expected[i] == actual[i],
                 qPrintable(QStringLiteral("dump line %1: expected \"%2\", got \"%3\"")
                                .arg(i + 1).arg(expected[i], actual[i])));
    QCOMPARE(actual.size(), expected.size());
}

void TestHtmlRecognizer::wordStyles_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("style");

    // One line of markup feeds many rows. TABLE appears twice, so occurrence 2 is the closing tag.
    // WIDTH and &nbsp; are listed, while BgColor and &amp; are not and stay Default.
    const QByteArray markup = "<TABLE WIDTH=100 BgColor=\"red\"><td align=center>x &nbsp; &amp; y</td></TABLE>";
    QTest::newRow("upper-case tag name") << markup << QByteArray("TABLE") << 1 << int(Tag);
    QTest::newRow("closing tag name") << markup << QByteArray("TABLE") << 2 << int(Tag);
    QTest::newRow("listed attribute") << markup << QByteArray("WIDTH") << 1 << int(Attribute);
    QTest::newRow("unlisted attribute") << markup << QByteArray("BgColor") << 1 << int(Default);
    QTest::newRow("number value") << markup << QByteArray("100") << 1 << int(Number);
    QTest::newRow("listed entity") << markup << QByteArray("&nbsp;") << 1 << int(Entity);
    QTest::newRow("unlisted entity") << markup << QByteArray("&amp;") << 1 << int(Default);
    QTest::newRow("unknown tag name") << QByteArray("<blah>") << QByteArray("blah") << 1 << int(Default);
    QTest::newRow("less-than in text") << QByteArray("a < b") << QByteArray("<") << 1 << int(Default);
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE html>") << QByteArray("DOCTYPE") << 1 << int(Tag);
    // A tag inside <!-- --> stays comment, and the next row shows that text after --> returns to
    // Default.
    QTest::newRow("comment") << QByteArray("x <!-- <b> --> y") << QByteArray("<b>") << 1 << int(Comment);
    QTest::newRow("after comment") << QByteArray("x <!-- <b> --> y") << QByteArray("y") << 1 << int(Default);
    // A URL ends at a blank, so the following word is plain. A URL prefix glued to a preceding
    // letter is not treated as a URL.
    QTest::newRow("url in text") << QByteArray("see http://a.b/c now") << QByteArray("http://a.b/c") << 1 << int(Url);
    QTest::newRow("url ends at blank") << QByteArray("see http://a.b/c now") << QByteArray("now") << 1 << int(Default);
    QTest::newRow("url in value") << QByteArray("<a href=\"mailto:x@y.pl\">") << QByteArray("mailto:x@y.pl") << 1 << int(Url);
    QTest::newRow("url prefix inside word") << QByteArray("xhttp://a") << QByteArray("http") << 1 << int(Default);
    QTest::newRow("quoted script language") << QByteArray("<script language=\"JavaScript\">") << QByteArray("\"JavaScript\"") << 1 << int(AttributeValue);
    QTest::newRow("bare script language") << QByteArray("<script language=vbscript>") << QByteArray("vbscript") << 1 << int(AttributeValue);

    QTest::newRow("js keyword") << inScript("javascript", "var x = 1;") << QByteArray("var") << 1 << int(JsKeyword);
    QTest::newRow("js method") << inScript("javascript", "alert(x);") << QByteArray("alert") << 1 << int(JsMethod);
    QTest::newRow("js identifier") << inScript("javascript", "alert(xyz);") << QByteArray("xyz") << 1 << int(JsIdentifier);
    QTest::newRow("js number") << inScript("javascript", "x = 0x1F;") << QByteArray("0x1F") << 1 << int(JsNumber);
    QTest::newRow("js symbol") << inScript("javascript", "a >>>= b;") << QByteArray(">>>=") << 1 << int(JsSymbol);
    QTest::newRow("js full stop") << inScript("javascript", "document.write(1)") << QByteArray(".") << 1 << int(JsSymbol);
    // The escaped quote does not end the double-quoted string, so is" together with the real
    // closing quote lies in one string run.
    QTest::newRow("js string") << inScript("javascript", "s = \"it \\\" is\";") << QByteArray("is\"") << 1 << int(JsString);
    QTest::newRow("js single-quoted") << inScript("javascript", "s = 'var';") << QByteArray("var") << 1 << int(JsString);
    QTest::newRow("js line comment") << inScript("javascript", "x = 1; // var y") << QByteArray("var") << 1 << int(JsComment);
    // <!-- and a --> after leading blanks each make the rest of the line a script comment. In
    // x-->y, however, y stays an identifier.
    QTest::newRow("js html comment opener") << inScript("javascript", "<!-- hide var") << QByteArray("var") << 1 << int(JsComment);
    QTest::newRow("js html comment closer") << inScript("javascript", "  --> var") << QByteArray("var") << 1 << int(JsComment);
    QTest::newRow("js decrement then greater") << inScript("javascript", "x-->y") << QByteArray("y") << 1 << int(JsIdentifier);
    QTest::newRow("js block comment") << inScript("javascript", "/* var\nvar */ var") << QByteArray("var") << 2 << int(JsComment);
    QTest::newRow("js after block comment") << inScript("javascript", "/* var\nvar */ var") << QByteArray("var") << 3 << int(JsKeyword);
    // JavaScript words match case-sensitively. A perlscript language and a missing language both
    // fall back to JavaScript.
    QTest::newRow("js keyword is case-sensitive") << inScript("javascript", "Var x") << QByteArray("Var") << 1 << int(JsIdentifier);
    QTest::newRow("unknown language is JavaScript") << inScript("perlscript", "var x") << QByteArray("var") << 1 << int(JsKeyword);
    QTest::newRow("no language is JavaScript") << QByteArray("<script>\nvar x\n</script>") << QByteArray("var") << 1 << int(JsKeyword);
    // </script> ends the script even inside a string or a line comment: var after it is plain
    // text, and <b> after it is a tag.
    QTest::newRow("closing tag inside string") << inScript("javascript", "s = \"</script>\"; var") << QByteArray("var") << 1 << int(Default);
    QTest::newRow("closing tag in comment") << inScript("javascript", "// </script><b>") << QByteArray("<b>") << 1 << int(Tag);

    QTest::newRow("vb keyword") << inScript("vbscript", "Dim x") << QByteArray("Dim") << 1 << int(VbKeyword);
    QTest::newRow("vb function") << inScript("vbscript", "MsgBox x") << QByteArray("MsgBox") << 1 << int(VbFunction);
    // VBScript function names match in any case, unlike JavaScript keywords.
    QTest::newRow("vb function any case") << inScript("vbscript", "msgbox x") << QByteArray("msgbox") << 1 << int(VbFunction);
    QTest::newRow("vb method") << inScript("vbscript", "f.WriteLine x") << QByteArray("WriteLine") << 1 << int(VbMethod);
    QTest::newRow("vb identifier") << inScript("vbscript", "Dim total") << QByteArray("total") << 1 << int(VbIdentifier);
    QTest::newRow("vb apostrophe comment") << inScript("vbscript", "x = 1 ' Dim") << QByteArray("Dim") << 1 << int(VbComment);
    QTest::newRow("vb rem comment") << inScript("vbscript", "REM Dim x") << QByteArray("Dim") << 1 << int(VbComment);
    // REM starts a comment only as a whole word, so remark is an identifier.
    QTest::newRow("vb rem needs whole word") << inScript("vbscript", "remark = 1") << QByteArray("remark") << 1 << int(VbIdentifier);
    QTest::newRow("vb html comment") << inScript("vbscript", "<!-- Dim") << QByteArray("Dim") << 1 << int(VbComment);
    // A doubled quote stays inside the VBScript string, so Dim after it is still string text.
    QTest::newRow("vb string doubled quote") << inScript("vbscript", "s = \"a \"\" Dim\"") << QByteArray("Dim") << 1 << int(VbString);
    QTest::newRow("vb number") << inScript("vbscript", "x = 42") << QByteArray("42") << 1 << int(VbNumber);
    QTest::newRow("vb symbol") << inScript("vbscript", "x = a & b") << QByteArray("&") << 1 << int(VbSymbol);
    // A full stop is plain text in VBScript but a symbol in JavaScript.
    QTest::newRow("vb full stop is plain") << inScript("vbscript", "f.Close") << QByteArray(".") << 1 << int(Default);
    // The type attribute alone selects VBScript, and an upper-case tag with a mixed-case LANGUAGE
    // value does too.
    QTest::newRow("vb via type attribute") << QByteArray("<script type=\"text/vbscript\">\nDim x\n</script>") << QByteArray("Dim") << 1 << int(VbKeyword);
    QTest::newRow("vb language upper case") << QByteArray("<SCRIPT LANGUAGE=\"VBScript\">\nDim x\n</SCRIPT>") << QByteArray("Dim") << 1 << int(VbKeyword);

    // Three script blocks in turn, then a paragraph, then a one-line block. Each block's language
    // comes from its own tag. Counted in page order, var 1 is in the JavaScript block, var 2 in
    // the paragraph and var 3 in the last block.
    const QByteArray switching = inScript("vbscript", "Dim a") + inScript("javascript", "var bee") + inScript("vbscript", "Dim c")
        + QByteArray("<p>var Dim</p>\n") + QByteArray("<script language=\"javascript1.1\">var d</script>\n");
    QTest::newRow("first vb block") << switching << QByteArray("Dim") << 1 << int(VbKeyword);
    QTest::newRow("js block after vb") << switching << QByteArray("var") << 1 << int(JsKeyword);
    QTest::newRow("vb keyword text in js block") << switching << QByteArray("bee") << 1 << int(JsIdentifier);
    QTest::newRow("second vb block") << switching << QByteArray("Dim") << 2 << int(VbKeyword);
    QTest::newRow("markup after scripts") << switching << QByteArray("var") << 2 << int(Default);
    QTest::newRow("one-line javascript1.1 block") << switching << QByteArray("var") << 3 << int(JsKeyword);
}

void TestHtmlRecognizer::wordStyles()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, word);
    QFETCH(int, occurrence);
    QFETCH(int, style);
    QCOMPARE(styleOf(page, word, occurrence), style);
}

void TestHtmlRecognizer::keywordLists_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("style");

    // Words are matched whole against the lists as written: synchroniz is a JavaScript keyword but
    // synchronized is not, UTC is a method but utc is not, and DateAddFunction is a VBScript
    // function but DateAdd is not.
    QTest::newRow("synchroniz") << QByteArray("javascript") << QByteArray("synchroniz") << int(JsKeyword);
    QTest::newRow("synchronized") << QByteArray("javascript") << QByteArray("synchronized") << int(JsIdentifier);
    QTest::newRow("instanceof") << QByteArray("javascript") << QByteArray("instanceof") << int(JsKeyword);
    QTest::newRow("getTimezoneOffset") << QByteArray("javascript") << QByteArray("getTimezoneOffset") << int(JsMethod);
    QTest::newRow("UTC") << QByteArray("javascript") << QByteArray("UTC") << int(JsMethod);
    QTest::newRow("utc") << QByteArray("javascript") << QByteArray("utc") << int(JsIdentifier);
    QTest::newRow("writeln") << QByteArray("javascript") << QByteArray("writeln") << int(JsMethod);
    // Each language sees only its own lists: Dim is an identifier in JavaScript, and var is an
    // identifier in VBScript.
    QTest::newRow("Dim in js") << QByteArray("javascript") << QByteArray("Dim") << int(JsIdentifier);
    QTest::newRow("DateAddFunction") << QByteArray("vbscript") << QByteArray("DateAddFunction") << int(VbFunction);
    QTest::newRow("DateAdd") << QByteArray("vbscript") << QByteArray("DateAdd") << int(VbIdentifier);
    QTest::newRow("WriteBlankLines") << QByteArray("vbscript") << QByteArray("WriteBlankLines") << int(VbMethod);
    QTest::newRow("wend") << QByteArray("vbscript") << QByteArray("wend") << int(VbKeyword);
    QTest::newRow("ElseIf") << QByteArray("vbscript") << QByteArray("ElseIf") << int(VbKeyword);
    QTest::newRow("var in vb") << QByteArray("vbscript") << QByteArray("var") << int(VbIdentifier);
}

void TestHtmlRecognizer::keywordLists()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, word);
    QFETCH(int, style);
    // Places the word between x and y on the body line of a script block in the given language.
    QCOMPARE(styleOf(inScript(language.constData(), "x " + word + " y"), word), style);

    // The table sizes are checked on every row, so adding or removing an entry in the keyword
    // resource fails here.
    const SchemeKeywords &k = SchemeKeywords::instance();
    QCOMPARE(k.jsReserved.size(), 53);
    QCOMPARE(k.jsMethods.size(), 80);
    QCOMPARE(k.vbFunctions.size(), 89);
    QCOMPARE(k.vbMethods.size(), 46);
    QCOMPARE(k.vbKeywords.size(), 37);
    QCOMPARE(k.entities.size(), 38);
}

void TestHtmlRecognizer::runsCoverEveryByte_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<uint>("state");
    // The edge lines include an empty line, a bare line break, unterminated markup, multi-byte
    // UTF-8 text, and starting states other than 0, one of them with all bits set.
    QTest::newRow("empty") << QByteArray() << 0u;
    QTest::newRow("crlf only") << QByteArray("\r\n") << 0u;
    QTest::newRow("markup") << QByteArray("<a href=\"x\">&lt;b</a>\r\n") << 0u;
    QTest::newRow("unterminated tag") << QByteArray("<a href=\"x") << 0u;
    QTest::newRow("lone ampersand") << QByteArray("&") << 0u;
    QTest::newRow("lone less-than") << QByteArray("<") << 0u;
    QTest::newRow("script end at line end") << QByteArray("x</script") << 3u;
    QTest::newRow("utf-8 text") << QByteArray("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 <b>") << 0u;
    QTest::newRow("garbage state") << QByteArray("var x = '</script>") << 0xFFFFFFFFu;
}

// Whatever the input, the runs cover the line exactly once, in order.
void TestHtmlRecognizer::runsCoverEveryByte()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, state);
    std::vector<StyleRun> runs;
    HtmlRecognizer::styleLine(line, state, runs);
    // Each run must start where the previous one ended and be non-empty, and the lengths must add
    // up to the line size. An empty line must therefore give no runs.
    int at = 0;
    for (const StyleRun &r : runs) {
        QCOMPARE(r.start, at);
        QVERIFY(r.length > 0);
        at += r.length;
    }
    QCOMPARE(at, int(line.size()));
}

void TestHtmlRecognizer::stateCarriesAcrossLines()
{
    // Restarting from a line's saved state gives the same styles as styling from the top.
    const QByteArray page = "<p>\n<!-- a\nb -->\n<a href=\"x\ny\">\n<script language=vbscript>\nDim a\n</script>\n";
    const QList<QByteArray> lines = page.split('\n');
    // states[i] is the state before lines[i], so this list ends up one entry longer than the
    // lines.
    QList<HtmlRecognizer::State> states{HtmlRecognizer::InitialState};
    for (const QByteArray &line : lines) {
        std::vector<StyleRun> runs;
        states.append(HtmlRecognizer::styleLine(line, states.last(), runs));
    }
    const QList<std::vector<StyleRun>> whole = styleDocument(page);
    for (int i = 0; i < lines.size(); ++i) {
        std::vector<StyleRun> runs;
        // Restyles each line on its own from its saved state and compares the result with the
        // whole-page run. The failure message names the line index.
        HtmlRecognizer::styleLine(lines[i], states[i], runs);
        QVERIFY2(runs == whole[i], qPrintable(QString::number(i)));
    }
    // lines[1] opens the comment with "<!-- a", so the state before lines[2] differs from the
    // start. lines[2] closes it with "b -->", so the state before lines[3] equals the initial one.
    QVERIFY(states[2] != states[0]); // inside the comment
    QCOMPARE(states[3], states[0]);  // back to plain text
}

void TestHtmlRecognizer::regionsOfEachByte_data()
{
    // One letter per byte: t text, m markup, v attribute value, c HTML comment, s script code,
    // k script comment, q script string, b VBScript code.
    QTest::addColumn<QByteArray>("line");
    // Each letter of regions stands for one byte of line, so both columns must have the same
    // length.
    QTest::addColumn<QByteArray>("regions");
    QTest::newRow("text and a tag") << QByteArray("a<B>c") << QByteArray("tmmmt");
    // A quoted value includes its quotes ("x" is vvv), while a bare value covers just its letters.
    QTest::newRow("quoted and bare values") << QByteArray("<A HREF=\"x\" N=y>") << QByteArray("mmmmmmmmvvvmmmvm");
    QTest::newRow("HTML comment") << QByteArray("<!--x-->a") << QByteArray("cccccccct");
    QTest::newRow("script code, string, comment")
        << QByteArray("<SCRIPT>a='b'; // c") << QByteArray("mmmmmmmmssqqqsskkkk");
    QTest::newRow("closing script tag") << QByteArray("<SCRIPT>x</SCRIPT>t") << QByteArray("mmmmmmmmsmmmmmmmmmt");
    QTest::newRow("VBScript code and comment")
        << QByteArray("<SCRIPT LANGUAGE=VBScript>x 'c") << QByteArray("mmmmmmmmmmmmmmmmmvvvvvvvvmbbkk");
}

void TestHtmlRecognizer::regionsOfEachByte()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, regions);
    std::vector<HtmlRecognizer::Region> found;
    std::vector<StyleRun> runs;
    const HtmlRecognizer::State state = HtmlRecognizer::regionsOfLine(line, HtmlRecognizer::InitialState, found);
    // regionsOfLine must end in the same state as styleLine on the same line.
    QCOMPARE(state, HtmlRecognizer::styleLine(line, HtmlRecognizer::InitialState, runs));
    QByteArray letters;
    for (HtmlRecognizer::Region r : found)
        letters += "tmvcskqb"[int(r)];
    QCOMPARE(letters, regions);
}

QTEST_GUILESS_MAIN(TestHtmlRecognizer)
#include "tst_htmlrecognizer.moc"
