// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCollator>
#include <QFile>
#include <QTest>

#include <algorithm>

#include "navigation/ScriptComponents.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// "caption|Head|line" per entry, so a table row reads like the navigator's list.
QStringList describe(const QList<ScriptComponent> &components)
{
    QStringList out;
    for (const ScriptComponent &c : components)
        out.append(u"%1|%2|%3"_s.arg(c.caption, ScriptSectionName(c.section)).arg(c.line));
    return out;
}

// The order the list has always had: both panes scanned, then one stable sort comparing each
// pair of captions through the collator.
QList<ScriptComponent> collatedOrder(const QString &head, const QString &body)
{
    // Head entries go first so that, with a stable sort, equal captions keep the head entry before
    // the body one.
    QList<ScriptComponent> all = ScanScriptSection(head, HeadSection);
    all.append(ScanScriptSection(body, BodySection));
    // QLocale() is the default locale, which sortMatchesTheCollator sets for each row before
    // calling this.
    const QCollator collator{QLocale()};
    std::stable_sort(all.begin(), all.end(), [&](const ScriptComponent &a, const ScriptComponent &b) {
        return collator.compare(a.caption, b.caption) < 0;
    });
    return all;
}

} // namespace

// Checks what ScanScriptComponents lists from the head and body panes, and that its order equals a
// plain collator sort.
class TestScriptComponents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scan_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("function header, brace cut off")
            << u"<SCRIPT>\r\nfunction go(a, b) {\r\n}\r\n"_s << QString()
            << QStringList{u"function go(a, b)|Head|1"_s};
        // Captions end at the first closing parenthesis on the line, so the if found on the same
        // line repeats the for's caption.
        QTest::newRow("for and if on one line give two entries, for first")
            << QString() << u"x\r\nfor (i=0; i<n; i++) if (a[i]) break;\r\n"_s
            << QStringList{u"for (i=0; i<n; i++)|Body|1"_s, u"for (i=0; i<n; i++)|Body|1"_s};
        QTest::newRow("capital Function and Sub")
            << u"Function Twice(x)\r\nSub Hello()\r\n"_s << QString()
            << QStringList{u"Function Twice(x)|Head|0"_s, u"Sub Hello()|Head|1"_s};
        // Nothing is listed without a parenthesis on the keyword's own line.
        QTest::newRow("condition without parenthesis")
            << u"If x > 1 Then\r\nwhile x\r\n"_s << u"Sub Run\r\n"_s << QStringList{};
        QTest::newRow("parenthesis only on a later line")
            << u"function f(a,\r\n  b) {\r\n"_s << QString() << QStringList{};
        QTest::newRow("tabs removed, not turned into blanks, blanks trimmed")
            << u"\t  function f(\ta,\tb)\t{\r\n"_s << QString() << QStringList{u"function f(a,b)|Head|0"_s};
        QTest::newRow("keyword after the parenthesis")
            << QString() << u"x = g(1); if y\r\n"_s << QStringList{u"x = g(1)|Body|0"_s};
        // The keyword may sit inside a longer word or a comment: "elseif (" still holds "if ".
        QTest::newRow("part of a word, in a comment")
            << QString() << u"// elseif (x)\r\n"_s << QStringList{u"// elseif (x)|Body|0"_s};
        // Without the blank after the keyword, nothing is taken.
        QTest::newRow("keyword needs its blank")
            << u"if(x) {}\r\nfunction(x)\r\n"_s << QString() << QStringList{};
        // Case is folded only for ASCII letters, so the first line, starting with a non-ASCII
        // letter, is not taken as Sub.
        QTest::newRow("only ASCII letters are lowered")
            << u"\u017Fub x()\r\nSUB y()\r\n"_s << QString() << QStringList{u"SUB y()|Head|1"_s};
        // Entries from both panes share one collated order, in which Beta follows alpha regardless
        // of case.
        QTest::newRow("both panes in one alphabetical order")
            << u"function zeta()\r\nwith (document)\r\n"_s
            << u"function alpha()\r\nswitch (k) {\r\nfunction Beta()\r\n"_s
            << QStringList{u"function alpha()|Body|0"_s, u"function Beta()|Body|2"_s,
                           u"function zeta()|Head|0"_s, u"switch (k)|Body|1"_s,
                           u"with (document)|Head|1"_s};
        QTest::newRow("LF, CR and CR LF count one line each")
            << u"a\nb\rc\r\n\r\nwhile (x)"_s << QString() << QStringList{u"while (x)|Head|4"_s};
        QTest::newRow("empty panes") << QString() << QString() << QStringList{};
    }

    void scan()
    {
        QFETCH(QString, head);
        QFETCH(QString, body);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(ScanScriptComponents(head, body)), expected);
    }

    // Captions of plain ASCII are ordered without the collator; the result must be the
    // collator's order all the same, next to captions with Polish letters, in any locale.
    void sortMatchesTheCollator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("script");
        QString mixed;
        const QStringList names = {
            u"a"_s, u"A"_s, u"b"_s, u"B"_s, u"ab"_s, u"Ab"_s, u"aB"_s, u"a b"_s, u"a_b"_s, u"a-b"_s,
            u"a.b"_s, u"a1"_s, u"a10"_s, u"a2"_s, u"ą"_s, u"Ą"_s, u"ł"_s, u"z"_s, u"Ż"_s, u"ch"_s,
            u"cz"_s, u"h"_s, u"aa"_s, u"å"_s, u"$x"_s, u"_x"_s, u"~x"_s, u"9x"_s, u"(x"_s, u"[x"_s,
            u"\"x"_s, u"x'"_s, u"x@"_s, u"x{"_s, u"x|"_s, u"x^"_s, u"x`"_s, u"x="_s, u"x<"_s};
        // Each name gets four endings, in both a function caption and an if caption, so ASCII and
        // non-ASCII captions of many shapes sit side by side.
        for (const QString &a : names)
            for (const QString &b : {u"f"_s, u"F"_s, u"ó"_s, u"&"_s})
                mixed += u"function "_s + a + b + u"()\r\nif ("_s + b + a + u")\r\n"_s;
        for (const char *locale : {"pl_PL", "en_US", "cs_CZ", "da_DK", "de_DE"})
            QTest::newRow(locale) << QString::fromLatin1(locale) << mixed;
        QFile jquery(u"/usr/share/javascript/jquery/jquery.js"_s);
        // The large real script is compared only where that file is installed.
        if (jquery.open(QIODevice::ReadOnly))
            QTest::newRow("jquery.js") << u"pl_PL"_s << QString::fromUtf8(jquery.readAll());
        else
            qWarning("jquery.js not found (package libjs-jquery): the large real script is not compared");
    }
    void sortMatchesTheCollator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, script);
        // Both lists are built under the row's locale, and the saved default is restored before
        // any check can end the row early.
        const QLocale saved;
        QLocale::setDefault(QLocale(locale));
        // The same script in both panes gives each caption twice, which also checks that ties keep
        // the head entry before the body one.
        const QList<ScriptComponent> sorted = ScanScriptComponents(script, script);
        const QList<ScriptComponent> expected = collatedOrder(script, script);
        QLocale::setDefault(saved);
        // Guards against a scan that finds almost nothing and so makes the comparison trivial; the
        // mixed rows give 39 names × 4 endings × 2 captions × 2 panes, 624 entries.
        QVERIFY(sorted.size() > 100);
        QCOMPARE(describe(sorted), describe(expected));
    }

};

QTEST_GUILESS_MAIN(TestScriptComponents)
#include "tst_script_components.moc"
