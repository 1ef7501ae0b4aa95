// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "preview/ConsoleEntry.h"
#include "preview/PageLineMap.h"
#include "preview/PageReport.h"

using namespace Qt::StringLiterals;

namespace {

const QUrl Page(u"file:///run/notarion/prev.html"_s);

// The engine's (line, column) of the first character of `needle` in the page of `script`,
// counted with HTML's line ends only: right wherever no script holds U+2028 or U+2029.
std::pair<int, int> enginePlace(const ScriptFragments &script, const QString &needle)
{
    // Builds the same page text the map builds, so the offset of `needle` includes whatever markup
    // the map places around the head and the body.
    const QString page = PageLineMap(script).pageText();
    // Takes the first occurrence; a needle that is not in the page gives -1, the loop does not
    // run, and the result is (1, 0).
    const qsizetype at = page.indexOf(needle);
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < at; ++i) {
        if (page[i] == u'\n' || (page[i] == u'\r' && (i + 1 >= page.size() || page[i + 1] != u'\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    // Columns are 1-based and counted in UTF-16 code units from the start of the needle's line.
    return {line, int(at - lineStart) + 1};
}

} // namespace

// Each `_data` slot fills a table whose rows QTest feeds, one at a time, to the slot of the same
// name without the suffix.
class TestConsoleMap : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // An error at the column the engine gives lands on its pane and line, on every line where
    // the page joins the head and the body.
    void errorsOnBoundaryLines_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("where");
        // The head ends without a line break, so its last line and the body's first line share one
        // page line and only the column tells `bb()` from `cc()`.
        const QString head = u"<SCRIPT>aa();\r\nbb();</SCRIPT>"_s;
        const QString body = u"<SCRIPT>cc();</SCRIPT>\r\n<P>x</P>\r\n<SCRIPT>dd();</SCRIPT>"_s;
        // The expected text is the pane's name and the pane's own line number, as LocationText
        // formats it.
        QTest::newRow("head's first line") << head << body << u"aa()"_s << u"HEAD, linia 1"_s;
        QTest::newRow("head's last line, shared with the body") << head << body << u"bb()"_s << u"HEAD, linia 2"_s;
        QTest::newRow("body's first line, shared with the head") << head << body << u"cc()"_s << u"BODY, linia 1"_s;
        QTest::newRow("body's last line") << head << body << u"dd()"_s << u"BODY, linia 3"_s;
        QTest::newRow("one-line head and body: head")
            << u"<SCRIPT>hh();</SCRIPT>"_s << u"<SCRIPT>bb();</SCRIPT>"_s << u"hh()"_s << u"HEAD, linia 1"_s;
        QTest::newRow("one-line head and body: body")
            << u"<SCRIPT>hh();</SCRIPT>"_s << u"<SCRIPT>bb();</SCRIPT>"_s << u"bb()"_s << u"BODY, linia 1"_s;
        QTest::newRow("empty head") << QString() << u"<SCRIPT>bb();</SCRIPT>"_s << u"bb()"_s << u"BODY, linia 1"_s;
        // Code in an event-handler attribute is located like code in a SCRIPT element.
        QTest::newRow("handler on the body's first line")
            << u"<SCRIPT>var a;</SCRIPT>"_s << u"<DIV onclick=\"zz()\">x</DIV>"_s << u"zz()"_s << u"BODY, linia 1"_s;
        QTest::newRow("lone CR ends a line") << QString() << u"<P>a</P>\r<P>b</P>\r<SCRIPT>cr();</SCRIPT>"_s
                                             << u"cr()"_s << u"BODY, linia 3"_s;
        // A doctype and HTML/BODY tags typed into the body pane are counted as body lines like any
        // other markup.
        QTest::newRow("whole document in the body")
            << QString() << u"<!DOCTYPE html>\r\n<html><body>\r\n<script>wd();</script>"_s << u"wd()"_s << u"BODY, linia 3"_s;
    }
    void errorsOnBoundaryLines()
    {
        QFETCH(QString, head);
        QFETCH(QString, body);
        QFETCH(QString, needle);
        QFETCH(QString, where);
        const ScriptFragments script{head, body};
        // The engine's place is derived from the page text rather than typed in, so each row
        // follows whatever the map adds around the panes.
        const auto [line, column] = enginePlace(script, needle);
        // `locate` turns the engine's line and column into a pane and pane line; the comparison is
        // on the formatted text.
        QCOMPARE(LocationText(PageLineMap(script).locate(line, column)), where);
    }

    // Inside a script JavaScript also ends lines at U+2028 and U+2029, and numbers on from there;
    // the markup after the script is counted as HTML counts it.
    void separatorsInScripts_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("where");
        // BODY line 1: <SCRIPT>var s = "a<U+2028>b"; x1();     (engine lines 1 and 2)
        // BODY line 2: x2();</SCRIPT><P onclick="x3()">          (engine line 3 in the script, 2 after it)
        QTest::newRow("before the separator") << 1 << 9 << u"BODY, linia 1"_s;
        QTest::newRow("after the separator, same pane line") << 2 << 5 << u"BODY, linia 1"_s;
        QTest::newRow("script's next line") << 3 << 1 << u"BODY, linia 2"_s;
        QTest::newRow("markup after the script, as HTML counts it") << 2 << 28 << u"BODY, linia 2"_s;
    }
    void separatorsInScripts()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, where);
        const ScriptFragments script{QString(), u"<SCRIPT>var s = \"a\u2028b\"; x1();\r\nx2();</SCRIPT><P onclick=\"x3()\">"_s};
        QCOMPARE(LocationText(PageLineMap(script).locate(line, column)), where);
    }

    // What the page's reports point at: the pane line, another file, or where code given as text
    // came from, never a line inside that text.
    void reportedPlaces_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("place");
        // Reports whose url equals this page address are mapped onto the panes; any other url is
        // named by its file.
        const QString page = Page.toString();
        QTest::newRow("error in the page")
            << uR"j({"kind":"error","message":"Uncaught ReferenceError: f is not defined","url":"%1","line":1,"column":59,"stack":"ReferenceError: f is not defined\n    at %1:1:59"})j"_s
                   .arg(page)
            << u"Uncaught ReferenceError: f is not defined"_s << u"BODY, linia 1"_s;
        // A url other than the page keeps its own line number and is shown by file name only.
        QTest::newRow("error in an external file")
            << uR"j({"kind":"error","message":"Uncaught TypeError: x","url":"file:///home/a/ext.js","line":3,"column":1,"stack":""})j"_s
            << u"Uncaught TypeError: x"_s << u"ext.js, linia 3"_s;
        // For code handed to setTimeout as a string, the place comes from `site`: the frames of
        // the injected script's source are passed over, and the first page frame, 1:21 in `start`
        // on the head line, is used.
        QTest::newRow("setTimeout given a string, called from the head")
            << uR"j({"kind":"error","message":"Uncaught ReferenceError: g","stack":"ReferenceError: g\n    at eval (eval at args.<computed> (userscript:notarion-console:33:20), <anonymous>:1:1)","code":"setTimeout","site":"Error\n    at window.<computed> (userscript:notarion-console:26:18)\n    at start (%1:1:21)\n    at %1:2:1"})j"_s
                   .arg(page)
            << u"Uncaught ReferenceError: g"_s << u"kod z setTimeout (HEAD, linia 1)"_s;
        // When the first frame after the injected script is in another file, that file's name and
        // line are given.
        QTest::newRow("setInterval from another file")
            << uR"j({"kind":"error","message":"Uncaught g","code":"setInterval","site":"Error\n    at window.<computed> (userscript:notarion-console:26:18)\n    at file:///home/a/ext.js:7:3"})j"_s
            << u"Uncaught g"_s << u"kod z setInterval (ext.js, linia 7)"_s;
        QTest::newRow("eval, at the line of its call")
            << uR"j({"kind":"error","message":"Uncaught ReferenceError: d","url":"%1","line":2,"column":1,"stack":"ReferenceError: d\n    at eval (eval at <anonymous> (%1:1:1), <anonymous>:2:1)\n    at %1:2:1"})j"_s
                   .arg(page)
            << u"Uncaught ReferenceError: d"_s << u"kod z eval lub new Function (BODY, linia 2)"_s;
        // When the stack holds only an `<anonymous>` frame, no pane line is given, although the
        // report has a url and a line.
        QTest::newRow("javascript: address, no line")
            << uR"j({"kind":"error","message":"Uncaught ReferenceError: j","url":"%1","line":1,"column":1,"stack":"ReferenceError: j\n    at <anonymous>:1:1"})j"_s
                   .arg(page)
            << u"Uncaught ReferenceError: j"_s << u"kod podany jako tekst"_s;
        // A load report is built into a message from its tag and the file name; the place is that
        // file name.
        QTest::newRow("missing script file")
            << uR"j({"kind":"load","url":"file:///home/a/brak.js","tag":"script"})j"_s
            << u"Nie można wczytać skryptu brak.js"_s << u"brak.js"_s;
        // A file from the web keeps its full address as the place, while the message names only
        // the file.
        QTest::newRow("missing picture from the web")
            << uR"j({"kind":"load","url":"http://example.org/img/logo.gif","tag":"IMG"})j"_s
            << u"Nie można wczytać obrazka logo.gif"_s << u"http://example.org/img/logo.gif"_s;
    }
    void reportedPlaces()
    {
        QFETCH(QString, json);
        QFETCH(QString, message);
        QFETCH(QString, place);
        // HEAD line 1: <SCRIPT>start();</SCRIPT>; BODY line 1: <SCRIPT>x();, line 2: the eval
        const ScriptFragments script{u"<SCRIPT>start();</SCRIPT>"_s, u"<SCRIPT>x();\r\neval('a;\\nd()');</SCRIPT>"_s};
        // A report is the marker followed by JSON; the second argument is the source the console
        // message came from.
        const std::optional<PageReport::Report> report =
            PageReport::Parse(PageReport::Marker + json, u"userscript:notarion-console"_s);
        QVERIFY(report);
        const ConsoleEntry entry = PageReport::Entry(*report, PageLineMap(script), Page);
        QCOMPARE(entry.message, message);
        QCOMPARE(LocationText(entry.where), place);
        // Load reports are warnings; every other kind is an error.
        QCOMPARE(entry.level, report->kind == PageReport::Report::Kind::Load ? ConsoleEntry::Level::Warning
                                                                            : ConsoleEntry::Level::Error);
    }

    // Only the injected script's messages are reports; the page cannot pass for it.
    void reportsComeOnlyFromTheInjectedScript()
    {
        const QString text = PageReport::Marker + uR"j({"kind":"error","message":"m"})j"_s;
        // The same text is a report only when its source is the injected script's name.
        QVERIFY(PageReport::Parse(text, u"userscript:notarion-console"_s));
        // Given the page's own address as the source, the same marked text is refused.
        QVERIFY(!PageReport::Parse(text, Page.toString()));
        // Text without the marker is never parsed as a report.
        QVERIFY(!PageReport::Parse(u"zwykły komunikat"_s, u"userscript:notarion-console"_s));
        // A marker followed by broken JSON gives no report rather than a partial one.
        QVERIFY(!PageReport::Parse(PageReport::Marker + u"{zepsuty"_s, u"userscript:notarion-console"_s));
    }

    void engineMessagesAreNotThePage_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("internal");
        // The chrome-error, chrome and devtools schemes count as the engine's own.
        QTest::newRow("error page") << u"chrome-error://chromewebdata/"_s << true;
        QTest::newRow("engine page") << u"chrome://resources/x.js"_s << true;
        QTest::newRow("developer tools") << u"devtools://devtools/bundled/x.js"_s << true;
        // The page, web scripts and an about:blank pop-up written by the page all count as the
        // page.
        QTest::newRow("the page") << Page.toString() << false;
        QTest::newRow("a script from the web") << u"https://example.org/a.js"_s << false;
        QTest::newRow("a written pop-up") << u"about:blank"_s << false;
    }
    void engineMessagesAreNotThePage()
    {
        QFETCH(QString, source);
        QFETCH(bool, internal);
        QCOMPARE(PageReport::IsEngineInternal(source), internal);
    }

    void popupEntriesSaySo()
    {
        // The fields are level, message, place (part, line, address and one more field left empty)
        // and the pop-up flag.
        ConsoleEntry entry{ConsoleEntry::Level::Error, u"m"_s, {ScriptPart::Elsewhere, 4, u"file:///a/okno.html"_s, {}}, true};
        // A pop-up's place is prefixed with the pop-up label and shown by file name and line.
        QCOMPARE(PlaceText(entry), u"okno podręczne: okno.html, linia 4"_s);
        entry.where = {};
        // With no place, a pop-up entry still says it came from a pop-up.
        QCOMPARE(PlaceText(entry), u"okno podręczne"_s);
        entry.fromPopup = false;
        // An entry that is neither from a pop-up nor placed has empty place text.
        QCOMPARE(PlaceText(entry), QString());
    }
};

// Runs the tests under a QCoreApplication; nothing here needs widgets.
QTEST_GUILESS_MAIN(TestConsoleMap)
#include "tst_console_map.moc"
