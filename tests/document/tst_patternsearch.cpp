// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace with plain text and JavaScript regular expressions, as the dialogs run them.
#include <QTest>

#include "document/EcmaRegex.h"
#include "document/PatternSearch.h"

using namespace Qt::StringLiterals;

namespace {

// Builds regular-expression options for the tables below. With the default arguments the search
// ignores case, runs forward and does not need whole words, which rows such as "ignores case" and
// the \x row rely on.
TextSearch::Options regexOptions(bool matchCase = false, bool wholeWord = false, bool backward = false)
{
    TextSearch::Options o;
    o.regex = true;
    o.matchCase = matchCase;
    o.wholeWord = wholeWord;
    o.backward = backward;
    return o;
}

// "pos:length" of every match, as the table writes them.
QString matchesOf(const PatternSearch &search, const QString &text)
{
    QStringList found;
    // Matches come back in text order, and empty matches are listed too: "x*" over "ab" yields
    // 0:0, 1:0 and also 2:0 at the very end of the text.
    for (const PatternSearch::Match &m : search.findAll(text))
        found << u"%1:%2"_s.arg(m.pos).arg(m.length);
    // No match gives an empty string, which compares equal to the null QString used by the "[]
    // never matches" row.
    return found.join(u' ');
}

// Replace all as the dialog does it: every match of the original text, from the end.
QString replaceAll(const PatternSearch &search, QString text, const QString &replacement)
{
    // replacementFor is given the unchanged text, because $`, $' and groups refer to it and every
    // match position was found in it.
    const QString original = text;
    const QList<PatternSearch::Match> found = search.findAll(original);
    // Working from the last match back means each replacement only shifts text after the matches
    // still to be replaced. In "a=1; b=2" the match at 5 is rewritten first, so the one at 0 still
    // sits at 0.
    for (auto it = found.crbegin(); it != found.crend(); ++it)
        text.replace(it->pos, it->length, search.replacementFor(original, *it, replacement));
    return text;
}

} // namespace

class TestPatternSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row expects the matches as "pos:length" in UTF-16 units, with the pattern read as
    // JavaScript would read it.
    void javaScriptMeaning_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("matches");

        QTest::newRow("\\u escape") << u"\\u0105"_s << u"aąb"_s << u"1:1"_s;
        // The emoji is a surrogate pair, so the one code point matches with length 2 at position
        // 1.
        QTest::newRow("\\u{} escape") << u"\\u{1F600}"_s << u"x😀"_s << u"1:2"_s;
        // \x41 is "A", and because case is ignored the "a" at 2 matches as well.
        QTest::newRow("\\x escape") << u"\\x41"_s << u"bAa"_s << u"1:1 2:1"_s;
        QTest::newRow("\\x without digits is x") << u"\\xg"_s << u"xg"_s << u"0:2"_s;
        QTest::newRow("\\v is the vertical tab only") << u"\\v"_s << u"a\nb\u000Bc"_s << u"3:1"_s;
        // The no-break space counts as white space, so both forms match: 0:3, then 4:3 after the
        // plain space at 3.
        QTest::newRow("\\s includes no-break space") << u"a\\sb"_s << u"a\u00A0b a b"_s << u"0:3 4:3"_s;
        QTest::newRow("\\S excludes it") << u"\\S+"_s << u"ab\u00A0cd"_s << u"0:2 3:2"_s;
        QTest::newRow("\\s inside a class") << u"[\\s,]+"_s << u"a,\u3000b"_s << u"1:2"_s;
        // The dot rejects both "\n" and U+2028, so only "abc" at 0 matches.
        QTest::newRow("dot stops at line ends") << u"a.c"_s << u"abc a\nc a\u2028c"_s << u"0:3"_s;
        QTest::newRow("[^] takes any character") << u"a[^]c"_s << u"a\nc"_s << u"0:3"_s;
        QTest::newRow("[] never matches") << u"a[]"_s << u"a[]"_s << QString();
        QTest::newRow("escaped letter is the letter") << u"\\e\\a"_s << u"ea"_s << u"0:2"_s;
        // "[[:a]" is just a class of "[", ":" and "a", so "+" takes the three characters from 1.
        QTest::newRow("no POSIX classes") << u"[[:a]+"_s << u"x[:a"_s << u"1:3"_s;
        // The lines are "one" at 0, "two three" (which fails on its space) and "four" at 14, after
        // the line feeds at 3 and 13.
        QTest::newRow("^ and $ at every line") << u"^\\w+$"_s << u"one\ntwo three\nfour"_s << u"0:3 14:4"_s;
        QTest::newRow("ignores case") << u"ą+"_s << u"ĄąA"_s << u"0:2"_s;
        // The backreference needs the same quote that opened the match. The lazy .*? therefore
        // runs past the double quote and stops at the single quote at 6, giving 2:5.
        QTest::newRow("named group and backreference") << u"(?<q>['\"]).*?\\k<q>"_s << u"x='a\"b' y"_s << u"2:5"_s;
        QTest::newRow("lookbehind") << u"(?<=\\$)\\d+"_s << u"7 $12"_s << u"3:2"_s;
        // "ż" is not a word character, so the match starts at 1.
        QTest::newRow("\\d and \\w are ASCII") << u"\\w+"_s << u"żaba"_s << u"1:3"_s;
        QTest::newRow("empty matches") << u"x*"_s << u"ab"_s << u"0:0 1:0 2:0"_s;
    }
    void javaScriptMeaning()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, matches);
        const PatternSearch search(pattern, regexOptions());
        // For an invalid pattern the failure message shows what EcmaRegex::toPcre makes of it.
        QVERIFY2(search.isValid(), qPrintable(EcmaRegex::toPcre(pattern)));
        QCOMPARE(matchesOf(search, text), matches);
    }

    void replacementPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");

        QTest::newRow("groups swapped") << u"(\\w+)=(\\w+)"_s << u"a=1; b=2"_s << u"$2=$1"_s << u"1=a; 2=b"_s;
        QTest::newRow("whole match") << u"\\d+"_s << u"x 12"_s << u"[$&]"_s << u"x [12]"_s;
        // For the "b" in "abc", $` is "a" and $' is "c".
        QTest::newRow("before and after") << u"b"_s << u"abc"_s << u"($`|$')"_s << u"a(a|c)c"_s;
        QTest::newRow("dollar sign") << u"b"_s << u"abc"_s << u"$$"_s << u"a$c"_s;
        QTest::newRow("named group") << u"(?<n>\\d)"_s << u"a1"_s << u"<$<n>>"_s << u"a<1>"_s;
        // Without named groups in the pattern, "$<n>" is kept as written.
        QTest::newRow("$<> without named groups") << u"1"_s << u"a1"_s << u"$<n>"_s << u"a$<n>"_s;
        // Only one group exists, so "$10" is read as $1 followed by a literal 0.
        QTest::newRow("$10 with one group is $1 then 0") << u"(a)"_s << u"a"_s << u"$10"_s << u"a0"_s;
        // References to groups that do not exist, $0 included, stay literal.
        QTest::newRow("$2 with one group stays") << u"(a)"_s << u"a"_s << u"$2$0"_s << u"$2$0"_s;
        QTest::newRow("group that did not take part") << u"a(x)?"_s << u"a"_s << u"[$1]"_s << u"[]"_s;
        // The \n and \t in the replacement text become a line feed and a tab.
        QTest::newRow("\\n and \\t") << u";\\s*"_s << u"a; b"_s << u";\\n\\t"_s << u"a;\n\tb"_s;
        // "x*" matches empty at 0, 1, 2 and at the end, 3, so a dash goes into each of the four
        // gaps.
        QTest::newRow("empty matches") << u"x*"_s << u"abc"_s << u"-"_s << u"-a-b-c-"_s;
        // "^" matches at the start of every line, not only at the start of the text.
        QTest::newRow("line starts") << u"^"_s << u"a\nb"_s << u"// "_s << u"// a\n// b"_s;
    }
    void replacementPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        QCOMPARE(replaceAll(PatternSearch(pattern, regexOptions()), text, replacement), result);
    }

    // Default options give a plain-text search. The dot is literal, so "axb" is skipped, and the
    // replacement goes in verbatim with neither $& nor \n expanded.
    void plainTextKeepsDollars()
    {
        TextSearch::Options plain;
        const PatternSearch search(u"a.b"_s, plain);
        QCOMPARE(matchesOf(search, u"axb a.b"_s), u"4:3"_s);
        QCOMPARE(replaceAll(search, u"a.b"_s, u"$&\\n"_s), u"$&\\n"_s);
    }

    void optionsApplyToRegularExpressions_data()
    {
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("found");

        // Text "Cat cat catalog cat", pattern "cat"
        QTest::newRow("forward") << false << false << false << 1 << 4;
        // Positions in the text are "Cat" at 0, "cat" at 4, "catalog" at 8 and "cat" at 16. With
        // case kept, the "Cat" at 0 is passed over.
        QTest::newRow("match case") << true << false << false << 0 << 4;
        // From 5, whole words skip the "cat" of "catalog" at 8 and find 16.
        QTest::newRow("whole words skip catalog") << false << true << false << 5 << 16;
        // Backward from 15 takes the last match ending by 15: the match at 8 ends at 11, while the
        // one at 16 would end at 19.
        QTest::newRow("backward") << false << false << true << 15 << 8;
        // Backward with whole words passes "catalog" and falls back to 4.
        QTest::newRow("backward, whole words") << false << true << true << 15 << 4;
        // The last match starts at 16, so nothing is found from 17.
        QTest::newRow("nothing after the end") << false << false << false << 17 << -1;
    }
    void optionsApplyToRegularExpressions()
    {
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(bool, backward);
        QFETCH(int, from);
        QFETCH(int, found);
        const PatternSearch search(u"c[a]t"_s, regexOptions(matchCase, wholeWord, backward));
        const std::optional<PatternSearch::Match> m = search.find(u"Cat cat catalog cat"_s, from);
        // A missing match is compared as -1, the value the table uses.
        QCOMPARE(m ? m->pos : -1, found);
    }

    void matchAtChecksTheWholeSelection()
    {
        const PatternSearch search(u"a+"_s, regexOptions());
        const QString text = u"xaaay"_s;
        // matchAt only accepts a selection that the pattern matches exactly. At 1 the greedy "a+"
        // covers all three a's, so a two-character selection fails, and the "x" at 0 is no match
        // at all.
        QVERIFY(search.matchAt(text, 1, 3));
        QVERIFY(!search.matchAt(text, 1, 2)); // the match there is longer
        QVERIFY(!search.matchAt(text, 0, 1));
    }

    void errors_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");

        // Messages give a 1-based position in the pattern as typed; for "a(b" that is 4, one past
        // the last character.
        QTest::newRow("open group") << u"a(b"_s << u"Błędne wyrażenie regularne: brak nawiasu zamykającego ) (znak 4)."_s;
        QTest::newRow("open class") << u"[ab"_s << u"Błędne wyrażenie regularne: brak nawiasu ] zamykającego klasę znaków (znak 4)."_s;
        QTest::newRow("nothing to repeat, after a translated escape")
            << u"\\u0105|*"_s << u"Błędne wyrażenie regularne: kwantyfikator nie stoi po niczym, co można powtórzyć (znak 8)."_s;
        QTest::newRow("stray parenthesis") << u"a)"_s << u"Błędne wyrażenie regularne: nawias ) bez nawiasu otwierającego (znak 2)."_s;
    }
    void errors()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        const PatternSearch search(pattern, regexOptions());
        QVERIFY(!search.isValid());
        // An invalid pattern finds nothing, even in text that holds its characters literally.
        QVERIFY(search.findAll(u"a(b)"_s).isEmpty());
        QCOMPARE(search.errorText(), message);
    }

    // Per the table, only 1 takes the first form. Numbers ending in 2–4 take the second unless
    // they end in 12–14. All others, such as 0, 5, 12, 21 and 101, take the third.
    void polishCounts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");

        const QList<std::pair<int, const char16_t *>> rows = {
            {0, u"0 wystąpień"}, {1, u"1 wystąpienie"}, {2, u"2 wystąpienia"}, {4, u"4 wystąpienia"},
            {5, u"5 wystąpień"}, {11, u"11 wystąpień"}, {12, u"12 wystąpień"}, {14, u"14 wystąpień"},
            {21, u"21 wystąpień"}, {22, u"22 wystąpienia"}, {101, u"101 wystąpień"}, {112, u"112 wystąpień"},
            {1024, u"1024 wystąpienia"},
        };
        for (const auto &[n, text] : rows)
            QTest::addRow("%d", n) << n << QString::fromUtf16(text);
    }
    void polishCounts()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(PolishCount(n, u"wystąpienie"_s, u"wystąpienia"_s, u"wystąpień"_s), text);
    }
};

QTEST_GUILESS_MAIN(TestPatternSearch)
#include "tst_patternsearch.moc"
