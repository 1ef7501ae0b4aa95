// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "highlight/HtmlRecognizer.h"
#include "navigation/CompletionEntries.h"
#include "navigation/CompletionPlace.h"
#include "navigation/MarkupVocabulary.h"
#include "navigation/ReferenceCatalogue.h"
#include "navigation/ScriptNames.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The place at "|" in a page: earlier lines only give their end state, as the highlighter
// stores it.
CompletionPlace placeIn(const QString &page)
{
    // Worked example: for "<SCRIPT>\npoka|" the caret is byte 13 and lineStart is 9, so the loop
    // styles "<SCRIPT>\n" and the place sees only "poka". Offsets are UTF-8 byte offsets, so the
    // caret and line math stay correct when a page contains "ż".
    const QByteArray bytes = page.toUtf8();
    // The first '|' byte is taken as the caret, so a page must not contain another '|' ahead of
    // the marker.
    const qsizetype caret = bytes.indexOf('|');
    Q_ASSERT(caret >= 0);
    // When the page has no newline before the caret, lastIndexOf gives -1, lineStart becomes 0,
    // and the loop below styles nothing.
    const qsizetype lineStart = bytes.lastIndexOf('\n', caret) + 1;
    HtmlRecognizer::State state = HtmlRecognizer::InitialState;
    std::vector<StyleRun> runs;
    // Each earlier line is styled whole, newline included, and the state it ends in starts the
    // next line, as the highlighter keeps it between lines.
    for (qsizetype from = 0; from < lineStart;) {
        // A newline is always found here because lineStart - 1 is itself a newline and from is
        // below lineStart, so end never falls back to 0.
        const qsizetype end = bytes.indexOf('\n', from) + 1;
        state = HtmlRecognizer::styleLine(QByteArrayView(bytes).sliced(from, end - from), state, runs);
        from = end;
    }
    // Only the caret's line up to the marker reaches CompletionPlaceAt, together with the state it
    // starts in. Text after the caret and the marker itself are dropped.
    return CompletionPlaceAt(QByteArrayView(bytes).sliced(lineStart, caret - lineStart), state);
}

// Page prefix that defines one function with two parameters and one var statement with two names.
// It gives ScanScriptNames something to find in the entries and callTip rows, and its non-ASCII
// name tests UTF-8 handling.
const QString kOwnScript = u"<SCRIPT>\n"
                           u"function pokaż(n, krok) {\n"
                           u"  var licznik = Math.max(n, 1), koniec;\n"
                           u"}\n"
                           u"</SCRIPT>\n"_s;

// Reduces a completion list to its entry texts in list order, so rows can compare against plain
// strings.
QStringList texts(const CompletionList &list)
{
    QStringList out;
    for (const CompletionEntry &e : list.entries)
        out.append(e.text);
    return out;
}

} // namespace

class TestCompletion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Columns: the page with its caret, the expected context, the typed word just before the
    // caret, and the element whose attributes apply. The element is empty whenever the tag name is
    // not on the caret's line.
    void place_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<CompletionContext>("context");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("element");
        using C = CompletionContext;
        QTest::newRow("script") << u"<SCRIPT>docu|"_s << C::JavaScript << u"docu"_s << QString();
        // The SCRIPT tag sits two lines up, so only the carried end state can make this
        // JavaScript. The word keeps its dotted prefix "x.".
        QTest::newRow("script opened lines before")
            << u"<SCRIPT LANGUAGE=\"JavaScript\">\nvar a;\n  x.getD|"_s << C::JavaScript << u"x.getD"_s << QString();
        QTest::newRow("vbscript") << u"<SCRIPT LANGUAGE=\"VBScript\">\nDim a\ncda|"_s << C::VbScript << u"cda"_s << QString();
        QTest::newRow("polish name") << u"<SCRIPT>\npoka|"_s << C::JavaScript << u"poka"_s << QString();
        // Even with no word typed, the context is still known.
        QTest::newRow("nothing typed") << u"<SCRIPT>\nx = |"_s << C::JavaScript << QString() << QString();
        // Comments and strings inside a script switch completion off; the block comment case needs
        // the state carried from the line before.
        QTest::newRow("script comment") << u"<SCRIPT>\n// docu|"_s << C::None << QString() << QString();
        QTest::newRow("script block comment") << u"<SCRIPT>\n/* a\n docu|"_s << C::None << QString() << QString();
        QTest::newRow("script string") << u"<SCRIPT>\nx = \"docu|"_s << C::None << QString() << QString();
        QTest::newRow("after the script") << u"<SCRIPT>\n</SCRIPT>\ndocu|"_s << C::None << QString() << QString();
        QTest::newRow("plain text") << u"<P>Akapit docu|"_s << C::None << QString() << QString();
        QTest::newRow("html comment") << u"<!-- <ta|"_s << C::None << QString() << QString();
        QTest::newRow("tag name") << u"<P>tekst <ta|"_s << C::TagName << u"ta"_s << QString();
        // Just after "</" the context is already a tag name, and the word is empty.
        QTest::newRow("closing tag name") << u"<B>x</|"_s << C::TagName << QString() << QString();
        QTest::newRow("attribute") << u"<TD bgc|"_s << C::Attribute << u"bgc"_s << u"TD"_s;
        QTest::newRow("attribute after a value") << u"<A HREF=\"a.html\" onc|"_s << C::Attribute << u"onc"_s << u"A"_s;
        // The tag name is on an earlier line and only the end state crosses lines, so the context
        // is known to be an attribute but the element stays empty.
        QTest::newRow("tag opened lines before") << u"<TABLE\n  bor|"_s << C::Attribute << u"bor"_s << QString();
        // An event attribute's value counts as script, while an HREF value on the next row does
        // not.
        QTest::newRow("event value") << u"<A onClick=\"poka|"_s << C::JavaScript << u"poka"_s << QString();
        QTest::newRow("other value") << u"<A HREF=\"poka|"_s << C::None << QString() << QString();
    }

    void place()
    {
        QFETCH(QString, page);
        QFETCH(CompletionContext, context);
        QFETCH(QString, word);
        QFETCH(QString, element);
        // All three fields are compared, so a right context with a wrong word or element still
        // fails.
        const CompletionPlace got = placeIn(page);
        QCOMPARE(got.context, context);
        QCOMPARE(got.word, word);
        QCOMPARE(got.element, element);
    }

    // offered must all appear and notOffered must all be absent. typed is how many characters the
    // list treats as already typed; the rows below show it counts the whole dotted name only when
    // the catalogue knows it.
    void entries_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("notOffered");
        QTest::addColumn<int>("typed");
        QTest::newRow("javascript object")
            << u"<SCRIPT>docu|"_s
            << QStringList{u"document.write(\"..\")"_s, u"document.bgColor"_s, u"document.form.submit(..)"_s}
            << QStringList{u"Document"_s} << 4;
        // Window members are also offered without their "window." prefix, and only that bare form
        // matches "aler".
        QTest::newRow("window member without window")
            << u"<SCRIPT>aler|"_s << QStringList{u"alert(\"..\")"_s} << QStringList{u"window.alert(\"..\")"_s} << 4;
        // "teraz" is no known object, so members are matched on "getD" alone and typed is 4, not
        // 10.
        QTest::newRow("member after any object")
            << u"<SCRIPT>teraz.getD|"_s << QStringList{u"getDate(..)"_s, u"getDay(..)"_s}
            << QStringList{u"getHours(..)"_s} << 4;
        // "Math.ro" is a known dotted name, so typed covers all 7 characters and the entry
        // replaces the whole word.
        QTest::newRow("whole dotted name first")
            << u"<SCRIPT>Math.ro|"_s << QStringList{u"Math.round(..)"_s} << QStringList{} << 7;
        // The row offers nothing, so entries() demands an empty list here, not just the absence of
        // CDate.
        QTest::newRow("no vbscript in javascript") << u"<SCRIPT>CDa|"_s << QStringList{} << QStringList{u"CDate(..)"_s} << 3;
        // VBScript matching ignores case: "cda" finds "CDate(..)".
        QTest::newRow("vbscript any case")
            << u"<SCRIPT LANGUAGE=\"VBScript\">\ncda|"_s << QStringList{u"CDate(..)"_s} << QStringList{} << 3;
        // In VBScript the "Math." prefix is not part of the match: typed is 2 and "Round(..)" is
        // offered for "ro".
        QTest::newRow("no javascript in vbscript")
            << u"<SCRIPT LANGUAGE=\"VBScript\">\nMath.ro|"_s << QStringList{u"Round(..)"_s}
            << QStringList{u"Math.round(..)"_s} << 2;
        // Names come from ScanScriptNames on the whole page. A function is offered by its bare
        // name, and "licznik" is left out because it does not start with "pok".
        QTest::newRow("own function and variables")
            << kOwnScript + u"<SCRIPT>\npok|"_s << QStringList{u"pokaż"_s} << QStringList{u"licznik"_s} << 3;
        // The variable "koniec" is offered, but the parameter "krok" is not, since the scanner
        // lists parameters only inside a function's parameter text.
        QTest::newRow("own variable list")
            << kOwnScript + u"<SCRIPT>\nko|"_s << QStringList{u"koniec"_s} << QStringList{u"krok"_s} << 2;
        // The page's own names are offered only in script, never as tag names.
        QTest::newRow("own names not in markup")
            << kOwnScript + u"<pok|"_s << QStringList{} << QStringList{u"pokaż"_s} << 3;
        QTest::newRow("tag name") << u"<tab|"_s << QStringList{u"TABLE"_s} << QStringList{u"TD"_s} << 3;
        QTest::newRow("closing tag name") << u"</scr|"_s << QStringList{u"SCRIPT"_s} << QStringList{} << 3;
        // Attributes are limited to those listed for the element, so HREF is missing for TD on the
        // next row, while common ones like STYLE appear for any element.
        QTest::newRow("attribute of its element")
            << u"<TD bgc|"_s << QStringList{u"BGCOLOR=\"..\""_s} << QStringList{} << 3;
        QTest::newRow("attribute of another element")
            << u"<TD hre|"_s << QStringList{} << QStringList{u"HREF=\"..\""_s} << 3;
        QTest::newRow("common attribute") << u"<TD sty|"_s << QStringList{u"STYLE=\"..\""_s} << QStringList{} << 3;
        // In attribute context event attributes are offered but script members are not.
        QTest::newRow("event attribute")
            << u"<A HREF=\"a.html\" onc|"_s << QStringList{u"onClick=\"..\""_s}
            << QStringList{u"document.close(..)"_s} << 3;
        // The element name sits on an earlier line, so it is unknown and every attribute is
        // offered.
        QTest::newRow("element unknown: every attribute")
            << u"<A\n hre|"_s << QStringList{u"HREF=\"..\""_s} << QStringList{} << 3;
        QTest::newRow("script in an event value")
            << u"<A onClick=\"aler|"_s << QStringList{u"alert(\"..\")"_s} << QStringList{} << 4;
        // Plain text offers nothing; typed is never checked because the list is empty.
        QTest::newRow("nothing in text") << u"<P>docu|"_s << QStringList{} << QStringList{u"document.write(\"..\")"_s} << 0;
    }

    void entries()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, notOffered);
        QFETCH(int, typed);
        const QList<ScriptName> own = ScanScriptNames(page.toUtf8());
        const CompletionList list
            = CompletionEntries(placeIn(page), {ReferenceCatalogue(), BuiltinMarkupVocabulary(), own});
        const QStringList got = texts(list);
        for (const QString &text : offered)
            QVERIFY2(got.contains(text), qPrintable(text + u" missing from "_s + got.join(u" | ")));
        for (const QString &text : notOffered)
            QVERIFY2(!got.contains(text), qPrintable(text));
        // Empty-ness must match, so a row with no offered texts requires an empty list.
        QCOMPARE(got.isEmpty(), offered.isEmpty());
        // typed is only meaningful when something is offered.
        if (!got.isEmpty())
            QCOMPARE(list.typed, typed);
        // Sorted and without repeats, so the list can select as the user types.
        for (qsizetype i = 1; i < got.size(); ++i)
            QVERIFY(got[i - 1].compare(got[i], Qt::CaseInsensitive) <= 0 && got[i - 1] != got[i]);
    }

    // Tips show catalogue text with its ".." placeholder written as "…", as the rows expect. When
    // several objects share a method, each qualified form appears on its own line, and an empty
    // string means no tip.
    void callTip_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("tip");
        // A bare call is matched to its window member, and the tip names it in full.
        QTest::newRow("window function called bare") << u"<SCRIPT>alert|"_s << u"window.alert(\"…\")"_s;
        QTest::newRow("qualified name") << u"<SCRIPT>Math.round|"_s << u"Math.round(…)"_s;
        QTest::newRow("two objects with the method")
            << u"<SCRIPT>x.setTimeout|"_s << u"frame.setTimeout(…)\nwindow.setTimeout(…)"_s;
        QTest::newRow("method of any object") << u"<SCRIPT>teraz.getDate|"_s << u"getDate(…)"_s;
        QTest::newRow("own function") << kOwnScript + u"<SCRIPT>pokaż|"_s << u"pokaż(n, krok)"_s;
        // VBScript matching ignores case: "zegar" finds Sub "Zegar" and the tip keeps the declared
        // spelling with its parameters.
        QTest::newRow("own sub in vbscript")
            << u"<SCRIPT LANGUAGE=\"VBScript\">\nSub Zegar(godz)\nzegar|"_s << u"Zegar(godz)"_s;
        QTest::newRow("vbscript any case") << u"<SCRIPT LANGUAGE=\"VBScript\">\ncdate|"_s << u"CDate(…)"_s;
        // JavaScript matching is case-sensitive, so "Alert" finds nothing.
        QTest::newRow("javascript case matters") << u"<SCRIPT>Alert|"_s << QString();
        // Variables get no tip, only functions do.
        QTest::newRow("variable is no function") << kOwnScript + u"<SCRIPT>licznik|"_s << QString();
        QTest::newRow("unknown") << u"<SCRIPT>nieznana|"_s << QString();
        QTest::newRow("not in a script") << u"<P>alert|"_s << QString();
    }

    void callTip()
    {
        QFETCH(QString, page);
        QFETCH(QString, tip);
        const QList<ScriptName> own = ScanScriptNames(page.toUtf8());
        QCOMPARE(CallTipText(placeIn(page), {ReferenceCatalogue(), BuiltinMarkupVocabulary(), own}), tip);
    }

    // fn and var build expected ScriptName values as name, parameter text, and a flag that is true
    // for functions and subs.
    void scriptNames_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<ScriptName>>("names");
        const auto fn = [](const QString &name, const QString &parameters) { return ScriptName{name, parameters, true}; };
        const auto var = [](const QString &name) { return ScriptName{name, QString(), false}; };
        // Tabs in the parameter text become spaces, while the spaces inside the brackets are kept:
        // "( n,\tkrok )" gives "( n, krok )".
        QTest::newRow("function header") << u"function pokaż( n,\tkrok ) {"_s << QList{fn(u"pokaż"_s, u"( n, krok )"_s)};
        // Sub and Function are found in any case and after a Private prefix, in source order.
        QTest::newRow("vbscript sub and function")
            << u"Sub Zegar(godz)\nPrivate FUNCTION Suma(a, b)\n"_s << QList{fn(u"Zegar"_s, u"(godz)"_s), fn(u"Suma"_s, u"(a, b)"_s)};
        // A header with no brackets, or whose bracket list does not close on its line, gets "()"
        // as its parameters.
        QTest::newRow("header without its bracket") << u"Sub Start\nfunction f(a,\n b)"_s
                                                     << QList{fn(u"Start"_s, u"()"_s), fn(u"f"_s, u"()"_s)};
        // Commas inside call brackets, array brackets and strings do not split the list, so
        // exactly a, b, c and d are found.
        QTest::newRow("declaration list")
            << u"var a = f(1, [2, 3]), b = \"x, y\", c; var d"_s << QList{var(u"a"_s), var(u"b"_s), var(u"c"_s), var(u"d"_s)};
        // let, const and Dim declare names as var does; "z(10)" yields the name z.
        QTest::newRow("let const dim") << u"let x;\nconst Y = 2\nDim z(10), w"_s
                                       << QList{var(u"x"_s), var(u"Y"_s), var(u"z"_s), var(u"w"_s)};
        QTest::newRow("loop variable") << u"for (var i = 0; i < n; i++) {}"_s << QList{var(u"i"_s)};
        // Keywords count only as whole words: subtotal, variant and functional declare nothing.
        QTest::newRow("keyword inside a name") << u"subtotal(1); variant = 2; functional x"_s << QList<ScriptName>{};
        // An anonymous function adds no function entry; only the var f is listed.
        QTest::newRow("anonymous function") << u"var f = function (a) {}"_s << QList{var(u"f"_s)};
        // The first definition of a name wins: f stays a variable, and g keeps its first, empty
        // parameter list.
        QTest::newRow("first definition wins") << u"var f;\nfunction f(a) {}\nfunction g() {}\nfunction g(b) {}"_s
                                               << QList{var(u"f"_s), fn(u"g"_s, u"()"_s)};
    }

    void scriptNames()
    {
        QFETCH(QString, script);
        QFETCH(QList<ScriptName>, names);
        // The whole list is compared, so order and duplicates matter.
        QCOMPARE(ScanScriptNames(script.toUtf8()), names);
    }

    // The vocabulary format has "#" comment lines, a "*" line of common attributes, and one line
    // per element with its name followed by its attributes. Runs of blanks separate items, and
    // CRLF endings are accepted.
    void markupVocabulary()
    {
        const MarkupVocabulary parsed = ParseMarkupVocabulary(
            u"# comment\n* ID=\"..\"  TITLE=\"..\"\r\nBR\nINPUT  TYPE=\"..\" CHECKED\n"_s);
        QCOMPARE(parsed.common, (QStringList{u"ID=\"..\""_s, u"TITLE=\"..\""_s}));
        QCOMPARE(parsed.elements,
                 (QList<MarkupElement>{{u"BR"_s, {}}, {u"INPUT"_s, {u"TYPE=\"..\""_s, u"CHECKED"_s}}}));
        // Element lookup ignores case but needs the whole name: "input" is found, "INP" is not.
        QVERIFY(parsed.element(u"input"_s));
        QVERIFY(!parsed.element(u"INP"_s));
        QVERIFY(BuiltinMarkupVocabulary().element(u"TABLE"_s));
    }
};

// No QApplication is created, since these tests use no widgets.
QTEST_APPLESS_MAIN(TestCompletion)
#include "tst_completion.moc"
