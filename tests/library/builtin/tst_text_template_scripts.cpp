// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QTest>

#include "library/builtin/Catalogue.h"
#include "library/builtin/TextTemplateScripts.h"

namespace {

// Line end used throughout the generated fragments; every LF in a fragment must follow a CR.
const QString kCrLf = QStringLiteral("\r\n");

// Joins with CR LF and adds a trailing CR LF, so an expected body ends with a line break like most
// generated bodies. Example: {"a","b"} gives "a\r\nb\r\n".
QString lines(const QStringList &l)
{
    return l.join(kCrLf) + kCrLf;
}

using Texts = QHash<QString, QString>;

// Sets only the texts of a PageValues, so any control not listed is simply absent from the page.
PageValues page(const Texts &texts)
{
    PageValues v;
    v.texts = texts;
    return v;
}

// Every control a text-template script reads, each with a text of its own.
PageValues everyControl()
{
    // Every text differs from the others, so the occurrence counts below can tell which control
    // produced which piece of output.
    return page({{QStringLiteral("EDT_AnimTekst"), QStringLiteral("Tekst animacji")},
                 {QStringLiteral("EDT_Przed5"), QStringLiteral("pierwszy")},
                 {QStringLiteral("EDT_PRzed8"), QStringLiteral("drugi")},
                 {QStringLiteral("EDT_Przed12"), QStringLiteral("trzeci")},
                 {QStringLiteral("EDT_Przed18"), QStringLiteral("czwarty")},
                 {QStringLiteral("EDT_Po18"), QStringLiteral("piąty")},
                 {QStringLiteral("EDT_Poniedzialek"), QStringLiteral("pon")},
                 {QStringLiteral("EDT_Wtorek"), QStringLiteral("wt")},
                 {QStringLiteral("EDT_Sroda"), QStringLiteral("śr")},
                 {QStringLiteral("EDT_Czwartek"), QStringLiteral("czw")},
                 {QStringLiteral("EDT_Piatek"), QStringLiteral("pt")},
                 {QStringLiteral("EDT_Weekend"), QStringLiteral("Hurra! Weekend!")},
                 {QStringLiteral("Date_Month"), QStringLiteral("January")},
                 {QStringLiteral("UP_Day"), QStringLiteral("1")},
                 {QStringLiteral("Up_Year"), QStringLiteral("2000")}});
}

} // namespace

// Lets PageValues be used as a QTest column type and fetched with QFETCH.
Q_DECLARE_METATYPE(PageValues)

namespace {

// The twelve indexes that IsTextTemplateScript must accept; every other index is rejected.
const QList<int> kTextIndexes = {5, 7, 10, 11, 20, 21, 22, 23, 25, 30, 31, 33};

} // namespace

class TestTextTemplateScripts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recognisesExactlyTheTextIndexes();
    void everyTokenIsFilledAndOutputIsStable();
    void exactBodies_data();
    void exactBodies();
    void tokenLines_data();
    void tokenLines();
    void occurrences_data();
    void occurrences();
    void catalogueDefaults_data();
    void catalogueDefaults();
};

void TestTextTemplateScripts::recognisesExactlyTheTextIndexes()
{
    // The range runs from a negative index up past the highest entry, so it also covers the gaps
    // between listed indexes, such as 6 between 5 and 7.
    for (int i = -1; i <= 35; ++i)
        QCOMPARE(IsTextTemplateScript(i), kTextIndexes.contains(i));
    // An index outside the list yields a default ScriptFragments, with empty head and body, even
    // when every control has a text.
    QCOMPARE(GenerateTextTemplateScript(6, everyControl()), ScriptFragments{});
}

void TestTextTemplateScripts::everyTokenIsFilledAndOutputIsStable()
{
    // Every bracket token a template may hold. After generation, none of them may remain in either
    // fragment.
    const QRegularExpression token(QStringLiteral(
        "\\[(anim_tekst_male|anim_tekst_duze|dlugosc|animowany_tekst|przed_5|przed_8|przed_12|przed_18|"
        "po_18|tekst_wiadomosci|start_btn|slow_btn|fast_btn|pause_btn|tekst|info|przycisk|poniedzialek|"
        "wtorek|sroda|czwartek|piatek|weekend|e_mail|pytanie|tekst1|tekst2|tekst3|data_urodzin|"
        "zdarzenie)\\]"));
    // Indexes whose script also has a head fragment. For all other text indexes the head must be
    // empty.
    const QList<int> withHead = {5, 7, 11, 20, 30, 31};
    for (int index : kTextIndexes) {
        const ScriptFragments f = GenerateTextTemplateScript(index, everyControl());
        const QString name = QString::number(index);
        QVERIFY2(!f.body.isEmpty(), qPrintable(name));
        QCOMPARE(f.head.isEmpty(), !withHead.contains(index));
        // A second call with the same values must give an equal result, so the output depends only
        // on index and values.
        QCOMPARE(GenerateTextTemplateScript(index, everyControl()), f);
        // The time-of-day body alone ends with its closing tag and no line end.
        QCOMPARE(f.body.endsWith(kCrLf), index != 10);
        // A head, when present, always ends with a line break.
        QVERIFY(f.head.isEmpty() || f.head.endsWith(kCrLf));
        for (const QString &fragment : {f.head, f.body}) {
            QVERIFY2(!fragment.contains(token), qPrintable(name + QLatin1Char(' ') + fragment));
            // Any LF not preceded by CR fails, so fragments use CR LF line ends only.
            QVERIFY2(!fragment.contains(QRegularExpression(QStringLiteral("[^\r]\n"))), qPrintable(name));
        }
    }
}

// Each row gives the complete body expected for one script index and its page texts.
void TestTextTemplateScripts::exactBodies_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<PageValues>("values");
    QTest::addColumn<QString>("expected");

    // The four button labels come from EDT_PRzed8, EDT_Przed12, EDT_Przed18 and EDT_Po18, in that
    // order. The message control is unused here, so the first input keeps no value.
    QTest::newRow("controlled scroll")
        << 11
        << page({{QStringLiteral("EDT_PRzed8"), QStringLiteral("Start")},
                 {QStringLiteral("EDT_Przed12"), QStringLiteral("Wolniej")},
                 {QStringLiteral("EDT_Przed18"), QStringLiteral("Szybciej")},
                 {QStringLiteral("EDT_Po18"), QStringLiteral("Pauza/Reset")}})
        << lines({QStringLiteral("<FORM NAME=\"form\" ACTION=\"\">"),
                  QStringLiteral("<INPUT TYPE=\"text\" NAME=\"substring\" SIZE=\"35\">"),
                  QStringLiteral("<INPUT TYPE=\"button\" VALUE=\"Start\" ONCLICK='{clearTimeout(banner_id); "
                                 "b_position=0; banner_main()}'>"),
                  QStringLiteral("<INPUT TYPE=\"button\" VALUE=\"Wolniej\" ONCLICK='{if(b_speed<3){alert(\"Too "
                                 "slow!\")}else{b_speed=b_speed-1}}'>"),
                  QStringLiteral("<INPUT TYPE=\"button\" VALUE=\"Szybciej\" ONCLICK='{if(b_speed>21){alert(\"Too "
                                 "fast!\")}else{b_speed=b_speed+2}}'>"),
                  QStringLiteral("<INPUT TYPE=\"button\" VALUE=\"Pauza/Reset\" ONCLICK='stop()'>"),
                  QStringLiteral("</FORM>")});
    // SIZE="4" is the length of "Żółw", so the display field is exactly as wide as the text.
    QTest::newRow("animated text")
        << 5 << page({{QStringLiteral("EDT_AnimTekst"), QStringLiteral("Żółw")}})
        << lines({QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">"), QStringLiteral("<!--"),
                  QStringLiteral("document.write(\"<FORM NAME=\\\"wow\\\">\");"),
                  QStringLiteral("document.write(\"<INPUT TYPE=\\\"TEXT\\\" NAME=\\\"display\\\" SIZE=\\\"4\\\">\");"),
                  QStringLiteral("document.write(\"</FORM>\");"), QStringLiteral("capswitch();"),
                  QStringLiteral("//-->"), QStringLiteral("</SCRIPT>")});
    // The button label and the alert text each get one space of padding on both sides, inside
    // their quotes.
    QTest::newRow("message box")
        << 21
        << page({{QStringLiteral("EDT_Przed5"), QStringLiteral("Witam serdecznie!")},
                 {QStringLiteral("EDT_PRzed8"), QStringLiteral("I N F O R M A C J A")}})
        << lines({QStringLiteral("<CENTER><FORM>"),
                  QStringLiteral("<INPUT TYPE=\"button\" Value=\" I N F O R M A C J A \""),
                  QStringLiteral("           onClick=\"alert(' Witam serdecznie! ')\">"),
                  QStringLiteral("</FORM></CENTER>")});
    QTest::newRow("last modified")
        << 23 << page({{QStringLiteral("EDT_AnimTekst"), QStringLiteral("Data ostatniej modyfikacji")}})
        << lines({QStringLiteral("<script language=\"JavaScript\">"), QStringLiteral("<!--"),
                  QStringLiteral("\tdocument.write(\"Data ostatniej modyfikacji \" + document.lastModified);"),
                  QStringLiteral("// -->"), QStringLiteral("</script>")});
    QTest::newRow("mail button")
        << 25
        << page({{QStringLiteral("EDT_PRzed8"), QStringLiteral("Napisz do mnie!")},
                 {QStringLiteral("EDT_Przed5"), QStringLiteral("autor@example.com")}})
        << lines({QStringLiteral("<FORM><INPUT TYPE=\"button\" VALUE=\"Napisz do mnie!\" "
                                 "onClick=\"parent.location.href='mailto:autor@example.com'\"></FORM>")});
    // With EDT_Przed5 absent, nothing follows "mailto:" in the link.
    QTest::newRow("mail button, empty address")
        << 25 << page({{QStringLiteral("EDT_PRzed8"), QStringLiteral("Napisz")}})
        << lines({QStringLiteral("<FORM><INPUT TYPE=\"button\" VALUE=\"Napisz\" "
                                 "onClick=\"parent.location.href='mailto:'\"></FORM>")});
    // The button text is placed first, so a text typed as the address token takes the address.
    QTest::newRow("mail button, token typed as text")
        << 25
        << page({{QStringLiteral("EDT_PRzed8"), QStringLiteral("[e_mail]")},
                 {QStringLiteral("EDT_Przed5"), QStringLiteral("a@b.pl")}})
        << lines({QStringLiteral("<FORM><INPUT TYPE=\"button\" VALUE=\"a@b.pl\" "
                                 "onClick=\"parent.location.href='mailto:a@b.pl'\"></FORM>")});
}

// Only the body is compared; the head of scripts such as 5 and 11 is not checked here.
void TestTextTemplateScripts::exactBodies()
{
    QFETCH(int, index);
    QFETCH(PageValues, values);
    QFETCH(QString, expected);
    const ScriptFragments f = GenerateTextTemplateScript(index, values);
    QCOMPARE(f.body, expected);
}

// Each row names one fragment, head or body, and a line that must appear in it as a whole line.
void TestTextTemplateScripts::tokenLines_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<PageValues>("values");
    QTest::addColumn<bool>("head");
    QTest::addColumn<QString>("line"); // a whole line, CR LF framed

    const PageValues turtle = page({{QStringLiteral("EDT_AnimTekst"), QStringLiteral("Żółw")}});
    // Lower-casing keeps the Polish letters, so "Żółw" becomes "żółw".
    QTest::newRow("lower case, Polish letters")
        << 5 << turtle << true << QStringLiteral("a[1] = \"żółw\";");
    QTest::newRow("upper case, Polish letters")
        << 5 << turtle << true << QStringLiteral("a[2] = \"ŻÓŁW\";");
    QTest::newRow("field as wide as the text")
        << 5 << turtle << false
        << QStringLiteral("document.write(\"<INPUT TYPE=\\\"TEXT\\\" NAME=\\\"display\\\" SIZE=\\\"4\\\">\");");
    // The loop bound is the text length, 4 for "Żółw", the same value used for the field width.
    QTest::newRow("length ends the substrings")
        << 5 << turtle << true << QStringLiteral("  if (count > 4)");
    QTest::newRow("status arrows")
        << 7 << page({{QStringLiteral("EDT_AnimTekst"), QStringLiteral("Witaj")}}) << true
        << QStringLiteral("    var hellotext=\"Witaj\"");
    // The notice is fixed text, so an empty PageValues suffices.
    QTest::newRow("status arrows notice")
        << 7 << PageValues() << false
        << QStringLiteral("Ten skrypt operuje na pasku stanu przeglądarki, który jest niewidoczny w wewnętrznym "
                          "podglądzie. Użyj przeglądarki zewnętrznej!");
    // The first field typed as the second token: both early branches greet with the second text.
    const PageValues chained = page({{QStringLiteral("EDT_Przed5"), QStringLiteral("[przed_8]")},
                                     {QStringLiteral("EDT_PRzed8"), QStringLiteral("Rano!")}});
    // Here the expected line itself holds a CR LF, which checks that the condition line and the
    // write line are adjacent.
    QTest::newRow("time of day, chained first branch")
        << 10 << chained << false << QStringLiteral("if (hour < 5)\r\n   document.write(\"Rano!\");");
    QTest::newRow("time of day, second branch")
        << 10 << chained << false << QStringLiteral("else if (hour < 8)\r\n   document.write(\"Rano!\");");
    QTest::newRow("time of day, evening")
        << 10 << page({{QStringLiteral("EDT_Po18"), QStringLiteral("Dobry wieczór")}}) << false
        << QStringLiteral("   document.write(\"Dobry wieczór\");");
    QTest::newRow("controlled scroll message")
        << 11 << page({{QStringLiteral("EDT_Przed5"), QStringLiteral("Hej")}}) << true
        << QStringLiteral("  msg=\" Hej \";");
    QTest::newRow("ping-pong text")
        << 20 << page({{QStringLiteral("EDT_AnimTekst"), QStringLiteral("odbijam")}}) << true
        << QStringLiteral("var yourwords = \"odbijam\";");
    // The trailing apostrophe stays unescaped inside the double-quoted string.
    QTest::newRow("friday")
        << 22 << page({{QStringLiteral("EDT_Piatek"), QStringLiteral("Wspaniale! To już piątek!'")}}) << false
        << QStringLiteral("if (day == 5)\r\ndocument.write(\"Wspaniale! To już piątek!'\")");
    QTest::newRow("cool text")
        << 30 << page({{QStringLiteral("EDT_AnimTekst"), QStringLiteral("Cool")}}) << false
        << QStringLiteral("<div id='napis' style='position: absolute; top: -50; color: #D23842; font-family: "
                          "Arial, Helvetica; font-weight:bold; font-size:40px;'>Cool</div>");
    // The start call appears even with no values, so it comes from fixed template text.
    QTest::newRow("cool text start") << 30 << PageValues() << false << QStringLiteral(" setTimeout('start()',10);");
    QTest::newRow("cool scroll question")
        << 31 << page({{QStringLiteral("EDT_Przed18"), QStringLiteral("Jeszcze raz?")}}) << true
        << QStringLiteral("    if (confirm(\"Jeszcze raz?\")) animate(h+10,-1100)");
    QTest::newRow("cool scroll start") << 31 << PageValues() << false << QStringLiteral(" setTimeout('start()',10);");
    const PageValues date = page({{QStringLiteral("Date_Month"), QStringLiteral("February")},
                                  {QStringLiteral("UP_Day"), QStringLiteral("29")},
                                  {QStringLiteral("Up_Year"), QStringLiteral("2001")},
                                  {QStringLiteral("EDT_AnimTekst"), QStringLiteral("roku 2000")}});
    // 29 February 2001 is not a real date, yet month, day and year are inserted as typed, without
    // validation.
    QTest::newRow("impossible date kept")
        << 33 << date << false << QStringLiteral("var urodz = new Date(\"February 29, 2001\");");
    // EDT_AnimTekst fills the event name, which shows up in each message about the days left.
    QTest::newRow("days left")
        << 33 << date << false << QStringLiteral("   document.write(dni + \" dni pozostało do roku 2000!\")");
    QTest::newRow("two days left")
        << 33 << date << false << QStringLiteral("     document.write(\"Tylko dwa dni pozostały do roku 2000!\")");
    QTest::newRow("tomorrow")
        << 33 << date << false << QStringLiteral("     document.write(\"Już jutro jest roku 2000!\")");
    QTest::newRow("date passed")
        << 33 << date << false << QStringLiteral("    document.write(\"February 29, 2001 - roku 2000\");");
    // Inside a double-quoted script string, the double quote and the backslash each get a
    // backslash, while the apostrophe and angle brackets stay as typed. Example: a"b'c\d<e>
    // becomes a\"b'c\\d<e>.
    QTest::newRow("value escaped for its string")
        << 20 << page({{QStringLiteral("EDT_AnimTekst"), QStringLiteral("a\"b'c\\d<e>")}}) << true
        << QStringLiteral("var yourwords = \"a\\\"b'c\\\\d<e>\";");
}

void TestTextTemplateScripts::tokenLines()
{
    QFETCH(int, index);
    QFETCH(PageValues, values);
    QFETCH(bool, head);
    QFETCH(QString, line);
    const ScriptFragments f = GenerateTextTemplateScript(index, values);
    // Framing the fragment with CR LF on both sides lets its first and last lines match. The
    // search below then finds only whole lines, never part of one.
    const QString fragment = kCrLf + (head ? f.head : f.body) + kCrLf;
    QVERIFY2(fragment.contains(kCrLf + line + kCrLf), qPrintable(line + QStringLiteral(" not in:") + fragment));
}

// Counts are taken in the body generated from everyControl, where every text is distinct.
void TestTextTemplateScripts::occurrences_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    const PageValues values = everyControl();
    // The weekend text is written in two branches, one for Saturday and one for Sunday.
    QTest::newRow("weekend on Saturday and Sunday") << 22 << QStringLiteral("document.write(\"Hurra! Weekend!\")") << 2;
    // The texts of EDT_Przed12, EDT_PRzed8 and EDT_Przed5 appear in reverse order, separated by
    // breaks. This exact block, with its line ends, appears twice.
    QTest::newRow("cool scroll, each text in both blocks")
        << 31
        << QStringLiteral("\r\ntrzeci<BR><BR><BR><BR>&nbsp;&nbsp;&nbsp;drugi<BR><BR><BR><BR>pierwszy</div>\r\n") << 2;
    // Date_Month, UP_Day and Up_Year combine into "January 1, 2000", which the body uses in two
    // places.
    QTest::newRow("event date twice") << 33 << QStringLiteral("January 1, 2000") << 2;
}

void TestTextTemplateScripts::occurrences()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(GenerateTextTemplateScript(index, everyControl()).body.count(text), count);
}

// Each row holds text that the page's catalogue defaults must produce somewhere in the script.
void TestTextTemplateScripts::catalogueDefaults_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text"); // a default of the page, as it lands in the script

    QTest::newRow("animated text") << 5 << QStringLiteral("a[2] = \"WPISZ TUTAJ SWÓJ TEKST ...\";");
    QTest::newRow("status arrows") << 7 << QStringLiteral("var hellotext=\"Wpisz tutaj swój tekst ...\"");
    QTest::newRow("time of day") << 10 << QStringLiteral("document.write(\"Zapowiada się miły wieczór!\");");
    QTest::newRow("controlled scroll") << 11 << QStringLiteral("msg=\" Czyż skrypty nie są wspaniałe ?! \";");
    QTest::newRow("controlled scroll pause") << 11 << QStringLiteral("VALUE=\"Pauza/Reset\"");
    QTest::newRow("ping-pong") << 20 << QStringLiteral("var yourwords = \"Wpisz tutaj swój tekst ...\";");
    QTest::newRow("message box") << 21 << QStringLiteral("alert(' Witam serdecznie! ')");
    QTest::newRow("weekday") << 22 << QStringLiteral("document.write(\"Jest wtorek. Poniedziałek mamy na szczęście za sobą.\")");
    QTest::newRow("last modified") << 23 << QStringLiteral("document.write(\"Data ostatniej modyfikacji \" + ");
    QTest::newRow("mail") << 25 << QStringLiteral("VALUE=\"Napisz do mnie!\"");
    QTest::newRow("cool text") << 30 << QStringLiteral(">Wpisz tutaj swój tekst ...</div>");
    QTest::newRow("cool scroll") << 31 << QStringLiteral("&nbsp;&nbsp;&nbsp;JEST<BR>");
    QTest::newRow("cool scroll question") << 31 << QStringLiteral("confirm(\"Czy chcesz powtórzyć animację ?\")");
    QTest::newRow("days left") << 33 << QStringLiteral("new Date(\"January 1, 2000\");");
    QTest::newRow("days left event") << 33 << QStringLiteral("Już jutro jest roku 2000!");
}

// The control names of the templates agree with the pages: each default lands in its script.
void TestTextTemplateScripts::catalogueDefaults()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    // The values come from the catalogue page for the same index. The search covers head and body
    // joined, so the text may sit in either fragment.
    const ScriptFragments f = GenerateTextTemplateScript(index, Catalogue::valuesFor(index));
    QVERIFY2((f.head + f.body).contains(text), qPrintable(f.head + f.body));
}

QTEST_GUILESS_MAIN(TestTextTemplateScripts)
#include "tst_text_template_scripts.moc"
