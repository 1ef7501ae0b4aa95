// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "library/builtin/Catalogue.h"
#include "library/builtin/GenerateBuiltin.h"

using namespace Qt::StringLiterals;

// Registers PageValues with the meta-type system, so QTest can carry it as a data column.
Q_DECLARE_METATYPE(PageValues)

namespace {

// Lines joined with CR LF after every line.
QString crlf(const QStringList &lines)
{
    // Every line ends with CR LF, the last one too; an empty list gives a lone "\r\n".
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

// The notice line expected at the start of the scroll body when it writes to the status line.
QString statusNotice()
{
    return u"Ten skrypt operuje na pasku stanu przeglądarki, który jest niewidoczny w wewnętrznym "
           u"podglądzie. Użyj przeglądarki zewnętrznej!"_s;
}

// Starts from the catalogue's defaults for the index and then overwrites the given keys. insert
// replaces an existing key, so passing an empty text clears that field, as the refusal rows need.
PageValues valuesOf(int index, const QHash<QString, QString> &texts = {}, const QHash<QString, bool> &checks = {})
{
    PageValues v = Catalogue::valuesFor(index);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        v.texts.insert(it.key(), it.value());
    for (auto it = checks.cbegin(); it != checks.cend(); ++it)
        v.checks.insert(it.key(), it.value());
    return v;
}

// Builds the fade page (index 4) with `steps` in Spin_Speed and colours as 0xRRGGBB; 0xFF0000 is
// written out as 255,0,0. Both chosen flags are set, since either one alone is refused.
PageValues withColours(quint32 start, quint32 end, int steps)
{
    PageValues v = valuesOf(4, {{u"Spin_Speed"_s, QString::number(steps)}});
    v.colors[u"Przycisk_Tlo_Kolor1"_s] = start;
    v.colors[u"Przycisk_Tlo_Kolor2"_s] = end;
    v.startColourChosen = v.endColourChosen = true;
    return v;
}

// Returns the fragments even on a refusal, when they are empty, and logs the message so a failing
// row shows why.
ScriptFragments generated(int index, const PageValues &values)
{
    const GenerateResult r = GenerateBuiltinFragments(index, values);
    if (!r.ok)
        qWarning() << "refused:" << r.message;
    return r.fragments;
}

} // namespace

class TestBuiltinGenerators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusals_data();
    void refusals();
    void exactFragments_data();
    void exactFragments();
    void valueLines_data();
    void valueLines();
    void everyScriptGeneratesRepeatably();
};

// Each row gives an index and page values that must be refused, with the caption and message
// expected.
void TestBuiltinGenerators::refusals_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<PageValues>("values");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");

    const QString choose = u"Proszę wybrać skrypt!"_s;
    const QString missing = u"Brak ustawień skryptu! Proszę zdefiniować ustawienia!"_s;
    PageValues noFirstDescription = valuesOf(0);
    noFirstDescription.links[0].description.clear();
    PageValues noRows = valuesOf(0);
    noRows.links.clear();
    PageValues onlyStart = withColours(0xFF0000, 0x0000FF, 50);
    onlyStart.endColourChosen = false;
    PageValues onlyEnd = withColours(0xFF0000, 0x0000FF, 50);
    onlyEnd.startColourChosen = false;

    // An index of -1 and one past the last entry (34) are both refused as "nothing chosen", whose
    // caption ends in '!', unlike the missing-settings refusals.
    QTest::newRow("nothing selected") << -1 << valuesOf(0) << u"Informacja!"_s << choose;
    QTest::newRow("index past the catalogue") << 35 << valuesOf(0) << u"Informacja!"_s << choose;
    // The jump list is refused when its first row has no description and also when it has no rows
    // at all.
    QTest::newRow("jump list, first description empty") << 0 << noFirstDescription << u"Informacja"_s << missing;
    QTest::newRow("jump list, no rows") << 0 << noRows << u"Informacja"_s << missing;
    QTest::newRow("scroll, both texts empty")
        << 1 << valuesOf(1, {{u"EDT_Scroll1"_s, {}}, {u"EDT_Scroll2"_s, {}}}, {{u"CHK_Scr1"_s, true}})
        << u"Informacja"_s << missing;
    // With CHK_Scr1 left at its catalogue default, text in EDT_Scroll1 alone is refused.
    QTest::newRow("scroll, field chosen, only the status text set")
        << 1 << valuesOf(1, {{u"EDT_Scroll1"_s, u"abc"_s}, {u"EDT_Scroll2"_s, {}}}) << u"Informacja"_s << missing;
    QTest::newRow("typewriter, empty text") << 2 << valuesOf(2, {{u"EDT_Drukarz"_s, {}}}) << u"Informacja"_s << missing;
    QTest::newRow("navigator, empty URL") << 3 << valuesOf(3, {{u"LST_URLe"_s, {}}}) << u"Informacja"_s << missing;
    // The fade needs both chosen flags; default values, or either flag alone, are refused.
    QTest::newRow("fade, no colour picked") << 4 << valuesOf(4) << u"Informacja"_s << missing;
    QTest::newRow("fade, only the start colour") << 4 << onlyStart << u"Informacja"_s << missing;
    QTest::newRow("fade, only the end colour") << 4 << onlyEnd << u"Informacja"_s << missing;
}

// Every refusal uses the information icon and returns empty fragments.
void TestBuiltinGenerators::refusals()
{
    QFETCH(int, index);
    QFETCH(PageValues, values);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    const GenerateResult r = GenerateBuiltinFragments(index, values);
    QVERIFY(!r.ok);
    QCOMPARE(r.icon, GenerateResult::Icon::Information);
    QCOMPARE(r.caption, caption);
    QCOMPARE(r.message, message);
    QCOMPARE(r.fragments, ScriptFragments());
}

// Fragments whose every line is fixed, compared whole.
void TestBuiltinGenerators::exactFragments_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<PageValues>("values");
    QTest::addColumn<bool>("head");
    QTest::addColumn<QString>("expected");

    PageValues oneLink = valuesOf(0, {{u"Edit_Lista_Opis"_s, u"Wybierz"_s}, {u"Edit_Lista_Przycisk"_s, u"Idź"_s}});
    // The description holds both quote kinds; only the apostrophe is escaped as \', because it
    // sits in a single-quoted write. The [url] text in the URL is copied as it stands.
    oneLink.links = {{u"[opcje] \"'"_s, u"http://a.example/?[url]"_s}};
    QTest::newRow("jump list, one row, values escaped for their string") << 0 << oneLink << false
        << crlf({u"<script language=\"JavaScript\">"_s, u"<!--"_s,
                 u"document.write('<form name=\"selecter\"><select name=\"select1\" size=\"1\">');"_s,
                 u"document.write('<option value=\"none\">Wybierz');"_s,
                 u"document.write('<option value=\"none\">--------');"_s,
                 u"document.write('<option value=\"http://a.example/?[url]\">[opcje] \"\\'');"_s,
                 u"document.write('</select>');"_s,
                 u"document.write('<INPUT TYPE=\"button\" VALUE=\"Idź\" onclick=\"go()\">');"_s,
                 u"document.write('</form>');"_s, u"//-->"_s, u"</script>"_s});

    PageValues emptyRows = valuesOf(0);
    // A blank row appended after the defaults still produces an option with an empty value.
    emptyRows.links.append({u""_s, u""_s});
    QTest::newRow("jump list keeps empty rows") << 0 << emptyRows << false
        << crlf({u"<script language=\"JavaScript\">"_s, u"<!--"_s,
                 u"document.write('<form name=\"selecter\"><select name=\"select1\" size=\"1\">');"_s,
                 u"document.write('<option value=\"none\">Wybierz stronę ...');"_s,
                 u"document.write('<option value=\"none\">--------');"_s,
                 u"document.write('<option value=\"https://notarion.velmora.example/\">Velmora Software');"_s,
                 u"document.write('<option value=\"https://pl.wikipedia.org/\">Polska Wikipedia');"_s,
                 u"document.write('<option value=\"\">');"_s,
                 u"document.write('</select>');"_s,
                 u"document.write('<INPUT TYPE=\"button\" VALUE=\"Skocz tam ...\" onclick=\"go()\">');"_s,
                 u"document.write('</form>');"_s, u"//-->"_s, u"</script>"_s});

    // The button captions and the URL go into escaped double-quoted strings; the caption "[url]"
    // stays literal.
    QTest::newRow("navigator") << 3
        << valuesOf(3, {{u"Przycisk1"_s, u"Wstecz"_s}, {u"Przycisk2"_s, u"[url]"_s}, {u"LST_URLe"_s, u"dom.html"_s}})
        << false
        << crlf({u"<SCRIPT LANGUAGE=\"JavaScript\">"_s, u"<!--"_s, u"document.write(\"<CENTER>\");"_s,
                 u"document.write(\"<FORM NAME=\\\"History\\\">\");document.write(\"<INPUT TYPE=\\\"BUTTON\\\" VALUE=\\\"Wstecz\\\" onClick=\\\"history.back()\\\">\");"_s,
                 u"document.write(\"<INPUT TYPE=\\\"BUTTON\\\" VALUE=\\\"[url]\\\" onClick=\\\"location='dom.html'\\\">\");"_s,
                 u"document.write(\"<INPUT TYPE=\\\"BUTTON\\\" VALUE=\\\">>\\\" onClick=\\\"history.forward()\\\">\");document.write(\"</FORM>\");"_s,
                 u"document.write(\"</CENTER>\");"_s, u"// -->"_s, u"</SCRIPT>"_s});
    QTest::newRow("navigator head is empty") << 3 << valuesOf(3) << true << QString();

    // CHK_Scr1 is set but its text is empty, so the text field form is built from EDT_Scroll2,
    // with SIZE taken from Spin_Scroll_Szer (44).
    QTest::newRow("scroll, status chosen but empty: text field with abc") << 1
        << valuesOf(1, {{u"EDT_Scroll1"_s, {}}, {u"EDT_Scroll2"_s, u"abc"_s}, {u"Spin_Scroll_Szer"_s, u"44"_s}},
                    {{u"CHK_Scr1"_s, true}, {u"CHK_SCR2"_s, false}})
        << false
        << crlf({u"<SCRIPT LANGUAGE=\"JavaScript\">"_s, u"<!--"_s,
                 u"document.write(\"<FORM NAME=\\\"marqueeform\\\">\");"_s,
                 u"document.write(\"<INPUT TYPE=\\\"TEXT\\\" NAME=\\\"marquee\\\" SIZE=\\\"44\\\">\");"_s,
                 u"document.write(\"</FORM>\");"_s, u"marquee();"_s, u"//-->"_s, u"</SCRIPT>"_s});
    // In status-line mode the notice line comes first, then a call to scroller().
    QTest::newRow("scroll, status line") << 1 << valuesOf(1, {{u"EDT_Scroll1"_s, u"x"_s}}, {{u"CHK_Scr1"_s, true}})
        << false
        << crlf({statusNotice(), u"<SCRIPT LANGUAGE=\"JavaScript\">"_s, u"<!--"_s, u"scroller();"_s, u"//-->"_s,
                 u"</SCRIPT>"_s});

    // %1 is the SIZE of the text field, filled in by each typewriter row below.
    const QStringList typewriterBody{u"<SCRIPT LANGUAGE=\"JavaScript\">"_s, u"<!--"_s,
                                     u"document.write(\"<FORM NAME=\\\"tickform\\\">\");"_s,
                                     u"document.write(\"<INPUT TYPE=\\\"TEXT\\\" NAME=\\\"tickfield\\\" SIZE=\\\"%1\\\">\");"_s,
                                     u"document.write(\"</FORM>\");"_s, u"textticker();"_s, u"//-->"_s,
                                     u"</SCRIPT>"_s};
    // With Check_Drukarz set, the width is the length of the text in QChars: "Żółwi" gives 5, not
    // its 8 UTF-8 bytes.
    QTest::newRow("typewriter, width from the text") << 2
        << valuesOf(2, {{u"EDT_Drukarz"_s, u"Żółwi"_s}, {u"Spin_Drukarz_Szer"_s, u"30"_s}}, {{u"Check_Drukarz"_s, true}})
        << false << crlf(typewriterBody).arg(5);
    // Without the check, the width comes from the spinner: 30.
    QTest::newRow("typewriter, width from the spinner") << 2
        << valuesOf(2, {{u"EDT_Drukarz"_s, u"Żółwi"_s}, {u"Spin_Drukarz_Szer"_s, u"30"_s}}) << false
        << crlf(typewriterBody).arg(30);

    // The fade body is fixed; the colours appear only in the head.
    QTest::newRow("fade body") << 4 << withColours(0xFF0000, 0x0000FF, 50) << false
        << crlf({u"<script language=\"JavaScript\">"_s, u"<!--"_s, u"fadein();"_s, u"/*fadeout();*/"_s, u"//-->"_s,
                 u"</script>"_s});

    // "&{lineText}" passes into the button value as it stands.
    QTest::newRow("smart button body") << 9 << valuesOf(9) << false
        << crlf({u"<SCRIPT LANGUAGE=\"JavaScript\">"_s, u"<!--"_s,
                 u"document.write(\"<FORM NAME=\\\"formDisplay\\\">\");"_s,
                 u"document.write(\"<INPUT TYPE=\\\"BUTTON\\\" NAME=\\\"buttonFace\\\" VALUE=\\\"&{lineText}\\\" SIZE=\\\"18\\\" onClick=\\\"GotoUrl(urlArr[lineNo])\\\">\");"_s,
                 u"document.write(\"</FORM>\");"_s, u"StartShow();"_s, u"//-->"_s, u"</SCRIPT>"_s});
    QTest::newRow("random quotes head is empty") << 12 << valuesOf(12) << true << QString();
}

// `head` chooses whether the head or the body fragment is compared whole.
void TestBuiltinGenerators::exactFragments()
{
    QFETCH(int, index);
    QFETCH(PageValues, values);
    QFETCH(bool, head);
    QFETCH(QString, expected);
    const ScriptFragments f = generated(index, values);
    QCOMPARE(head ? f.head : f.body, expected);
}

// The value lines, with the lines around them, found as one consecutive block.
void TestBuiltinGenerators::valueLines_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<PageValues>("values");
    QTest::addColumn<bool>("head");
    QTest::addColumn<QStringList>("block");

    // With no speed chosen the delay is 50, and the message's double quotes are escaped inside its
    // JavaScript string.
    QTest::newRow("scroll, no speed chosen: delay 50") << 1
        << valuesOf(1, {{u"EDT_Scroll1"_s, u"Hej \"ty\""_s}}, {{u"CHK_Scr1"_s, true}}) << true
        << QStringList{u"var POSITION = 100"_s, u""_s, u"var DELAY    = 50"_s, u"var MESSAGE  = \"Hej \\\"ty\\\"\""_s,
                       u"var scroll = new statusMessageObject()"_s};
    // Each speed caption maps to a delay: 90, 70, 50, 30 and 10 from slowest to fastest; each row
    // checks the delay line and the message line after it.
    const QList<std::pair<QString, int>> speeds{{u"bardzo powoli"_s, 90}, {u"powoli"_s, 70},
                                                {u"średnia szybkość"_s, 50}, {u"szybko"_s, 30},
                                                {u"bardzo szybko"_s, 10}};
    for (const auto &[speed, delay] : speeds) {
        QTest::addRow("scroll speed %s", qPrintable(speed)) << 1
            << valuesOf(1, {{u"EDT_Scroll1"_s, u"a"_s}, {u"LST_Scroll1_Speed"_s, speed}}, {{u"CHK_Scr1"_s, true}})
            << true << QStringList{u"var DELAY    = %1"_s.arg(delay), u"var MESSAGE  = \"a\""_s};
    }
    // The text field script places "abc" between fixed runs of spaces inside msg.
    QTest::newRow("scroll, text field head") << 1 << valuesOf(1, {{u"EDT_Scroll2"_s, u"abc"_s}}) << true
        << QStringList{u"function marquee() {"_s,
                       u"        var i,k,msg=\"                     abc             \";"_s};

    // Bracketed text typed by the user is written out as it stands, not treated as a token.
    QTest::newRow("typewriter head") << 2 << valuesOf(2, {{u"EDT_Drukarz"_s, u"[szerokosc]"_s}}) << true
        << QStringList{u"tl=new textlist"_s, u"("_s, u""_s, u"    \"[szerokosc]\""_s, u");"_s};

    // fade takes the start RGB, the end RGB and the step count: red to blue in 50 steps gives
    // 255,0,0,0,0,255,50, and fadeout swaps the two colours.
    QTest::newRow("fade red to blue in 50 steps") << 4 << withColours(0xFF0000, 0x0000FF, 50) << true
        << QStringList{u"}"_s, u""_s, u""_s, u"function fadein() {"_s, u"        fade(255,0,0,0,0,255,50);"_s, u"}"_s,
                       u""_s, u"function fadeout() {        fade(0,0,255,255,0,0,50);"_s, u"}"_s, u"//-->"_s,
                       u"</script>"_s};
    // 0x102030 splits into 16,32,48 and 0xC0C0C0 into 192 for each channel.
    QTest::newRow("fade, mixed channels") << 4 << withColours(0x102030, 0xC0C0C0, 2) << true
        << QStringList{u"        fade(16,32,48,192,192,192,2);"_s};

    // Rows are numbered from 1 up to lineMax = 2, and each lineArr line ends with 18 spaces.
    PageValues two = valuesOf(9);
    two.links = {{u"Pierwsza"_s, u"a.html"_s}, {u"Druga"_s, u"b.html"_s}};
    const QString pad(18, u' ');
    QTest::newRow("smart button, two rows") << 9 << two << true
        << QStringList{u"var lineMax = 2"_s, u"var lineArr = new Array(lineMax + 1);"_s,
                       u"var urlArr = new Array(lineMax + 1);"_s, u"lineArr[1] = \"Pierwsza\""_s + pad,
                       u"urlArr[1] = \"a.html\""_s, u"lineArr[2] = \"Druga\""_s + pad, u"urlArr[2] = \"b.html\""_s,
                       u"var lineText = lineArr[1]"_s};

    PageValues oneQuote = valuesOf(12);
    // One row sizes both arrays to 1, indexed from 0. The URL field fills quotes and the
    // description fills authors, with bracketed text kept literal.
    oneQuote.links = {{u"Autor [cytaty]"_s, u"Cytat [ile_elementow]"_s}};
    QTest::newRow("one quotation") << 12 << oneQuote << false
        << QStringList{u"quotes = new Array(1);"_s, u"authors = new Array(1);"_s, u""_s,
                       u"quotes[0] = \"Cytat [ile_elementow]\";"_s, u"authors[0] = \"Autor [cytaty]\";"_s};
    PageValues sixQuotes = valuesOf(12);
    // at(5) needs the catalogue's defaults to hold at least six quotations; the sixth goes to
    // index 5.
    QTest::newRow("six quotations") << 12 << sixQuotes << false
        << QStringList{u"quotes[5] = \"%1\";"_s.arg(sixQuotes.links.at(5).url),
                       u"authors[5] = \"%1\";"_s.arg(sixQuotes.links.at(5).description)};

    // The three default headlines are numbered from 1, with lineMax = 3.
    QTest::newRow("headliner defaults") << 34 << valuesOf(34) << false
        << QStringList{u"lineMax=3"_s, u"lines=new Array(lineMax)"_s,
                       u"lines[1]=new Line(\"Velmora Software prezentuje\", \"https://notarion.velmora.example/\", \"\", TypeWriter, 1000)"_s,
                       u"lines[2]=new Line(\"Quillet 98 - edytor DHTML\", \"https://notarion.velmora.example/quillet/\", \"\", Scroll, 1500)"_s,
                       u"lines[3]=new Line(\"Czy naprawdę potrzeba czegoś więcej?\", \"https://notarion.velmora.example/quillet/\", \"\", Expand, 3000)"_s};
    PageValues noHeadlines = valuesOf(34);
    noHeadlines.headlines.clear();
    // An empty list gives lineMax=0 and two blank lines where the rows would go.
    QTest::newRow("headliner, empty list") << 34 << noHeadlines << false
        << QStringList{u"// effect: Static, TypeWriter, Blink, Expand or Scroll; wait: milliseconds"_s,
                       u"lineMax=0"_s, u"lines=new Array(lineMax)"_s, u""_s, u""_s, u"var lineNo = 0"_s};
    PageValues noEffect = valuesOf(34);
    // The fields are text, URL, effect, the fourth field and wait. An empty effect leaves an empty
    // argument between commas, since the effect is written unquoted.
    noEffect.headlines = {{u"T"_s, u"u"_s, QString(), u"top"_s, u"10"_s}};
    QTest::newRow("headliner, effect left unchosen") << 34 << noEffect << false
        << QStringList{u"lines[1]=new Line(\"T\", \"u\", \"top\", , 10)"_s};
    // A title that is itself the token is inserted once and not expanded again.
    QTest::newRow("headliner title holding its own token") << 34
        << valuesOf(34, {{u"EDT_HeadL_Name"_s, u"<nazwa_skryptu>"_s}}) << false
        << QStringList{u"\twrite('name=\"buttonFace\" value=\"<nazwa_skryptu>\"')"_s};
    PageValues titleInRow = valuesOf(34, {{u"EDT_HeadL_Name"_s, u"Tytuł"_s}});
    // A row holding the token in any letter case is replaced by the title.
    titleInRow.headlines = {{u"<NAZWA_SKRYPTU>"_s, u"u"_s, u"Static"_s, u""_s, u"10"_s}};
    QTest::newRow("headliner title token found in a row, any case") << 34 << titleInRow << false
        << QStringList{u"lines[1]=new Line(\"Tytuł\", \"u\", \"\", Static, 10)"_s};
}

// The block is joined and ended with CR LF, so its lines must be consecutive. Its first line may
// match the end of a longer line, since nothing is required ahead of it.
void TestBuiltinGenerators::valueLines()
{
    QFETCH(int, index);
    QFETCH(PageValues, values);
    QFETCH(bool, head);
    QFETCH(QStringList, block);
    const ScriptFragments f = generated(index, values);
    const QString text = head ? f.head : f.body;
    const QString wanted = block.join(u"\r\n"_s) + u"\r\n"_s;
    // Prints the whole fragment when the block is missing, so the failure can be inspected.
    if (!text.contains(wanted))
        qWarning().noquote() << text;
    QVERIFY(text.contains(wanted));
}

// Every catalogue entry must generate and give the same fragments on a second call. Its only line
// breaks may be CR LF pairs, and its body may not be empty.
void TestBuiltinGenerators::everyScriptGeneratesRepeatably()
{
    for (int index = 0; index < Catalogue::count(); ++index) {
        // The fade entry gets both colours picked, since its defaults alone are refused.
        PageValues values = index == 4 ? withColours(0xFFFFFF, 0x000000, 20) : Catalogue::valuesFor(index);
        const GenerateResult first = GenerateBuiltinFragments(index, values);
        QVERIFY2(first.ok, qPrintable(QString::number(index)));
        QCOMPARE(GenerateBuiltinFragments(index, values).fragments, first.fragments);
        for (const QString &fragment : {first.fragments.head, first.fragments.body}) {
            QString bare = fragment;
            // After every CR LF pair is removed, any lone CR or LF left means a line ended some
            // other way.
            bare.remove(u"\r\n"_s);
            QVERIFY2(!bare.contains(u'\n') && !bare.contains(u'\r'), qPrintable(QString::number(index)));
        }
        QVERIFY2(!first.fragments.body.isEmpty(), qPrintable(QString::number(index)));
    }
    // The headliner's head must be a single style block that defines .stHeadliner.
    const QString headlinerHead = GenerateBuiltinFragments(34, Catalogue::valuesFor(34)).fragments.head;
    QVERIFY(headlinerHead.startsWith(u"<style"_s));
    QVERIFY(headlinerHead.endsWith(u"</style>"_s));
    QVERIFY(headlinerHead.contains(u".stHeadliner"_s));
}

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestBuiltinGenerators)
#include "tst_builtin_generators.moc"
