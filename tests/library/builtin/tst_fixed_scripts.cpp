// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QTest>

#include "library/builtin/FixedScripts.h"

namespace {

// Fixed scripts use CRLF line ends throughout; kCrLf is both the separator and the terminator.
const QString kCrLf = QStringLiteral("\r\n");

// lines joins with CRLF and also ends with one, so lines({"a", "b"}) gives "a\r\nb\r\n". Every
// non-empty fragment must have this shape.
QString lines(const QStringList &l)
{
    return l.join(kCrLf) + kCrLf;
}

// These indexes are the scripts produced as fixed text with no parameters. The same set maps to
// TAB_Pusty in tst_catalogue.
const QList<int> kFixedIndexes = {6, 8, 13, 14, 15, 16, 17, 18, 19, 24, 26, 27, 28, 29, 32};

} // namespace

class TestFixedScripts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recognisesExactlyTheFixedIndexes();
    void everyScriptIsFramedAndStable();
    void exactFragments_data();
    void exactFragments();
    void mouseOverLettersLinkOneColourPerCharacter();
    void namesAndConstants_data();
    void namesAndConstants();
};

// The loop runs from -1 to 35, so both out-of-range neighbours are covered. IsFixedScript must be
// true exactly for the listed indexes and false for every other one.
void TestFixedScripts::recognisesExactlyTheFixedIndexes()
{
    for (int i = -1; i <= 35; ++i)
        QCOMPARE(IsFixedScript(i), kFixedIndexes.contains(i));
    // A parameterised index such as 5 gives an empty ScriptFragments rather than partial text.
    QCOMPARE(GenerateFixedScript(5), ScriptFragments{});
}

// Structural checks applied to each fixed script: a non-empty body, a head present or absent as
// expected, repeatable output, CRLF line ends and balanced HTML comments.
void TestFixedScripts::everyScriptIsFramedAndStable()
{
    for (int index : kFixedIndexes) {
        const ScriptFragments first = GenerateFixedScript(index);
        QVERIFY2(!first.body.isEmpty(), qPrintable(QString::number(index)));
        // Only 6 and 17 have an empty head; every other fixed script puts something in its head.
        QCOMPARE(first.head.isEmpty(), index == 6 || index == 17);
        // Generating the same index twice must give equal fragments, so the output cannot depend
        // on time, chance or earlier calls.
        QCOMPARE(GenerateFixedScript(index), first);
        for (const QString &fragment : {first.head, first.body}) {
            // An empty head is skipped, since it has no line end to check.
            if (fragment.isEmpty())
                continue;
            QVERIFY2(fragment.endsWith(kCrLf), qPrintable(QString::number(index)));
            // Any LF preceded by a character other than CR fails, which catches mixed line ends
            // inside a fragment.
            QVERIFY2(!fragment.contains(QRegularExpression(QStringLiteral("[^\r]\n"))),
                     qPrintable(QString::number(index)));
            // HTML comment openers and closers must be equal in number. Only the counts are
            // compared, not their order.
            QCOMPARE(fragment.count(QStringLiteral("<!--")), fragment.count(QStringLiteral("-->")));
        }
    }
}

// These rows compare whole fragments, so any change to these scripts fails, including spacing,
// letter case and blank lines.
void TestFixedScripts::exactFragments_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("head");
    QTest::addColumn<QString>("expected");

    // The expected colour list is built in the order the script writes it: five opening lines, ten
    // option lines, then five closing lines.
    QStringList colourList = {
        QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">"),
        QStringLiteral("<!--"),
        QStringLiteral("document.write(\"<CENTER>\");"),
        QStringLiteral("document.write(\"<FORM NAME=\\\"Kolory\\\">\");"),
        QStringLiteral("document.write(\"<select name=\\\"schemesel\\\" onChange=\\\"document.bgColor = "
                       "this.options[selectedIndex].value\\\">\");"),
    };
    // Each pair is an option value and its caption, in the order the options appear.
    const QList<std::pair<const char *, QString>> entries = {
        {"FFFFFF", QStringLiteral("Biały")},   {"0000FF", QStringLiteral("Granatowy")},
        {"A0A0A0", QStringLiteral("Szary")},   {"E9E900", QStringLiteral("Żółty")},
        {"A0A0FF", QStringLiteral("Fioletowy")}, {"C70000", QStringLiteral("Karmazynowy")},
        {"FFFFA0", QStringLiteral("Zielonożółty")}, {"F0F0FA", QStringLiteral("Srebrny")},
        {"FF00FF", QStringLiteral("Różowy")},  {"00FFFF", QStringLiteral("Niebieski")},
    };
    for (const auto &[value, text] : entries) {
        // colourList.size() is 5 only on the first pass of the loop, so only the first option gets
        // " selected". After that the list has grown.
        const QString selected = colourList.size() == 5 ? QStringLiteral(" selected") : QString();
        // In the C++ literal, \\\" becomes \" in the result: a quote escaped inside the JavaScript
        // string passed to document.write.
        colourList << QStringLiteral("document.write(\"<option value=\\\"%1\\\"%2>%3\");")
                          .arg(QLatin1String(value), selected, text);
    }
    colourList << QStringLiteral("document.write(\"</select>\");") << QStringLiteral("document.write(\"</FORM>\");")
               << QStringLiteral("document.write(\"</CENTER>\");") << QStringLiteral("// -->")
               << QStringLiteral("</SCRIPT>");
    QTest::newRow("colour list body") << 6 << false << lines(colourList);

    // The body of 14 is a single HTML line with no script tags; its handler function lives in the
    // head.
    QTest::newRow("browser exit body")
        << 14 << false
        << lines({QStringLiteral("Proszę <A HREF =\"\" onclick=\"clickclose()\">tutaj</a> nie klikać!<BR>")});
    // The head keeps its exact blank lines (the empty strings), the tab before Obiekt, and the
    // opener "<!-- " with a trailing space.
    QTest::newRow("simple calculator head")
        << 16 << true
        << lines({QStringLiteral("<SCRIPT LANGUAGE=\"JAVASCRIPT\">"), QStringLiteral("<!-- "), QString(),
                  QStringLiteral("function Oblicz(Obiekt) {"),
                  QStringLiteral("\tObiekt.Wynik.value = eval(Obiekt.expr.value)"), QStringLiteral("}"),
                  QString(), QStringLiteral("// -->"), QString(), QStringLiteral("</SCRIPT>")});
    // Here the closer is "//-->" with no space, unlike "// -->" in the colour list. Both spellings
    // must be kept.
    QTest::newRow("timed colours body")
        << 19 << false
        << lines({QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">"), QStringLiteral("<!--"),
                  QStringLiteral("setbackground();"), QStringLiteral("//-->"), QStringLiteral("</SCRIPT>")});
    QTest::newRow("current date body")
        << 24 << false
        << lines({QStringLiteral("<script language=\"javascript\">document.write(getdate(DDMMYY));</script>")});
    // These two rows pin the empty heads that everyScriptIsFramedAndStable allows only for 6 and
    // 17.
    QTest::newRow("colour list head") << 6 << true << QString();
    QTest::newRow("mouse-over colours head") << 17 << true << QString();
}

void TestFixedScripts::exactFragments()
{
    QFETCH(int, index);
    QFETCH(bool, head);
    QFETCH(QString, expected);
    const ScriptFragments f = GenerateFixedScript(index);
    QCOMPARE(head ? f.head : f.body, expected);
}

// Script 17's body is one link per character of the text, each with its own background colour,
// spaces included.
void TestFixedScripts::mouseOverLettersLinkOneColourPerCharacter()
{
    const QString text = QStringLiteral("Przesuń tutaj kursor");
    const QStringList colours = QStringLiteral(
        "silver lightslategray white azure lightgreen lightblue white lightslategray azure lightgreen "
        "lightblue white silver silver lightslategray azure lightgreen lightblue white lightslategray")
                                    .split(QLatin1Char(' '));
    // The 20 colours must match the 20 characters of the text, or the expected body below would be
    // built wrong.
    QCOMPARE(colours.size(), text.size());
    QString expected;
    for (qsizetype i = 0; i < text.size(); ++i)
        expected += QStringLiteral("<A HREF=\"\" \r\n        ONMOUSEOVER =\"document.bgColor='%1'\">%2</a>")
                        .arg(colours.at(i), text.at(i));
    QCOMPARE(GenerateFixedScript(17).body, expected + kCrLf);
}

void TestFixedScripts::namesAndConstants_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("head");
    QTest::addColumn<QString>("part");

    // row wraps newRow so each case fits on one line: a name, the script index, whether to search
    // the head, and the text that must occur.
    const auto row = [](const char *name, int index, bool head, const QString &part) {
        QTest::newRow(name) << index << head << part;
    };
    // These are substring checks on names, captions, timer periods and other constants, so a row
    // fails only when its own piece of text changes.
    row("flashing words", 8, true, QStringLiteral("stringm[4] = \"Animowany przycisk!\";"));
    row("flashing pause caption", 8, true, QStringLiteral("\"Kliknij mnie!\""));
    row("flashing period", 8, true, QStringLiteral("setTimeout(myblink, 200)"));
    // Button attributes for 8 appear with escaped quotes (\" in the script), while those for 13
    // further down use plain quotes.
    row("flashing button", 8, false, QStringLiteral("NAME=\\\"abutton\\\" VALUE=\\\" CZEKAJ \\\" SIZE=\\\"18\\\""));
    row("flashing disabled alert", 8, false, QStringLiteral("alert('button is disabled')"));
    // The CRLF on each side means the call stands on a line of its own.
    row("flashing start", 8, false, QStringLiteral("\r\nmyblink();\r\n"));
    // Items continued over several lines keep the two-space indent after each CRLF.
    row("remarks first", 13, true, QStringLiteral("\"Dziękuję!\",\r\n  \"Raz wystarczy!!\","));
    row("remarks last", 13, true, QStringLiteral("\"Poddaję się.\",\r\n  \"Ostatnie ostrzeżenie!\");"));
    row("remarks shouting", 13, true, QStringLiteral("\"PRZECIEŻ PROSIŁEM! CO Z TOBĄ?!\""));
    row("no typing here", 13, true, QStringLiteral("\"Proszę tutaj nie pisać!\""));
    row("push button", 13, false,
        QStringLiteral("NAME=\"pushme\" VALUE=\"Wciśnij mnie!\" onClick=\"compute(this.form)\""));
    row("leave me alone", 13, false, QStringLiteral("window.status='ZOSTAW MNIE W SPOKOJU!'; touched_frog();"));
    row("output field", 13, false, QStringLiteral("NAME=\"myoutxt\" VALUE=\" \" SIZE=\"40\""));
    row("warning line", 13, false,
        QStringLiteral("<P><BR><P>\r\nProszę nie wciskać tego przycisku więcej niż raz, albo...\r\n"));
    row("close warning", 14, true, QStringLiteral("alert(\"Wydawało mi się, że Cię ostrzegałem!\");\r\n  close();"));
    row("calculator display", 15, false, QStringLiteral("NAME=\"ekran\" VALUE=\"0\""));
    row("calculator colour", 15, false, QStringLiteral("BGCOLOR=\"#430086\""));
    row("calculator comma key", 15, false, QStringLiteral("VALUE=\",\" STYLE=\"width: 52px\" onClick=\"button(11,'.')\""));
    row("calculator title", 15, false, QStringLiteral("<FONT COLOR=\"#FFFFFF\"><B>Kalkulator</B></FONT>"));
    row("calculator entry", 15, true, QStringLiteral("function button(ktory, ktory2)"));
    row("expression button", 16, false,
        QStringLiteral("NAME=\"Licz\" VALUE=\"     Oblicz     \" onClick=\"Oblicz(this.form)\""));
    row("expression field", 16, false, QStringLiteral("Wyrażenie<BR><INPUT TYPE=\"text\" NAME=\"expr\" SIZE=\"20\">"));
    row("clock colours", 18, true, QStringLiteral("\"olive\", \"teal\", \"red\""));
    row("clock colour button", 18, false,
        QStringLiteral("<FORM>\r\n<INPUT TYPE=\"button\" VALUE=\"Kliknij aby zmienić kolor tła\" "
                       "onClick=\"randombackground()\">\r\n</form>\r\n"));
    row("timed colours", 19, true, QStringLiteral("\"#FFFFFF\", \"#FFCCCC\", \"#CCAFFF\", \"#A6BEFF\", \"#99FFFF\""));
    row("timed period", 19, true, QStringLiteral("setTimeout(setbackground, 5000);"));
    row("four-digit year", 24, true, QStringLiteral("now.getFullYear()"));
    row("date modes", 24, true, QStringLiteral("var DDMMYY = 0;\r\nvar MMDDYY = 1;"));
    row("orange button", 26, false, QStringLiteral("VALUE=\"Pomarańczowy\" onClick=\"changeBackground('#FF8000')\""));
    row("colour form", 26, false, QStringLiteral("<FORM NAME=\"background\" METHOD=\"post\">"));
    // The notice text runs straight into the script tag, with only one CRLF between them.
    row("status clock notice", 27, false,
        QStringLiteral("Ten skrypt operuje na pasku stanu przeglądarki, który jest niewidoczny w wewnętrznym "
                       "podglądzie. Użyj przeglądarki zewnętrznej!\r\n<SCRIPT"));
    row("status clock", 27, true, QStringLiteral("  window.status = clocktext();"));
    row("twelve-hour dial", 27, true, QStringLiteral("  timeValue += (hours >= 12) ? \" P.M.\" : \" A.M.\";"));
    row("status clock start", 27, false, QStringLiteral("\r\nstartclock();\r\n"));
    row("field clock", 28, true, QStringLiteral("document.clock.face.value = clocktext();"));
    row("field date", 28, true, QStringLiteral("(now.getMonth() + 1) + \" / \" + now.getDate() + \" / \" + now.getFullYear()"));
    row("field clock form", 28, false, QStringLiteral("<INPUT TYPE=\"text\" NAME=\"face\" SIZE=\"12\" VALUE=\"\">"));
    row("field clock start", 28, false, QStringLiteral("\r\nstartclock2();\r\n"));
    row("banner images", 29, true, QStringLiteral("\"Image1.gif\", \"Image2.gif\", \"Image3.gif\", \"Image4.gif\", \"Image5.gif\""));
    row("banner pick", 29, false, QStringLiteral("var los = Math.floor(Math.random() * imagesarr.length);"));
    row("css clock language", 32, true, QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript1.2\">"));
    // The offsets are compared literally, as one constructor call.
    row("css clock offsets", 32, true, QStringLiteral("new Array(0, 44, 117, 161, 234, 278)"));
    // Consecutive DIV lines must be separated by exactly one CRLF.
    row("css clock digits", 32, false,
        QStringLiteral("<DIV CLASS=\"clock\" ID=\"z02\">2</DIV>\r\n<DIV CLASS=\"clock\" ID=\"z10\">0</DIV>"));
    row("css clock colons", 32, false,
        QStringLiteral("<DIV CLASS=\"clock\" ID=\"z59\">9</DIV>\r\n<DIV CLASS=\"clock\" ID=\"z1\">:</DIV>\r\n"
                       "<DIV CLASS=\"clock\" ID=\"z2\">:</DIV>\r\n"));
}

void TestFixedScripts::namesAndConstants()
{
    QFETCH(int, index);
    QFETCH(bool, head);
    QFETCH(QString, part);
    const ScriptFragments f = GenerateFixedScript(index);
    // On failure, QVERIFY2 prints the text that was not found.
    QVERIFY2((head ? f.head : f.body).contains(part), qPrintable(part));
}

QTEST_GUILESS_MAIN(TestFixedScripts)
#include "tst_fixed_scripts.moc"
