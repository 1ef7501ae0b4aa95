// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "navigation/ReferenceCatalogue.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts every node in the tree, each one plus all its descendants.
int countNodes(const ReferenceTree &nodes)
{
    int n = 0;
    for (const ReferenceNode &node : nodes)
        n += 1 + countNodes(node.children);
    return n;
}

// Counts nodes whose text contains ".." at least once, so each node adds at most 1.
int countPlaceholders(const ReferenceTree &nodes)
{
    int n = 0;
    for (const ReferenceNode &node : nodes)
        n += (node.text.contains(u".."_s) ? 1 : 0) + countPlaceholders(node.children);
    return n;
}

// Leaf image rule: keywords 2, events 16, methods (with "(") 0, the rest 1.
int expectedLeafImage(const QString &root, const QString &group, const QString &text)
{
    // The checks run in this order: a child of "Reserved words" gives 2 first, then anything under
    // the Events root gives 16. For example, "history.back(..)" gives 0 and "location.href" gives
    // 1.
    if (group == u"Reserved words"_s)
        return 2;
    if (root == u"Events"_s)
        return 16;
    return text.contains(u'(') ? 0 : 1;
}

// Recurses through subgroups and checks only leaves, using each leaf's direct parent as its group.
// A leaf deviates when its image differs from the rule or its selected image differs from its
// image. Each deviation is recorded as "path image/selected".
void checkLeafImages(const ReferenceNode &group, const QString &root, const QString &path,
                     QStringList *deviations)
{
    for (const ReferenceNode &node : group.children) {
        const QString here = path + u'/' + node.text;
        if (!node.children.isEmpty()) {
            checkLeafImages(node, root, here, deviations);
            continue;
        }
        if (node.image != expectedLeafImage(root, group.text, node.text)
            || node.selectedImage != node.image)
            deviations->append(u"%1 %2/%3"_s.arg(here).arg(node.image).arg(node.selectedImage));
    }
}

} // namespace

class TestReferenceCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void counts()
    {
        const ReferenceTree &roots = ReferenceCatalogue();
        // 591 = 3 roots + 225 + 226 + 137 descendants.
        QCOMPARE(roots.size(), 3);
        QCOMPARE(countNodes(roots), 591);
        QCOMPARE(countNodes(roots[0].children), 225);
        QCOMPARE(countNodes(roots[1].children), 226);
        QCOMPARE(countNodes(roots[2].children), 137);
        // 332 nodes carry a ".." placeholder somewhere in their text.
        QCOMPARE(countPlaceholders(roots), 332);
    }

    void groups_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("children");
        // The path serves both as the row name and as the data; the children are joined with " · "
        // in tree order.
        const auto addGroup = [](const char *path, int image, const QString &children) {
            QTest::newRow(path) << QString::fromUtf8(path) << image << children;
        };
    addGroup("JavaScript", 17,
             u"Window · Navigator · Date and time · Math · String · Reserved words"_s);
    // VBScript/Window has no row of its own; vbscriptWindowIsJavaScriptWindow checks it against
    // this one.
    addGroup("JavaScript/Window", 3,
             u"History · Location · Document · Frame · window.defaultStatus · window.frames[..] · window.length · window.name · window.opener · window.parent · window.self · window.status · window.top · window.alert(\"..\") · window.blur(..) · window.clearTimeout(..) · window.close(..) · window.confirm(\"..\") · window.focus(..) · window.open(\"..\", \"\") · window.prompt(\"..\", \"\") · window.scroll(..) · window.setTimeout(..)"_s);
    addGroup("JavaScript/Window/History", 9,
             u"history.length · history.back(..) · history.forward(..) · history.go(..)"_s);
    addGroup("JavaScript/Window/Location", 10,
             u"location.hash · location.host · location.hostname · location.href · location.pathname · location.port · location.protocol · location.search · location.reload(..) · window.location.replace(\"..\")"_s);
    addGroup("JavaScript/Window/Document", 11,
             u"Form · Image · Link · document.alinkColor · document.anchors[..] · document.bgColor · document.cookie · document.embeds · document.fgColor · document.forms[..] · document.lastModified · document.linkColor · document.links[..] · document.location · document.referrer · document.title · document.vlinkColor · document.clear(..) · document.close(..) · document.open(..) · document.write(\"..\") · document.writeln(\"..\")"_s);
    addGroup("JavaScript/Window/Document/Form", 4,
             u"document.form.action · document.form.elements[..] · document.form.encoding · document.form.length · document.form.method · document.form.reset(..) · document.form.submit(..) · document.form.target"_s);
    // Image, Date and time, String and Plugins children have no object prefix, which lets
    // completion match them after any object.
    addGroup("JavaScript/Window/Document/Image", 12,
             u"border · complete · height · hspace · lowsrc · name · prototype · src · vspace · width"_s);
    // The trailing blank in "document.link.target " belongs to the entry's text.
    addGroup("JavaScript/Window/Document/Link", 14,
             u"document.link.hash · document.link.host · document.link.hostname · document.link.href · document.link.pathname · document.link.port · document.link.protocol · document.link.search · document.link.target "_s);
    addGroup("JavaScript/Window/Frame", 13,
             u"frame.frames · frame.name · frame.length · frame.parent · frame.self · frame.window · frame.blur(..) · frame.clearTimeout(..) · frame.focus(..) · frame.setTimeout(..)"_s);
    addGroup("JavaScript/Navigator", 5,
             u"navigator.appCodeName · navigator.appName · navigator.appVersion · navigator.javaEnabled(..) · navigator.mimeTypes · navigator.plugins · navigator.userAgent · Plugins"_s);
    addGroup("JavaScript/Navigator/Plugins", 15,
             u"description · filename · length · name"_s);
    addGroup("JavaScript/Date and time", 6,
             u"prototype · getDate(..) · getDay(..) · getHours(..) · getMinutes(..) · getMonth(..) · getSeconds(..) · getTime(..) · getTimezoneOffset(..) · getYear(..) · parse(\"..\") · setDate(..) · setHours(..) · setMinutes(..) · setMonth(..) · setSeconds(..) · setTime(..) · setYear(..) · toGMTString(..) · toLocaleString(..) · UTC(..)"_s);
    addGroup("JavaScript/Math", 7,
             u"Math.E · Math.LN2 · Math.LN10 · Math.LOG2E · Math.LOG10E · Math.PI · Math.SQRT1_2 · Math.SQRT2 · Math.abs(..) · Math.acos(..) · Math.asin(..) · Math.atan(..) · Math.ceil(..) · Math.cos(..) · Math.exp(..) · Math.floor(..) · Math.log(..) · Math.max(..) · Math.min(..) · Math.pow(..) · Math.random(..) · Math.round(..) · Math.sin(..) · Math.sqrt(..) · Math.tan(..)"_s);
    addGroup("JavaScript/String", 8,
             u"length · prototype · anchor(\"..\") · big(..) · blink(..) · bold(..) · charAt(..) · fixed(..) · fontcolor(\"..\") · fontsize(..) · indexOf(..) · italics(..) · lastIndexOf(..) · link(\"..\") · small(..) · split(..) · strike(..) · sub(..) · substring(..) · sup(..) · toLowerCase(..) · toUpperCase(..)"_s);
    addGroup("JavaScript/Reserved words", 2,
             u"abstract · boolean · byte · case · catch · char · class · const · default · do · double · extends · false · final · finally · float · function · goto · implements · import · instanceof · int · interface · long · native · null · package · private · protected · public · return · short · static · super · switch · synchronized · throw · throws · transient · true · try · var · void"_s);
    addGroup("VBScript", 18,
             u"Window · Navigator · Date and time · Math · String · Reserved words"_s);
    addGroup("VBScript/Navigator", 5,
             u"navigator.appCodeName · navigator.appName · navigator.appVersion · navigator.javaEnabled(..) · navigator.mimeTypes · navigator.plugins · navigator.userAgent · Plugins"_s);
    addGroup("VBScript/Navigator/Plugins", 15,
             u"description · filename · length · name"_s);
    addGroup("VBScript/Date and time", 6,
             u"CDate(..) · Date · DateAdd(..) · DateDiff(..) · DatePart(..) · DateSerial(..) · DateValue(..) · Day(..) · FormatDateTime(..) · Hour(..) · IsDate(..) · Minute(..) · Month(..) · MonthName(..) · Now · Second(..) · Time · TimeSerial(..) · TimeValue(..) · Weekday(..) · WeekdayName(..) · Year(..)"_s);
    // CDate also appears under Date and time, and the Format functions appear under both Math and
    // String; the same text can sit in several groups.
    addGroup("VBScript/Math", 7,
             u"Abs(..) · Atn(..) · CByte(..) · CCur(..) · CDate(..) · CDbl(..) · CInt(..) · CLng(..) · Cos(..) · CSng(..) · Exp(..) · Fix(..) · FormatCurrency(..) · FormatNumber(..) · FormatPercent(..) · Int(..) · IsNumeric(..) · Log(..) · Rnd(..) · Round(..) · Sgn(..) · Sin(..) · Sqr(..) · Tan(..)"_s);
    addGroup("VBScript/String", 8,
             u"Asc(..) · AscB(..) · AscW(..) · Chr(..) · ChrB(..) · ChrW(..) · CStr(..) · Filter(..) · FormatCurrency(..) · FormatDateTime(..) · FormatNumber(..) · FormatPercent(..) · Hex(..) · InStr(..) · InStrB(..) · InStrRev(..) · Join(..) · LCase(..) · Left(..) · LeftB(..) · Len(..) · LenB(..) · LTrim(..) · Mid(..) · MidB(..) · Oct(..) · Replace(..) · Right(..) · RightB(..) · RTrim(..) · Space(..) · Split(..) · StrComp(..) · StrReverse(..) · String(..) · Trim(..) · UCase(..)"_s);
    addGroup("VBScript/Reserved words", 2,
             u"And · Call · Const · Dim · Empty · Eqv · Erase · Exit · False · Function · Imp · Is · Mod · Not · Nothing · Null · On Error Resume Next · Option Explicit · Or · Private · Public · Randomize · ReDim · Rem · Set · Stop · Sub · True · Xor"_s);
    addGroup("Events", 16,
             u"Window"_s);
    addGroup("Events/Window", 3,
             u"Document · Frame · onBeforeUnload=\"..\" · onBlur=\"..\" · onError=\"..\" · onFocus=\"..\" · onHelp=\"..\" · onLoad=\"..\" · onResize=\"..\" · onScroll=\"..\" · onUnLoad=\"..\""_s);
    addGroup("Events/Window/Document", 11,
             u"Form · Image · Link · onAfterUpdate=\"..\" · onBeforeUpdate=\"..\" · onClick=\"..\" · onDblClick=\"..\" · onDragStart=\"..\" · onErrorUpdate=\"..\" · onHelp=\"..\" · onKeyDown=\"..\" · onKeyPress=\"..\" · onKeyUp=\"..\" · onMouseDown=\"..\" · onMouseMove=\"..\" · onMouseOut=\"..\" · onMouseOver=\"..\" · onMouseUp=\"..\" · onReadyStateChange=\"..\" · onRowEnter=\"..\" · onRowExit=\"..\" · onSelectStart=\"..\""_s);
    addGroup("Events/Window/Document/Form", 4,
             u"onAfterUpdate=\"..\" · onBeforeUpdate=\"..\" · onClick=\"..\" · onDataAvailable=\"..\" · onDataSetChanged=\"..\" · onDataSetComplete=\"..\" · onDblClick=\"..\" · onDragStart=\"..\" · onErrorUpdate=\"..\" · onFilterChange=\"..\" · onHelp=\"..\" · onKeyDown=\"..\" · onKeyPress=\"..\" · onKeyUp=\"..\" · onMouseDown=\"..\" · onMouseMove=\"..\" · onMouseOut=\"..\" · onMouseOver=\"..\" · onMouseUp=\"..\" · onReset=\"..\" · onRowEnter=\"..\" · onRowExit=\"..\" · onSelectStart=\"..\" · onSubmit=\"..\""_s);
    addGroup("Events/Window/Document/Image", 12,
             u"onAbort=\"..\" · onAfterUpdate=\"..\" · onBeforeUpdate=\"..\" · onBlur=\"..\" · onClick=\"..\" · onDataAvailable=\"..\" · onDataSetChanged=\"..\" · onDataSetComplete=\"..\" · onDblClick=\"..\" · onDragStart=\"..\" · onErrorUpdate=\"..\" · onFilterChange=\"..\" · onFocus=\"..\" · onHelp=\"..\" · onKeyDown=\"..\" · onKeyPress=\"..\" · onKeyUp=\"..\" · onLoad=\"..\" · onMouseDown=\"..\" · onMouseMove=\"..\" · onMouseOut=\"..\" · onMouseOver=\"..\" · onMouseUp=\"..\" · onReadyStateChange=\"..\" · onResize=\"..\" · onRowEnter=\"..\" · onRowExit=\"..\" · onSelectStart=\"..\""_s);
    addGroup("Events/Window/Document/Link", 14,
             u"onAfterUpdate=\"..\" · onBeforeUpdate=\"..\" · onClick=\"..\" · onDataAvailable=\"..\" · onDataSetChanged=\"..\" · onDataSetComplete=\"..\" · onDblClick=\"..\" · onDragStart=\"..\" · onError=\"..\" · onErrorUpdate=\"..\" · onFilterChange=\"..\" · onHelp=\"..\" · onKeyDown=\"..\" · onKeyPress=\"..\" · onKeyUp=\"..\" · onLoad=\"..\" · onMouseDown=\"..\" · onMouseMove=\"..\" · onMouseOut=\"..\" · onMouseOver=\"..\" · onMouseUp=\"..\" · onReadyStateChange=\"..\" · onRowEnter=\"..\" · onRowExit=\"..\" · onSelectStart=\"..\""_s);
    addGroup("Events/Window/Frame", 13,
             u"onAfterUpdate=\"..\" · onBeforeUpdate=\"..\" · onBlur=\"..\" · onClick=\"..\" · onDataAvailable=\"..\" · onDataSetChanged=\"..\" · onDataSetComplete=\"..\" · onDblClick=\"..\" · onDragStart=\"..\" · onErrorUpdate=\"..\" · onFilterChange=\"..\" · onFocus=\"..\" · onHelp=\"..\" · onKeyDown=\"..\" · onKeyPress=\"..\" · onKeyUp=\"..\" · onLoad=\"..\" · onMouseDown=\"..\" · onMouseMove=\"..\" · onMouseOut=\"..\" · onMouseOver=\"..\" · onMouseUp=\"..\" · onResize=\"..\" · onRowEnter=\"..\" · onRowExit=\"..\" · onSelectStart=\"..\""_s);
    }

    // Every group's image and its children in tree order, subgroups included.
    void groups()
    {
        QFETCH(QString, path);
        QFETCH(int, image);
        QFETCH(QString, children);
        // FindReferenceNode takes the path as a list of node texts from the root down.
        const ReferenceNode *group = FindReferenceNode(ReferenceCatalogue(), path.split(u'/'));
        QVERIFY(group);
        QCOMPARE(group->image, image);
        // Groups keep the same image when selected.
        QCOMPARE(group->selectedImage, image);
        QStringList texts;
        for (const ReferenceNode &child : group->children)
            texts.append(child.text);
        // The join makes both order and exact texts significant.
        QCOMPARE(texts.join(u" · "_s), children);
    }

    void vbscriptWindowIsJavaScriptWindow()
    {
        const ReferenceNode *js = FindReferenceNode(ReferenceCatalogue(), {u"JavaScript"_s, u"Window"_s});
        const ReferenceNode *vb = FindReferenceNode(ReferenceCatalogue(), {u"VBScript"_s, u"Window"_s});
        QVERIFY(js && vb);
        // Wrapping the group in a one-element tree counts the group itself, so 97 is the group
        // plus its 96 descendants.
        QCOMPARE(countNodes({*vb}), 97);
        // Whole subtrees are compared by value, texts and images included.
        QVERIFY(*js == *vb);
    }

    void leafImagesFollowTheRuleButThreeExceptions()
    {
        QStringList deviations;
        // The root text is passed both as the root name for the rule and as the start of each
        // reported path.
        for (const ReferenceNode &root : ReferenceCatalogue())
            checkLeafImages(root, root.text, root.text, &deviations);
        QCOMPARE(deviations, (QStringList{
                                 u"JavaScript/Navigator/navigator.plugins 0/0"_s,
                                 u"JavaScript/Navigator/navigator.userAgent 0/0"_s,
                                 u"VBScript/Navigator/navigator.userAgent 1/11"_s,
                             }));
    }

    void parsesFormat()
    {
        // Each line holds an image, an optional "/selected" image and then the text. Two spaces of
        // indent add one level, and "#" lines and blank lines are skipped; LF and CRLF both end
        // lines. "\s" stands for a space and "\\" for a backslash, and "= path" copies an existing
        // node by its path.
        const ReferenceParseResult r = ParseReferenceCatalogue(
            u"# comment\r\n17 A\r\n  3/11 b\\s\r\n\r\n    0 c\\\\d\r\n  1 e f\n18 B\n  = A/e f\n"_s);
        QCOMPARE(r.error, QString());
        QCOMPARE(r.roots.size(), 2);
        QCOMPARE(r.roots[0].children.size(), 2);
        const ReferenceNode &b = r.roots[0].children[0];
        // "b\s" decodes to "b " with its trailing space, which the escape lets the format keep.
        QCOMPARE(b.text, u"b "_s);
        QCOMPARE(b.image, 3);
        QCOMPARE(b.selectedImage, 11);
        // The blank line before c does not break nesting; c is still b's child.
        QCOMPARE(b.children.value(0).text, u"c\\d"_s);
        QCOMPARE(r.roots[0].children[1].text, u"e f"_s);
        // The copy equals the original node by value.
        QVERIFY(r.roots[1].children.value(0) == r.roots[0].children[1]);
    }

    // line is the 1-based source line the error must be reported on.
    void rejectsDamagedText_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("line");
        // Indents must be a multiple of two spaces; tabs are rejected.
        QTest::newRow("odd indent") << u"1 a\n 1 b\n"_s << 2;
        QTest::newRow("tab indent") << u"1 a\n\t1 b\n"_s << 2;
        // A line may go at most one level deeper than the line before.
        QTest::newRow("two levels down") << u"1 a\n    1 b\n"_s << 2;
        // 19 is rejected, while 18 parses in parsesFormat.
        QTest::newRow("image too large") << u"19 a\n"_s << 1;
        QTest::newRow("negative image") << u"-1 a\n"_s << 1;
        QTest::newRow("selected image bad") << u"1/x a\n"_s << 1;
        QTest::newRow("no text") << u"1\n"_s << 1;
        QTest::newRow("no image") << u"a b\n"_s << 1;
        QTest::newRow("copy of unknown") << u"1 a\n  = a/zz\n"_s << 2;
        // A copy may not name the node that holds it.
        QTest::newRow("copy of itself") << u"1 a\n  = a\n"_s << 2;
        // A copied node may not have children of its own; the error falls on the child's line, 4.
        QTest::newRow("copy with children") << u"1 a\n1 b\n  = a\n    1 c\n"_s << 4;
    }

    void rejectsDamagedText()
    {
        QFETCH(QString, source);
        QFETCH(int, line);
        const ReferenceParseResult r = ParseReferenceCatalogue(source);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(r.errorLine, line);
        // A failed parse returns no roots at all, not a partial tree.
        QVERIFY(r.roots.isEmpty());
    }
};

// Runs without any QApplication; the catalogue needs no widgets.
QTEST_GUILESS_MAIN(TestReferenceCatalogue)
#include "tst_reference_catalogue.moc"
