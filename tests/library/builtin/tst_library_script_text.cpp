// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "library/builtin/Catalogue.h"
#include "library/builtin/GenerateBuiltin.h"
#include "library/builtin/LibraryScriptText.h"

using namespace Qt::StringLiterals;

// ScriptFragments is registered so it can be used as a QTest data column.
Q_DECLARE_METATYPE(ScriptFragments)

class TestLibraryScriptText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clipboard_data();
    void clipboard();
    void externalBrowser_data();
    void externalBrowser();
};

void TestLibraryScriptText::clipboard_data()
{
    // ClipboardText writes the head comment, CRLF, the head as given, CRLF, the body comment,
    // CRLF, then the body as given. No line end is added to a head or body that lacks one.
    QTest::addColumn<ScriptFragments>("fragments");
    QTest::addColumn<QString>("expected");

    const QString headComment = u"<!-- Ten fragment powinien być wstawiony w część <HEAD> strony WWW -->"_s;
    const QString bodyComment = u"<!-- Ten fragment powinien być wstawiony w część <BODY> strony WWW -->"_s;
    // With both fragments empty, only the comments and their line ends remain.
    QTest::newRow("both empty") << ScriptFragments{} << headComment + u"\r\n\r\n"_s + bodyComment + u"\r\n"_s;
    QTest::newRow("fragments as they are")
        << ScriptFragments{u"<style>\r\n</style>"_s, u"x\r\n"_s}
        << headComment + u"\r\n<style>\r\n</style>\r\n"_s + bodyComment + u"\r\nx\r\n"_s;
}

void TestLibraryScriptText::clipboard()
{
    QFETCH(ScriptFragments, fragments);
    QFETCH(QString, expected);
    QCOMPARE(ClipboardText(fragments), expected);
}

void TestLibraryScriptText::externalBrowser_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<ScriptFragments>("fragments");
    QTest::addColumn<bool>("external");

    // Script 14 needs an external browser whatever its fragments contain.
    QTest::newRow("browser exit, whatever it holds") << 14 << ScriptFragments{} << true;
    // For other indexes, a "close(" in either fragment, in any letter case, requires an external
    // browser. "closed" and "close (" with a space do not.
    QTest::newRow("close( in the head") << 0 << ScriptFragments{u"w.close()"_s, {}} << true;
    QTest::newRow("Close( in the body") << 0 << ScriptFragments{{}, u"top.Close();"_s} << true;
    QTest::newRow("closed without a bracket") << 0 << ScriptFragments{u"closed"_s, u"close ()"_s} << false;
    // The headliner generated from its default values must not trigger the check.
    QTest::newRow("generated headliner")
        << 34 << GenerateBuiltinFragments(34, Catalogue::valuesFor(34)).fragments << false;
}

void TestLibraryScriptText::externalBrowser()
{
    QFETCH(int, index);
    QFETCH(ScriptFragments, fragments);
    QFETCH(bool, external);
    QCOMPARE(NeedsExternalBrowser(index, fragments), external);
}

QTEST_GUILESS_MAIN(TestLibraryScriptText)
#include "tst_library_script_text.moc"
