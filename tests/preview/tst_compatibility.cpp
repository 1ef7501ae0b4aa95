// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "library/builtin/Catalogue.h"
#include "library/builtin/GenerateBuiltin.h"
#include "preview/CompatibilityScan.h"
#include "preview/ConsoleEntry.h"

using namespace Qt::StringLiterals;

namespace {

// "rule@HEAD:line" / "rule@BODY:line", in the order found.
QStringList describe(const QList<CompatibilityScan::Finding> &findings)
{
    QStringList out;
    for (const auto &f : findings)
        out << u"%1@%2:%3"_s.arg(f.ruleId, f.where.part == ScriptPart::Head ? u"HEAD"_s : u"BODY"_s)
                   .arg(f.where.line);
    return out;
}

} // namespace

class TestCompatibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every built-in rule must have a pattern that compiles and a message ending in a full stop;
    // the ids are then compared as an ordered list, so adding, removing or reordering a rule means
    // changing that list.
    void everyRuleHasItsMessage()
    {
        const auto &rules = CompatibilityScan::BuiltInRules();
        QStringList ids;
        for (const auto &r : rules) {
            ids << r.id;
            QVERIFY2(r.pattern.isValid(), qPrintable(r.id));
            QVERIFY2(r.message.endsWith(u'.'), qPrintable(r.id));
        }
        QCOMPARE(ids, QStringList({u"document-all"_s, u"document-layers"_s, u"window-status"_s,
                                   u"vbscript-language"_s, u"vbscript-type"_s, u"activex"_s, u"modal-dialog"_s,
                                   u"capture-events"_s, u"blink"_s, u"app-name"_s, u"attach-event"_s, u"layer-tag"_s,
                                   u"layer-written"_s, u"layers-collection"_s, u"ie-filters"_s, u"ie-filter-style"_s,
                                   u"ie-filter-written"_s, u"current-style"_s, u"pixel-position"_s, u"bgsound"_s, u"bgsound-written"_s,
                                   u"sidebar-panel"_s, u"add-favorite"_s, u"msie-sniffing"_s}));
    }

    // Rule lines hold five tab-separated fields: id, place, pattern, exception pattern and
    // message, with # lines as comments that still count in the numbering; each row breaks one
    // thing and expects the numbered line of the fault.
    void brokenRuleFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("four fields") << u"# c\nx\tscript\tfoo\tWiadomość.\n"_s << u"linia 2: oczekiwano pięciu pól"_s;
        QTest::newRow("unknown place") << u"x\ttext\tfoo\t-\tWiadomość.\n"_s << u"linia 1: nieznany obszar \"text\""_s;
        // Pattern errors append the regular expression library's own English message after the
        // line number, so these two rows depend on that wording.
        QTest::newRow("bad pattern") << u"x\tscript\t(foo\t-\tWiadomość.\n"_s << u"linia 1: missing closing parenthesis"_s;
        QTest::newRow("bad exception") << u"x\tscript\tfoo\t[a\tWiadomość.\n"_s
                                       << u"linia 1: missing terminating ] for character class"_s;
    }
    void brokenRuleFiles()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString why;
        // Each broken text must give an empty rule list and exactly the expected reason.
        QVERIFY(CompatibilityScan::ParseRules(text, &why).isEmpty());
        QCOMPARE(why, error);
    }

    void legacyPatterns_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("found");
        const auto js = [](const QString &code) { return u"<SCRIPT LANGUAGE=\"JavaScript\">\r\n"_s + code + u"\r\n</SCRIPT>\r\n"_s; };

        QTest::newRow("document.all in code") << QString() << js(u"if (document.all) x = 1;"_s)
                                              << QStringList{u"document-all@BODY:2"_s};
        // Text inside string literals and comments is not code and must be skipped, as these rows
        // show for strings, line comments and block comments spanning several lines.
        QTest::newRow("document.all in a string") << QString() << js(u"var s = \"document.all\";"_s) << QStringList();
        QTest::newRow("document.all in a line comment") << QString() << js(u"x = 1; // document.all"_s) << QStringList();
        QTest::newRow("document.layers in a block comment")
            << QString() << js(u"/* old:\r\ndocument.layers\r\n*/ x = 1;"_s) << QStringList();
        QTest::newRow("document.layers in the head's code")
            << js(u"var ns = document.layers ? 1 : 0;"_s) << QString() << QStringList{u"document-layers@HEAD:2"_s};
        // Plain page text outside SCRIPT blocks and event handlers is not scanned for script
        // rules.
        QTest::newRow("page text is no code") << QString() << u"<P>document.all i window.status = 1</P>"_s << QStringList();
        QTest::newRow("status line from a handler")
            << QString() << u"<A HREF=\"#\"\r\n onMouseOver=\"window.status='Witaj'; return true\">x</A>"_s
            << QStringList{u"window-status@BODY:2"_s};
        QTest::newRow("bare status assignment") << QString() << js(u"status = \"tekst\";"_s)
                                                << QStringList{u"window-status@BODY:2"_s};
        // Comparing status, declaring it with var, setting the status of another object and using
        // a longer name that merely contains it must all pass without a finding.
        QTest::newRow("status compared, declared, of an object")
            << QString() << js(u"if (status == 1) { var status = 2; req.status = 3; defaultStatus2 = 4; }"_s)
            << QStringList();
        QTest::newRow("VBScript block") << QString() << u"<SCRIPT LANGUAGE=\"VBScript\">\r\nMsgBox \"x\"\r\n</SCRIPT>"_s
                                        << QStringList{u"vbscript-language@BODY:1"_s};
        // Tag and attribute names and values match in any case, and unquoted values match too.
        QTest::newRow("VBScript unquoted, lower case") << u"<script language=vbscript>\r\n</script>"_s << QString()
                                                       << QStringList{u"vbscript-language@HEAD:1"_s};
        QTest::newRow("VBScript by type") << QString() << u"<SCRIPT TYPE=\"text/vbscript\"></SCRIPT>"_s
                                          << QStringList{u"vbscript-type@BODY:1"_s};
        // An HTML comment hides a tag as surely as a script comment hides code.
        QTest::newRow("VBScript tag in a comment") << QString() << u"<!-- <SCRIPT LANGUAGE=\"VBScript\"> -->"_s
                                                   << QStringList();
        QTest::newRow("ActiveX object") << QString() << js(u"var x = new ActiveXObject(\"Msxml2.XMLHTTP\");"_s)
                                        << QStringList{u"activex@BODY:2"_s};
        QTest::newRow("ActiveX in a string") << QString() << js(u"alert('new ActiveXObject');"_s) << QStringList();
        QTest::newRow("modal dialog") << QString() << js(u"window.showModalDialog('a.html');"_s)
                                      << QStringList{u"modal-dialog@BODY:2"_s};
        // captureEvents and releaseEvents fall under one rule, giving one finding on each line.
        QTest::newRow("captured and released events")
            << QString() << js(u"document.captureEvents(Event.MOUSEMOVE);\r\ndocument.releaseEvents(Event.MOUSEMOVE);"_s)
            << QStringList{u"capture-events@BODY:2"_s, u"capture-events@BODY:3"_s};
        QTest::newRow("blink") << QString() << u"<P>\r\n<blink>Nowość!</blink></P>"_s << QStringList{u"blink@BODY:2"_s};
        // A BLINK tag written from a string gives no finding, while LAYER and BGSOUND below have
        // their own rules for tags written by a script.
        QTest::newRow("blink written from a string") << QString() << js(u"document.write(\"<BLINK>x</BLINK>\");"_s)
                                                     << QStringList();
        QTest::newRow("browser sniffing") << QString() << js(u"if (navigator.appName == \"Netscape\") n = 1;"_s)
                                          << QStringList{u"app-name@BODY:2"_s};
        // document.all appears twice on the line but is reported once; the other two rules add one
        // finding each.
        QTest::newRow("several on one line, one each")
            << QString() << js(u"a = document.all; b = document.all; status = navigator.appName;"_s)
            << QStringList{u"document-all@BODY:2"_s, u"window-status@BODY:2"_s, u"app-name@BODY:2"_s};
        // When the script also takes the standard route, here getElementById, the legacy finding
        // is dropped, and this reaches across parts: the head's getElementById silences the body's
        // document.all as well.
        QTest::newRow("layers tested for, with the standard way besides")
            << js(u"function el(id) {\r\n  if (document.layers) return document.layers[id];\r\n"
                  u"  return document.getElementById(id).style;\r\n}"_s)
            << js(u"if (document.all) x = 1;"_s) << QStringList();
        QTest::newRow("the standard way only in a comment does not count")
            << js(u"// document.getElementById\r\nx = document.layers;"_s) << QString()
            << QStringList{u"document-layers@HEAD:3"_s};
        // Head findings come before body findings.
        QTest::newRow("head then body") << js(u"x = document.layers;"_s) << u"<BLINK>b</BLINK>"_s
                                        << QStringList{u"document-layers@HEAD:2"_s, u"blink@BODY:1"_s};
        // Features that real scripts of the time lean on, each found in code, passed over in
        // comments and strings, and silent where the script takes the standard way too.
        QTest::newRow("attachEvent") << QString() << js(u"window.attachEvent('onload', start);"_s)
                                     << QStringList{u"attach-event@BODY:2"_s};
        QTest::newRow("detachEvent in a comment") << QString() << js(u"// el.detachEvent('onclick', f);"_s) << QStringList();
        QTest::newRow("attachEvent after addEventListener")
            << QString()
            << js(u"if (window.addEventListener) window.addEventListener('load', f, false);\r\n"
                  u"else if (window.attachEvent) window.attachEvent('onload', f);"_s)
            << QStringList();
        // Both LAYER and ILAYER tags match layer-tag, one finding per line.
        QTest::newRow("LAYER in markup") << QString() << u"<LAYER ID=\"a\" TOP=10>x</LAYER>\r\n<ilayer src=\"b.html\"></ilayer>"_s
                                         << QStringList{u"layer-tag@BODY:1"_s, u"layer-tag@BODY:2"_s};
        QTest::newRow("LAYER written by the script") << QString() << js(u"document.write('<LAYER NAME=\"m\">');"_s)
                                                     << QStringList{u"layer-written@BODY:2"_s};
        QTest::newRow("LAYER written for Netscape, DIV for the others")
            << QString()
            << js(u"if (document.layers) document.write('<LAYER NAME=\"m\">');\r\n"
                  u"else if (document.getElementById) document.write('<DIV ID=\"m\">');"_s)
            << QStringList();
        QTest::newRow("LAYER in page text and comment") << QString() << u"<P>Warstwa: <!-- <LAYER> --> LAYER</P>"_s << QStringList();
        // document.layers reached through another object still matches document-layers, while a
        // layers collection on any other object matches layers-collection.
        QTest::newRow("layers through another object")
            << QString() << js(u"var l = document.warstwa.document.layers[0];\r\nparent.frames[0].layers['x'].visibility = 'show';"_s)
            << QStringList{u"document-layers@BODY:2"_s, u"layers-collection@BODY:3"_s};
        QTest::newRow("IE filter in a style") << QString() << u"<IMG SRC=\"a.gif\" STYLE=\"filter:alpha(opacity=50)\">"_s
                                              << QStringList{u"ie-filter-style@BODY:1"_s};
        // Only the old function-style filter values are reported; the standard CSS filter
        // functions and opacity are not.
        QTest::newRow("today's filter is fine") << QString() << u"<IMG STYLE=\"filter: blur(2px); opacity: 0.5\">"_s << QStringList();
        QTest::newRow("IE filters from script")
            << QString() << js(u"img.filters.alpha.opacity = n;\r\nimg.style.filter = \"progid:DXImageTransform.Microsoft.Fade()\";"_s)
            << QStringList{u"ie-filters@BODY:2"_s, u"ie-filter-written@BODY:3"_s};
        // Both filter findings are silenced because the script also sets style.opacity for the
        // same effect.
        QTest::newRow("IE filter with the standard opacity besides")
            << QString()
            << js(u"if (img.filters) img.filters.alpha.opacity = n;\r\nelse img.style.opacity = n / 100;\r\n"
                  u"img.style.filter = 'alpha(opacity=' + n + ')';"_s)
            << QStringList();
        QTest::newRow("currentStyle") << QString() << js(u"var c = el.currentStyle.color;"_s)
                                      << QStringList{u"current-style@BODY:2"_s};
        QTest::newRow("currentStyle with getComputedStyle first")
            << QString() << js(u"var s = window.getComputedStyle ? getComputedStyle(el, null) : el.currentStyle;"_s)
            << QStringList();
        QTest::newRow("pixel positions") << QString() << js(u"el.style.pixelTop = 10;\r\nel.style.posLeft += 2;"_s)
                                         << QStringList{u"pixel-position@BODY:2"_s, u"pixel-position@BODY:3"_s};
        QTest::newRow("pixel positions with style.left besides")
            << QString() << js(u"if (el.style.pixelLeft != null) el.style.pixelLeft = x;\r\nelse el.style.left = x + 'px';"_s)
            << QStringList();
        QTest::newRow("pixelTop in a string") << QString() << js(u"alert('style.pixelTop');"_s) << QStringList();
        QTest::newRow("BGSOUND") << u"<bgsound src=\"muzyka.mid\" loop=infinite>"_s << QString()
                                 << QStringList{u"bgsound@HEAD:1"_s};
        QTest::newRow("BGSOUND written by the script") << QString() << js(u"document.write('<bgsound src=\"' + x + '\">');"_s)
                                                       << QStringList{u"bgsound-written@BODY:2"_s};
        QTest::newRow("favourites, both ways")
            << QString()
            << js(u"if (window.sidebar) window.sidebar.addPanel(t, u, '');\r\nelse window.external.AddFavorite(u, t);"_s)
            << QStringList{u"sidebar-panel@BODY:2"_s, u"add-favorite@BODY:3"_s};
        QTest::newRow("AddFavorite in a link")
            << QString() << u"<A HREF=\"javascript:window.external.AddFavorite(location.href, document.title)\">x</A>"_s
            << QStringList{u"add-favorite@BODY:1"_s};
        QTest::newRow("MSIE sniffing")
            << QString() << js(u"var ie = navigator.appVersion.indexOf(\"MSIE\") != -1;\r\nvar v = navigator.userAgent;"_s)
            << QStringList{u"msie-sniffing@BODY:2"_s};
        QTest::newRow("MSIE sniffing in a comment") << QString() << js(u"// navigator.appVersion.indexOf(\"MSIE\")"_s)
                                                    << QStringList();
        QTest::newRow("MSIE sniffing after the standard test")
            << QString()
            << js(u"if (document.getElementById) x = 1;\r\nelse if (navigator.userAgent.indexOf('MSIE') > 0) x = 2;"_s)
            << QStringList();
        // A SCRIPT left open at the end of the head goes on into the body, so the body's first
        // line is scanned as code and numbered within the body.
        QTest::newRow("script left open in the head goes on in the body")
            << u"<SCRIPT>\r\nvar a = 1;"_s << u"var b = document.all;\r\n</SCRIPT>"_s
            << QStringList{u"document-all@BODY:1"_s};
    }
    void legacyPatterns()
    {
        QFETCH(QString, head);
        QFETCH(QString, body);
        QFETCH(QStringList, found);
        // Scan takes the two page parts as a pair, head first and body second.
        QCOMPARE(describe(CompatibilityScan::Scan({head, body})), found);
    }

    // The generated library passes, except where an effect rests on what browsers dropped.
    void builtInLibrary()
    {
        // True warnings: these effects live in the status line, or place the text by the browser's name.
        const QHash<int, QStringList> expected = {
            {7, {u"window-status@HEAD:32"_s}},  // animated status line
            {13, {u"window-status@BODY:2"_s}},  // the button's mouse-over message
            {20, {u"window-status@HEAD:20"_s}}, // ping-pong in the status line
            {27, {u"window-status@HEAD:29"_s}}, // clock in the status line
            {30, {u"app-name@HEAD:32"_s}},      // position chosen by navigator.appName
        };
        // Mismatches are collected rather than failed one by one, so a single run lists every
        // entry that differs; an entry absent from expected must give no findings, since value()
        // then returns an empty list.
        QStringList wrong;
        for (int i = 0; i < Catalogue::count(); ++i) {
            PageValues values = Catalogue::valuesFor(i);
            values.startColourChosen = values.endColourChosen = true; // the fade asks for both first
            const GenerateResult result = GenerateBuiltinFragments(i, values);
            // Generation must succeed for each catalogue entry before its output is scanned; the
            // entry's index is the failure message.
            QVERIFY2(result.ok, qPrintable(QString::number(i)));
            const QStringList found = describe(CompatibilityScan::Scan(result.fragments));
            if (found != expected.value(i))
                wrong << u"%1 %2: %3"_s.arg(i).arg(Catalogue::entries()[i].title, found.join(u", "_s));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; "_s)));

        // The scroll goes to the status line only when asked to.
        PageValues statusScroll = Catalogue::valuesFor(1);
        // With CHK_Scr1 switched on, entry 1 must give exactly one finding, while the loop above
        // already requires its default values to give none.
        statusScroll.checks[u"CHK_Scr1"_s] = true;
        const GenerateResult result = GenerateBuiltinFragments(1, statusScroll);
        QVERIFY(result.ok);
        QCOMPARE(describe(CompatibilityScan::Scan(result.fragments)).size(), 1);
    }

    // Page lines count from 1 through the head and then the body; LocatePageLine maps such a
    // number back to a part and a line within it, and LocationText renders that, empty when the
    // number maps to no line.
    void pageLines_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("pageLine");
        QTest::addColumn<QString>("where");
        const QString head3 = u"<SCRIPT>\r\nvar a;\r\n</SCRIPT>\r\n"_s; // three lines and an empty fourth
        const QString body = u"<P>1</P>\r\n<P>2</P>\r\n<SCRIPT>x()</SCRIPT>\r\n"_s;
        QTest::newRow("head's first line") << head3 << body << 1 << u"HEAD, linia 1"_s;
        QTest::newRow("head's last line") << head3 << body << 3 << u"HEAD, linia 3"_s;
        QTest::newRow("body begins after the head's line break") << head3 << body << 4 << u"BODY, linia 1"_s;
        QTest::newRow("body's third line") << head3 << body << 6 << u"BODY, linia 3"_s;
        QTest::newRow("empty head") << QString() << body << 3 << u"BODY, linia 3"_s;
        QTest::newRow("head without a final break keeps the shared line")
            << u"<SCRIPT>\r\nf()</SCRIPT>"_s << body << 2 << u"HEAD, linia 2"_s;
        QTest::newRow("then the body's second line") << u"<SCRIPT>\r\nf()</SCRIPT>"_s << body << 3 << u"BODY, linia 2"_s;
        QTest::newRow("past the end") << head3 << body << 40 << QString();
        QTest::newRow("no line") << head3 << body << 0 << QString();
    }
    void pageLines()
    {
        QFETCH(QString, head);
        QFETCH(QString, body);
        QFETCH(int, pageLine);
        QFETCH(QString, where);
        QCOMPARE(LocationText(LocatePageLine({head, body}, pageLine)), where);
    }

    void otherSources()
    {
        QCOMPARE(LocationText({ScriptPart::Elsewhere, 7, u"file:///tmp/x/biblioteka.js"_s, {}}), u"biblioteka.js, linia 7"_s);
        QCOMPARE(LocationText({ScriptPart::Elsewhere, 0, u"https://example.org/a.js"_s, {}}), u"https://example.org/a.js"_s);
    }
};

QTEST_GUILESS_MAIN(TestCompatibility)
#include "tst_compatibility.moc"
