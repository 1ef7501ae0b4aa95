// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "library/builtin/ValueEscaping.h"

using namespace Qt::StringLiterals;

// Registering QList<Nest> as a metatype lets it serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(QList<Nest>)

class TestValueEscaping : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escape_data();
    void escape();
};

void TestValueEscaping::escape_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<Nest>>("lands");
    QTest::addColumn<QString>("expected");

    // Nest::js() with no argument escapes a double quote and leaves a single one, as the rows
    // below show, so dq is the double-quoted string case.
    const QList<Nest> dq{Nest::js()};
    const QList<Nest> sq{Nest::js(u'\'')};
    QTest::newRow("plain text untouched everywhere")
        << u"Zażółć gęślą jaźń ..."_s << QList<Nest>{Nest::text(), Nest::attribute(), Nest::js(u'\'')}
        << u"Zażółć gęślą jaźń ..."_s;
    QTest::newRow("js: only its own delimiter") << u"a\"b'c"_s << dq << u"a\\\"b'c"_s;
    QTest::newRow("js: single-quoted") << u"a\"b'c"_s << sq << u"a\"b\\'c"_s;
    QTest::newRow("js: backslashes, trailing one too") << u"a\\b\\"_s << dq << u"a\\\\b\\\\"_s;
    QTest::newRow("js: line breaks") << u"a\r\nb\u2028"_s << dq << u"a\\r\\nb\\u2028"_s;
    QTest::newRow("js: end tag cannot close the script") << u"x</SCRIPT>"_s << dq << u"x<\\/SCRIPT>"_s;
    // Only "<script" (in any case) and "<!--" get \x3C in place of their '<'; the next row shows
    // other tags stay as they are.
    QTest::newRow("js: script start and comment start") << u"<Script><!--"_s << dq << u"\\x3CScript>\\x3C!--"_s;
    QTest::newRow("js: other markup kept") << u"<b>"_s << dq << u"<b>"_s;
    QTest::newRow("text: markup shown as text") << u"<b>&amp;\"'"_s << QList<Nest>{Nest::text()}
                                                 << u"&lt;b&gt;&amp;amp;\"'"_s;
    QTest::newRow("attribute: ampersand and its quote, brackets kept")
        << u"<< a&b \" '"_s << QList<Nest>{Nest::attribute()} << u"<< a&amp;b &quot; '"_s;
    QTest::newRow("attribute in single quotes") << u"\"'"_s << QList<Nest>{Nest::attribute(u'\'')} << u"\"&#39;"_s;
    // The escapes in the list run from first to last: text turns "</" into "&lt;/" first, so the
    // later js pass finds no end tag to break, and it only escapes the quote and the backslash.
    QTest::newRow("written text: entities, then the string")
        << u"</b>\"\\"_s << QList<Nest>{Nest::text(), Nest::js()} << u"&lt;/b&gt;\\\"\\\\"_s;
    QTest::newRow("string in a handler attribute")
        << u"it's \"x\" & \\"_s << QList<Nest>{Nest::js(u'\''), Nest::attribute()}
        << u"it\\'s &quot;x&quot; &amp; \\\\"_s;
    // Traced: js(') gives a\'b"c<\/, attribute turns the quote into &quot;, and the outer js then
    // doubles both backslashes, giving a\\'b&quot;c<\\/.
    QTest::newRow("URL in a handler in written markup")
        << u"a'b\"c</"_s << QList<Nest>{Nest::js(u'\''), Nest::attribute(), Nest::js()}
        << u"a\\\\'b&quot;c<\\\\/"_s;
}

void TestValueEscaping::escape()
{
    QFETCH(QString, value);
    QFETCH(QList<Nest>, lands);
    QFETCH(QString, expected);
    // One call with the whole list must equal the expected text, so each row checks the combined
    // result and not each escape alone.
    QCOMPARE(EscapeValue(value, lands), expected);
}

// No application object is created, so the code under test must run without an event loop.
QTEST_APPLESS_MAIN(TestValueEscaping)
#include "tst_value_escaping.moc"
