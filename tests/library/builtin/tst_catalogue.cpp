// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "library/builtin/Catalogue.h"

using namespace Qt::StringLiterals;

// TestCatalogue reads the built-in script tables only through Catalogue's static functions: entry
// titles, the notebook page each index maps to, each script's PageSetup, and how applySetup
// rewrites a PageValues when a script is selected.
class TestCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titlesInOrder();
    void pages_data();
    void pages();
    void selectionReplacesSharedPages();
    void keptPagesKeepUserValues();
    void daysLeftKeepsDayAndYear();
    void pairsShownPerScript_data();
    void pairsShownPerScript();
    void formDefaults();
};

// Titles are compared as one whole list, so inserting, removing or reordering an entry fails here.
// The position in this list is the script index that every other test uses for pages, setups and
// fixed scripts.
void TestCatalogue::titlesInOrder()
{
    QStringList titles;
    for (const CatalogueEntry &e : Catalogue::entries())
        titles.append(e.title);
    const QStringList expected{
        u"Skok z listy"_s, u"Scroll"_s, u"Drukarz"_s, u"Nawigator"_s, u"Rozbłysk tła"_s,
        u"Animowany tekst"_s, u"Wybór koloru tła 1"_s, u"Animowany pasek stanu"_s,
        u"Animowany przycisk"_s, u"Mądry przycisk"_s, u"Jaka to pora dnia?"_s, u"Sterowany scroll"_s,
        u"Losowe cytaty"_s, u"Zabawny przycisk"_s, u"Wyjście z przeglądarki"_s,
        u"Kalkulator profesjonalny"_s, u"Prosty kalkulator"_s, u"Zmiana koloru tła"_s,
        u"Losowe kolory tła 1"_s, u"Losowe kolory tła 2"_s, u"Ping-pong tekst"_s,
        u"Okienko informacyjne"_s, u"Dzień tygodnia"_s, u"Ostatnia aktualizacja"_s, u"Bieżąca data"_s,
        u"Napisz do mnie!"_s, u"Wybór koloru tła 2"_s, u"Zegarek na pasku stanu"_s,
        u"Zegarek i data w polach"_s, u"Bannermania"_s, u"Cool Text"_s, u"Cool Scroll"_s,
        u"Zegarek (używa CSS)"_s, u"Ile dni zostało do ..."_s, u"Headliner"_s};
    QCOMPARE(titles, expected);
    // count() must agree with the 35 titles above. Index 35 is therefore the first one past the
    // end, which pages() uses as an out-of-range case.
    QCOMPARE(Catalogue::count(), 35);
}

void TestCatalogue::pages_data()
{
    // Each row lists every index that shares one notebook page. Together the rows cover 0..34
    // exactly once, plus -1 and 35 outside the catalogue.
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QString>("page");

    QTest::newRow("list") << QList<int>{0, 9, 12} << u"TAB_Lista"_s;
    QTest::newRow("scroll") << QList<int>{1} << u"TAB_Scroll"_s;
    QTest::newRow("typewriter") << QList<int>{2} << u"TAB_Drukarz"_s;
    // Page names mix the "TAB_" and "Tab_" prefixes. The comparison is exact and case-sensitive,
    // so they must stay as written.
    QTest::newRow("navigator") << QList<int>{3} << u"Tab_Nawigator"_s;
    QTest::newRow("colours") << QList<int>{4} << u"TAB_Kolory"_s;
    QTest::newRow("animated text") << QList<int>{5, 7, 20, 23, 30, 33} << u"TAB_AnimTekst"_s;
    QTest::newRow("five pairs") << QList<int>{10, 11, 21, 25, 31} << u"TAB_PoraDnia"_s;
    QTest::newRow("weekdays") << QList<int>{22} << u"Tab_Day"_s;
    QTest::newRow("headliner") << QList<int>{34} << u"TAB_HeadLiner"_s;
    // -1 and 35 land on the empty page like the scripts without parameters, so pageOf gives
    // out-of-range indexes a page rather than failing. The in-range indexes here are the same set
    // as kFixedIndexes in tst_fixed_scripts.
    QTest::newRow("empty and outside")
        << QList<int>{6, 8, 13, 14, 15, 16, 17, 18, 19, 24, 26, 27, 28, 29, 32, -1, 35} << u"TAB_Pusty"_s;
}

void TestCatalogue::pages()
{
    QFETCH(QList<int>, indexes);
    QFETCH(QString, page);
    for (int index : indexes)
        QCOMPARE(Catalogue::pageOf(index), page);
}

// Indexes 0, 9 and 12 share TAB_Lista. applySetup must overwrite the shared link grid and captions
// on every switch, so rows or captions from one script never carry over to another.
void TestCatalogue::selectionReplacesSharedPages()
{
    PageValues values = Catalogue::valuesFor(0);
    // One custom link replaces the defaults, so the next applySetup can be seen discarding it.
    values.links = {{u"Moja strona"_s, u"http://moja.example/"_s}};

    Catalogue::applySetup(12, values);
    // Script 12 loads its own six rows in place of the one set above, empties Edit_Lista_Opis and
    // gives LBL_Opis its own caption.
    QCOMPARE(values.links.size(), 6);
    QCOMPARE(values.text(u"Edit_Lista_Opis"_s), QString());
    QCOMPARE(values.text(u"LBL_Opis"_s), u"Autor"_s);
    QCOMPARE(Catalogue::setupOf(12).grid->header, (QStringList{u"Autor"_s, u"Cytat"_s}));
    // Every preset row must be usable as it stands: both cells filled and the second one free of
    // double quotes.
    for (const LinkRow &row : values.links)
        QVERIFY(!row.description.isEmpty() && !row.url.isEmpty() && !row.url.contains(u'"'));

    // Switching back to 0 restores its two default rows and captions; script 12's rows are not
    // kept.
    Catalogue::applySetup(0, values);
    QCOMPARE(values.links.size(), 2);
    QCOMPARE(values.links.first().description, u"Velmora Software"_s);
    QCOMPARE(values.links.first().url, u"https://notarion.velmora.example/"_s);
    QCOMPARE(values.text(u"Edit_Lista_Opis"_s), u"Wybierz stronę ..."_s);
    QCOMPARE(values.text(u"GRP_Lista"_s), u"  Skok do adresu wybranego z listy  "_s);
    QCOMPARE(Catalogue::setupOf(0).grid->header, (QStringList{u"Opis"_s, u"URL"_s}));

    // Script 9 gets three rows, and its second row has the same description as row 1 of script 0's
    // setup grid.
    Catalogue::applySetup(9, values);
    QCOMPARE(values.links.size(), 3);
    QCOMPARE(values.links.at(1).description, Catalogue::setupOf(0).grid->rows.at(1).description);
}

// For the pages whose setup is marked kept, applySetup leaves every text untouched. It also does
// not refill the headline list, even after that list has been cleared.
void TestCatalogue::keptPagesKeepUserValues()
{
    for (int index : {1, 2, 3, 4, 22, 34}) {
        PageValues values = Catalogue::formDefaults();
        values.texts[u"EDT_Scroll1"_s] = u"mój"_s;
        values.texts[u"EDT_Weekend"_s] = u"sobota"_s;
        // Emptying headlines shows that applySetup does not restore the default headlines on a
        // kept page.
        values.headlines.clear();
        const PageValues before = values;
        Catalogue::applySetup(index, values);
        QVERIFY(Catalogue::setupOf(index).kept);
        QCOMPARE(values.texts, before.texts);
        QCOMPARE(values.headlines.size(), 0);
    }
    // Index 5 is not kept: its page, TAB_AnimTekst, is shared with other scripts and is reset on
    // selection.
    QVERIFY(!Catalogue::setupOf(5).kept);
}

// Script 33 resets Date_Month and EDT_AnimTekst to its own defaults, but leaves UP_Day and Up_Year
// as they were, so a chosen day and year survive.
void TestCatalogue::daysLeftKeepsDayAndYear()
{
    PageValues values = Catalogue::formDefaults();
    values.texts[u"UP_Day"_s] = u"29"_s;
    values.texts[u"Up_Year"_s] = u"2031"_s;
    // The starting month and text differ from script 33's defaults, so the reset is visible in the
    // comparisons below.
    values.texts[u"Date_Month"_s] = u"March"_s;
    values.texts[u"EDT_AnimTekst"_s] = u"urlop"_s;
    Catalogue::applySetup(33, values);
    QCOMPARE(values.text(u"Date_Month"_s), u"January"_s);
    QCOMPARE(values.text(u"EDT_AnimTekst"_s), u"roku 2000"_s);
    QCOMPARE(values.text(u"UP_Day"_s), u"29"_s);
    QCOMPARE(values.text(u"Up_Year"_s), u"2031"_s);
    // PNL_Data is on the same page for scripts 5 and 33. Setup 33 lists it as visible and setup 5
    // as hidden, so each selection must set it explicitly.
    QVERIFY(Catalogue::setupOf(33).visibility.contains({u"PNL_Data"_s, true}));
    QVERIFY(Catalogue::setupOf(5).visibility.contains({u"PNL_Data"_s, false}));
}

// TAB_PoraDnia has five label/edit pairs. Each row gives how many of the leading pairs its script
// shows, and the first caption and text that script loads.
void TestCatalogue::pairsShownPerScript_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QString>("firstEdit");

    QTest::newRow("time of day") << 10 << 5 << u"Ten tekst będzie wyświetlany przed 5 rano"_s << u"Surfujemy późną nocą?"_s;
    QTest::newRow("controlled scroll") << 11 << 5 << u"Tekst wiadomości"_s << u"Czyż skrypty nie są wspaniałe ?!"_s;
    QTest::newRow("info box") << 21 << 2 << u"Tekst wiadomości"_s << u"Witam serdecznie!"_s;
    QTest::newRow("mail") << 25 << 2 << u"E-mail"_s << u"autor@notarion.velmora.example"_s;
    QTest::newRow("cool scroll") << 31 << 4 << u"Pierwszy tekst"_s << u"TO"_s;
}

void TestCatalogue::pairsShownPerScript()
{
    QFETCH(int, index);
    QFETCH(int, shown);
    QFETCH(QString, firstLabel);
    QFETCH(QString, firstEdit);
    const QStringList labels{u"lb1"_s, u"lb2"_s, u"lb3"_s, u"lb4"_s, u"lb5"_s};
    // The edit names mix case (for example EDT_PRzed8) and must be used exactly as written.
    const QStringList edits{u"EDT_Przed5"_s, u"EDT_PRzed8"_s, u"EDT_Przed12"_s, u"EDT_Przed18"_s, u"EDT_Po18"_s};
    const PageSetup setup = Catalogue::setupOf(index);
    // visibility holds (name, visible) pairs, and each of the ten controls must have an explicit
    // entry. For example, script 21 with shown = 2 has lb1 and lb2 true and lb3..lb5 false.
    for (int pair = 0; pair < 5; ++pair) {
        QVERIFY(setup.visibility.contains({labels.at(pair), pair < shown}));
        QVERIFY(setup.visibility.contains({edits.at(pair), pair < shown}));
    }
    const PageValues values = Catalogue::valuesFor(index);
    QCOMPARE(values.text(u"lb1"_s), firstLabel);
    QCOMPARE(values.text(u"EDT_Przed5"_s), firstEdit);
}

void TestCatalogue::formDefaults()
{
    const PageValues v = Catalogue::formDefaults();
    // Both colour buttons start at the same value. The flags below record that neither was chosen
    // by the user, and script 4 refuses to generate until both are chosen.
    QCOMPARE(v.color(u"Przycisk_Tlo_Kolor1"_s), 0xC0C0C0u);
    QCOMPARE(v.color(u"Przycisk_Tlo_Kolor2"_s), 0xC0C0C0u);
    QVERIFY(!v.startColourChosen && !v.endColourChosen);
    QVERIFY(v.checked(u"CHK_SCR2"_s) && !v.checked(u"CHK_Scr1"_s) && !v.checked(u"Check_Drukarz"_s));
    QCOMPARE(v.number(u"Spin_Scroll_Szer"_s), 60);
    QCOMPARE(v.number(u"Spin_Drukarz_Szer"_s), 30);
    QCOMPARE(v.number(u"Spin_Speed"_s), 50);
    // The speed list starts with empty text rather than its first choice.
    QCOMPARE(v.text(u"LST_Scroll1_Speed"_s), QString());
    QCOMPARE(v.text(u"EDT_Piatek"_s), u"Wspaniale! To już piątek!'"_s);
    QCOMPARE(v.headlines.size(), 3);
    QCOMPARE(v.headlines.at(0).effect, u"TypeWriter"_s);
    QCOMPARE(v.headlines.at(2).wait, u"3000"_s);
    // The effect choices are in a fixed order; headline effects are names taken from this list.
    QCOMPARE(Catalogue::choices(u"LST_Effect"_s),
             (QStringList{u"Static"_s, u"TypeWriter"_s, u"Blink"_s, u"Expand"_s, u"Scroll"_s}));
    QCOMPARE(Catalogue::choices(u"Date_Month"_s).size(), 12);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
