// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "document/TextSearch.h"

class TestTextSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // expected is the match position, or -1 when there is none.
    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<int>("expected");

        QTest::newRow("case ignored") << "xx ABC abc" << "abc" << 0 << false << false << false << 3;
        QTest::newRow("case kept") << "xx ABC abc" << "abc" << 0 << true << false << false << 7;
        // Ignoring case covers Polish letters too.
        QTest::newRow("Polish letters ignore case") << "x ŁÓDŹ" << "łódź" << 0 << false << false << false << 2;
        QTest::newRow("starts at from") << "abc abc" << "abc" << 4 << false << false << false << 4;
        QTest::newRow("nothing after from") << "abc abc" << "abc" << 5 << false << false << false << -1;
        // An empty needle never matches.
        QTest::newRow("empty needle") << "abc" << "" << 0 << false << false << false << -1;
        QTest::newRow("needle longer than text") << "ab" << "abc" << 0 << false << false << false << -1;
        // A line feed counts as one position, so "bc" is at 2.
        QTest::newRow("line break is one position") << "a\nbc" << "bc" << 0 << false << false << false << 2;
        QTest::newRow("whole word skips part of word") << "abcd abc" << "abc" << 0 << false << true << false << 5;
        // Digits and Polish letters are word characters, so "abc1" and "abcż" are not whole-word
        // matches. A hyphen is not, so "abc" after "a-" is.
        QTest::newRow("whole word: digit is a word char") << "abc1 abc" << "abc" << 0 << false << true << false << 5;
        QTest::newRow("whole word: Polish letter is a word char") << "abcż abc" << "abc" << 0 << false << true << false << 5;
        QTest::newRow("whole word: hyphen separates") << "a-abc" << "abc" << 0 << false << true << false << 2;
        QTest::newRow("whole word: none") << "xabc abcx" << "abc" << 0 << false << true << false << -1;
        // Backward returns the last match ending at or before from. At 8, the match at 4 ends at
        // 7, while the one at 8 would end at 11.
        QTest::newRow("backward: last ending by from") << "abc abc abc" << "abc" << 8 << false << false << true << 4;
        // A match ending exactly at from counts.
        QTest::newRow("backward: match ending at from") << "abc abc" << "abc" << 7 << false << false << true << 4;
        // From 2, the only candidate, at 0, would end at 3, so nothing is found.
        QTest::newRow("backward: none before") << "abc abc" << "abc" << 2 << false << false << true << -1;
        QTest::newRow("backward: whole word") << "abc abcd" << "abc" << 8 << false << true << true << 0;
        // A from past the end still finds the match at 0.
        QTest::newRow("backward: from past the end") << "abc" << "abc" << 99 << false << false << true << 0;
    }
    void find()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, from);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(bool, backward);
        QFETCH(int, expected);
        TextSearch::Options o;
        o.matchCase = matchCase;
        o.wholeWord = wholeWord;
        o.backward = backward;
        QCOMPARE(TextSearch::find(text, needle, from, o), expected);
    }

    void findAllDoesNotOverlap()
    {
        // After a match the search goes on from its end, so "aaaaa" gives 0 and 2, never 1 or 3.
        QCOMPARE(TextSearch::findAll(QStringLiteral("aaaaa"), QStringLiteral("aa")), QList<int>({0, 2}));
        TextSearch::Options whole;
        whole.wholeWord = true;
        whole.backward = true; // ignored: always left to right
        // Case is ignored by default, so "AB" finds the whole words "ab" at 0 and 7 but not the
        // "ab" inside "abc".
        QCOMPARE(TextSearch::findAll(QStringLiteral("ab abc ab"), QStringLiteral("AB"), whole), QList<int>({0, 7}));
        QVERIFY(TextSearch::findAll(QStringLiteral("abc"), QString()).isEmpty());
    }

    void findAgainStart_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<int>("expected");

        // When the selection equals the search text, ignoring A–Z case, the next search starts at
        // start+1 so the selected match is passed over; otherwise it starts at end.
        QTest::newRow("selection is the text") << "abc" << 0 << 3 << "ABC" << 1;
        QTest::newRow("selection is another text") << "abd" << 0 << 3 << "abc" << 3;
        // An empty selection has start equal to end, so 5 comes back.
        QTest::newRow("nothing selected") << "" << 5 << 5 << "abc" << 5;
        // Only A to Z are lowered for this comparison.
        QTest::newRow("Polish letters compared as they are") << "Ł" << 2 << 3 << "ł" << 3;
    }
    void findAgainStart()
    {
        QFETCH(QString, selected);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, searchText);
        QFETCH(int, expected);
        QCOMPARE(TextSearch::findAgainStart(selected, start, end, searchText), expected);
    }

    void initialFindText_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short") << "abc" << "abc";
        // At most 80 characters of the selection are taken.
        QTest::newRow("80 characters at most") << QString(100, QLatin1Char('x')) << QString(80, QLatin1Char('x'));
        // Only the first line is taken, and a CR before the LF is dropped too.
        QTest::newRow("first line only") << "ab\ncd" << "ab";
        QTest::newRow("CR LF") << "ab\r\ncd" << "ab";
    }
    void initialFindText()
    {
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        QCOMPARE(TextSearch::initialFindText(selected), expected);
    }
};

QTEST_GUILESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
