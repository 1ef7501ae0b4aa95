// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QTest>

#include "document/EditorPane.h"
#include "highlight/JScriptParser.h"
#include "navigation/ReferenceCompletion.h"
#include "navigation/ScriptNamesCache.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The pane is expected to keep its text with CR LF line ends, so expected text written with \n is
// converted before it is compared.
QString crlf(QString text)
{
    return text.replace(u"\n"_s, u"\r\n"_s);
}

// Key by key; a Polish letter comes as the text of a key without a code, as a keyboard sends it.
void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // ASCII characters go through keyClick, which derives the key code from the character; any
        // other character is sent as bare text under Qt::Key_unknown.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// Each test builds a fresh pane with a script parser and reference completion attached, types into
// it with real key events and checks the list, the chosen text, the caret and the call tip.
class TestReferenceCompletion : public QObject
{
    Q_OBJECT

    JScriptParser *m_parser = nullptr;
    EditorPane *m_pane = nullptr;
    ReferenceCompletion *m_completion = nullptr;

    // The pane holds `before`, the caret at its end, and then `typed` is typed key by key.
    void typeAfter(const QString &before, const QString &typed)
    {
        m_pane->setContractText(before);
        // With the caret at the end, every typed key appends to before.
        m_pane->setSelectionStartPos(int(before.size()));
        typeKeys(m_pane, typed);
    }

private Q_SLOTS:
    void init()
    {
        m_parser = new JScriptParser;
        m_pane = new EditorPane;
        m_parser->attach(m_pane);
        m_completion = new ReferenceCompletion(m_pane);
        m_completion->attach(m_pane);
        m_pane->resize(700, 400);
        // The pane is shown and its window awaited so the key events below act on an exposed,
        // focused widget.
        m_pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pane));
        m_pane->setFocus();
    }

    void cleanup()
    {
        // The parser is detached while the pane still exists, and only then are both deleted; init
        // builds them anew for every test function and data row.
        m_parser->detach(m_pane);
        delete m_pane;
        delete m_parser;
    }

    void listWhileTyping_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected"); // empty: no list
        // After "docu" a list is open, and the selected entry is the first match for the whole
        // typed prefix, here document.alinkColor.
        QTest::newRow("three letters in a script") << u"<SCRIPT>\n"_s << u"docu"_s << u"document.alinkColor"_s;
        // Two letters open nothing, so the list waits for a third.
        QTest::newRow("two letters are not enough") << u"<SCRIPT>\n"_s << u"do"_s << QString();
        QTest::newRow("narrowed as typing goes on") << u"<SCRIPT>\n"_s << u"document.wr"_s << u"document.write(\"..\")"_s;
        // Names declared in the script itself, Polish letters included, are offered next to the
        // reference names.
        QTest::newRow("own function") << u"<SCRIPT>\nfunction pokażLicznik(n) {}\n"_s << u"pokaż"_s << u"pokażLicznik"_s;
        QTest::newRow("vbscript") << u"<SCRIPT LANGUAGE=\"VBScript\">\n"_s << u"datea"_s << u"DateAdd(..)"_s;
        // Inside an opening tag, event attribute names are offered, with the typed letters matched
        // in any case.
        QTest::newRow("event in a tag") << u"<A HREF=\"a.html\" "_s << u"onmo"_s << u"onMouseDown=\"..\""_s;
        QTest::newRow("tag name") << u"<P>"_s << u"<tab"_s << u"TABLE"_s;
        QTest::newRow("not in text") << u"<P>"_s << u"document"_s << QString();
        QTest::newRow("not in a script string") << u"<SCRIPT>\nx = '"_s << u"docu"_s << QString();
        // "var" typed in full matches a name exactly, so no list opens.
        QTest::newRow("a whole name needs no list") << u"<SCRIPT>\n"_s << u"var"_s << QString();
    }

    void listWhileTyping()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        typeAfter(before, typed);
        // Typing alone never inserts anything: the text is exactly what was typed.
        QCOMPARE(m_pane->contractText(), crlf(before + typed));
        QCOMPARE(m_pane->isListActive(), !selected.isEmpty());
        QCOMPARE(m_pane->currentCompletion(), selected);
    }

    void choosing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        // The ".." placeholder is dropped and the caret left where it stood; positions count a
        // line break as one, so 9 characters for "<SCRIPT>\n", 15 for "document.write(" and 1 for
        // the quote give 25, between the quotes.
        QTest::newRow("template, caret at its placeholder")
            << u"<SCRIPT>\n"_s << u"document.wr"_s << u"<SCRIPT>\ndocument.write(\"\")"_s << 25;
        // The reference spelling replaces the typed letters, so "datea" becomes DateAdd(); 29
        // characters for the first line and its break plus 8 for "DateAdd(" give caret 37, between
        // the parentheses.
        QTest::newRow("typed in another case") << u"<SCRIPT LANGUAGE=\"VBScript\">\n"_s << u"datea"_s
                                               << u"<SCRIPT LANGUAGE=\"VBScript\">\nDateAdd()"_s << 37;
        QTest::newRow("event attribute") << u"<A "_s << u"onmo"_s << u"<A onMouseDown=\"\""_s << 16;
        // Without a placeholder the caret ends after the name: 9 plus 13 gives 22.
        QTest::newRow("no placeholder") << u"<SCRIPT>\n"_s << u"location.hr"_s << u"<SCRIPT>\nlocation.href"_s << 22;
    }

    void choosing()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, caret);
        typeAfter(before, typed);
        QVERIFY(m_pane->isListActive());
        // Return takes the selected entry and closes the list.
        QTest::keyClick(m_pane, Qt::Key_Return);
        QVERIFY(!m_pane->isListActive());
        QCOMPARE(m_pane->contractText(), crlf(after));
        QCOMPARE(m_pane->caretPosition(), caret);
        // One undo takes the whole choice back, leaving what was typed.
        m_pane->undo();
        QCOMPARE(m_pane->contractText(), crlf(before + typed));
    }

    void listKeyOpensAtOnce()
    {
        typeAfter(u"<SCRIPT>\nx = "_s, QString());
        // The list key opens the list even with no letters typed, and inserts no text of its own.
        QTest::keySequence(m_pane, QKeySequence(ReferenceCompletion::ListKey));
        QVERIFY(m_pane->isListActive());
        QCOMPARE(m_pane->contractText(), u"<SCRIPT>\r\nx = "_s);
        QTest::keyClick(m_pane, Qt::Key_Escape);
        QVERIFY(!m_pane->isListActive());
        // Where nothing fits, the key opens nothing and types nothing either.
        typeAfter(u"<P>"_s, u"do"_s);
        QTest::keySequence(m_pane, QKeySequence(ReferenceCompletion::ListKey));
        QVERIFY(!m_pane->isListActive());
        QCOMPARE(m_pane->contractText(), u"<P>do"_s);
    }

    // A script too large to scan on a key is scanned while typing pauses: its names come a
    // moment later instead of holding the key up.
    void ownNamesOfALargeScript()
    {
        QString script = u"<SCRIPT>\nfunction pokażWszystko(a) {}\n"_s;
        // The script is padded until it is longer than ScanAtOnceLimit, so its own names are not
        // scanned while a key is handled.
        while (script.size() <= ScriptNamesCache::ScanAtOnceLimit)
            script += u"var licznik = licznik + 1; // wiersz wypełnienia\n"_s;
        typeAfter(script, u"pok"_s);
        const auto listed = [this] {
            QTest::keySequence(m_pane, QKeySequence(ReferenceCompletion::ListKey));
            return m_pane->currentCompletion();
        };
        // QTRY_COMPARE calls listed again, pressing the list key each time, until it matches or
        // the timeout passes, so the test waits for the scan made in the pause.
        QTRY_COMPARE(listed(), u"pokażWszystko"_s);
    }

    void listKeyOnTheShortcutPage()
    {
        QFile page(u":/help/skroty.html"_s);
        QVERIFY(page.open(QIODevice::ReadOnly));
        // The key is rendered in its native text, the form a user sees, and the help page must
        // hold it as the whole text between two tags.
        const QString key = QKeySequence(ReferenceCompletion::ListKey).toString(QKeySequence::NativeText);
        QVERIFY2(QString::fromUtf8(page.readAll()).contains(u">%1<"_s.arg(key)), qPrintable(key));
    }

    void callTip_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");
        QTest::newRow("reference function") << u"<SCRIPT>\n"_s << u"alert("_s << u"window.alert(\"…\")"_s;
        // A blank between the name and the parenthesis still finds the function, and the tip shows
        // its declared parameters.
        QTest::newRow("own function") << u"<SCRIPT>\nfunction pokaż(n, krok) {}\n"_s << u"pokaż ("_s
                                       << u"pokaż(n, krok)"_s;
        // Tips also work in an event attribute value, not only inside SCRIPT.
        QTest::newRow("in an event value") << u"<A onClick=\""_s << u"Math.round("_s << u"Math.round(…)"_s;
        QTest::newRow("unknown function") << u"<SCRIPT>\n"_s << u"nieznana("_s << QString();
        // Once the parenthesis is closed the tip is gone.
        QTest::newRow("closed again") << u"<SCRIPT>\n"_s << u"alert(1)"_s << QString();
        QTest::newRow("not in text") << u"<P>"_s << u"alert("_s << QString();
    }

    void callTip()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        typeAfter(before, typed);
        QCOMPARE(m_pane->callTipText(), tip);
        // The tip is only shown; it adds nothing to the text.
        QCOMPARE(m_pane->contractText(), crlf(before + typed));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestReferenceCompletion)
#include "tst_reference_completion.moc"
