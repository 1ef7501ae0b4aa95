// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "library/builtin/Placeholder.h"

using namespace Qt::StringLiterals;

// Each pair of slots is data-driven: the `_data` slot adds the rows, and the slot after it runs
// once per row.
class TestPlaceholder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void substitute_data();
    void substitute();
    void fill_data();
    void fill();
};

using Subs = QList<Substitution>;
using Fills = QHash<QString, QString>;

// The rows fix the order rules. Substitutions apply in list order and each one replaces every
// occurrence. A later token is found inside an earlier value, but an inserted value is never
// searched for its own token. Example: with [a] set to "[b]" and then [b] set to "B", the text
// "[a]|[b]" becomes "[b]|[b]" and then "B|B".
void TestPlaceholder::substitute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Subs>("subs");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every occurrence") << u"[a]-[a]"_s << Subs{{u"[a]"_s, u"x"_s}} << u"x-x"_s;
    QTest::newRow("value holding its own token is inserted once")
        << u"v=[a];"_s << Subs{{u"[a]"_s, u"[a][a]"_s}} << u"v=[a][a];"_s;
    QTest::newRow("later token found inside an earlier value")
        << u"[a]|[b]"_s << Subs{{u"[a]"_s, u"[b]"_s}, {u"[b]"_s, u"B"_s}} << u"B|B"_s;
    QTest::newRow("earlier token not found inside a later value")
        << u"[a]|[b]"_s << Subs{{u"[a]"_s, u"A"_s}, {u"[b]"_s, u"[a]"_s}} << u"A|[a]"_s;
    QTest::newRow("bracket tokens are case-sensitive") << u"[A][a]"_s << Subs{{u"[a]"_s, u"x"_s}} << u"[A]x"_s;
    QTest::newRow("case-insensitive token")
        << u"<Nazwa_Skryptu>,<nazwa_skryptu>"_s << Subs{{u"<nazwa_skryptu>"_s, u"T"_s, Qt::CaseInsensitive}} << u"T,T"_s;
    QTest::newRow("values verbatim") << u"\"[a]\""_s << Subs{{u"[a]"_s, u"\"'\\<b>"_s}} << u"\"\"'\\<b>\""_s;
    QTest::newRow("empty value") << u"x[a]y"_s << Subs{{u"[a]"_s, u""_s}} << u"xy"_s;
}

void TestPlaceholder::substitute()
{
    QFETCH(QString, text);
    QFETCH(Subs, subs);
    QFETCH(QString, expected);
    // The call takes the whole substitution list at once, so each row's result reflects the list
    // order.
    QCOMPARE(SubstitutePlaceholders(text, subs), expected);
}

// FillTemplate differs from SubstitutePlaceholders: no inserted value is searched again. So
// swapping [a] and [b] turns "[a]|[b]" into "[b]|[a]". Tokens missing from the hash are left as
// written.
void TestPlaceholder::fill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fills>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no value is searched again")
        << u"[a]|[b]"_s << Fills{{u"[a]"_s, u"[b]"_s}, {u"[b]"_s, u"[a]"_s}} << u"[b]|[a]"_s;
    // Only the inner "[nr]" matches, so the outer brackets stay around the value, giving "x[7]".
    QTest::newRow("token inside brackets") << u"x[[nr]] = 1"_s << Fills{{u"[nr]"_s, u"7"_s}} << u"x[7] = 1"_s;
    QTest::newRow("unknown tokens stay") << u"[a][c]"_s << Fills{{u"[a]"_s, u"1"_s}} << u"1[c]"_s;
}

void TestPlaceholder::fill()
{
    QFETCH(QString, text);
    QFETCH(Fills, values);
    QFETCH(QString, expected);
    QCOMPARE(FillTemplate(text, values), expected);
}

QTEST_GUILESS_MAIN(TestPlaceholder)
#include "tst_placeholder.moc"
