// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "wizards/ConstructTemplates.h"
#include "wizards/DialogBoxCall.h"
#include "wizards/EnclosingForm.h"
#include "wizards/FormTag.h"
#include "wizards/HtmlFormatting.h"
#include "wizards/InputElement.h"
#include "wizards/Insertion.h"
#include "wizards/LinkList.h"
#include "wizards/ScriptBlock.h"
#include "wizards/SelectList.h"
#include "wizards/TextAreaTag.h"
#include "wizards/WindowOpenCall.h"

using namespace Qt::StringLiterals;

using namespace Qt::StringLiterals;

namespace {
// Joins with CR LF, the line end the generated blocks use; a final "" element therefore produces a
// trailing CR LF.
QString lines(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *l : list)
        out.append(QString::fromUtf8(l));
    return out.join(QStringLiteral("\r\n"));
}

// Text with '|' marking the selection start and, when present twice, its end.
TextModel model(const QString &marked)
{
    TextModel m;
    m.text = marked;
    // The first bar is removed before the second is searched for, so the end index is already in
    // unmarked coordinates. For "x|abc|y": selStart is 1, the text becomes "xabc|y", end is 4 and
    // selLength is 3.
    m.selStart = int(m.text.indexOf(u'|'));
    m.text.remove(m.selStart, 1);
    const qsizetype end = m.text.indexOf(u'|');
    if (end >= 0) {
        m.text.remove(end, 1);
        m.selLength = int(end) - m.selStart;
    }
    return m;
}
} // namespace

// Tests the text builders without any widgets, which is why this file uses QTEST_APPLESS_MAIN.
class TestWizardTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void positions_data();
    void positions();
    void constructs_data();
    void constructs();
    void constructCodesWithoutTemplate();
    void wrapped_data();
    void wrapped();
    void scriptHeader_data();
    void scriptHeader();
    void languageSetsType_data();
    void languageSetsType();
    void noScriptAndComment_data();
    void noScriptAndComment();
    void windowOpen_data();
    void windowOpen();
    void dialogBox_data();
    void dialogBox();
    void formTag_data();
    void formTag();
    void selectBlock_data();
    void selectBlock();
    void optionListEditing();
    void textArea_data();
    void textArea();
    void inputElement_data();
    void inputElement();
    void kindFields();
    void enclosingForm_data();
    void enclosingForm();
    void formInsertions_data();
    void formInsertions();
    void htmlFormatting_data();
    void htmlFormatting();
    void linkList();
};

void TestWizardTexts::positions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("memo");
    // positionLength counts a CR LF pair as one position and a lone LF or CR as one. "ab\r\ncd"
    // has 6 characters but 5 positions, and "zażółć\r\n" has 8 characters but 7 positions.
    // memoLines splits on CR LF, LF, CR or U+2029; a final break starts no new line, yet a lone
    // break gives one empty line.
    QTest::newRow("empty") << QString() << 0 << QStringList();
    QTest::newRow("crlf once") << QStringLiteral("ab\r\ncd") << 5 << QStringList{u"ab"_s, u"cd"_s};
    QTest::newRow("lf and cr") << QStringLiteral("a\nb\rc") << 5 << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("final break starts no line") << QStringLiteral("zażółć\r\n") << 7
                                                << QStringList{u"zażółć"_s};
    QTest::newRow("lone break is one empty line") << QStringLiteral("\n") << 1 << QStringList{u""_s};
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << 3 << QStringList{u"a"_s, u"b"_s};
}

void TestWizardTexts::positions()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QStringList, memo);
    QCOMPARE(positionLength(text), length);
    QCOMPARE(memoLines(text), memo);
}

void TestWizardTexts::constructs_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("after");

    // The code picks a template, and the caret column sets the indent of every inserted line after
    // the first. In the column 9 row there are 8 characters before the caret, so the closing brace
    // gets 8 spaces and the caret ends after the opening brace.
    QTest::newRow("function at column 1") << "|" << 2 << "function name(){|\n}";
    QTest::newRow("for") << "|" << 3 << "for ( ; ; ) {|\n}";
    QTest::newRow("if") << "|" << 4 << "if ( ) {|\n}";
    QTest::newRow("while") << "|" << 9 << "while ( condition ) {|\n}";
    QTest::newRow("with") << "|" << 10 << "with ( Object ) {|\n}";
    QTest::newRow("if at column 9 mid-line")
        << "x = 1;  |rest" << 4 << "x = 1;  if ( ) {|\n        }rest";
    QTest::newRow("if..else at column 5")
        << "    |" << 5 << "    if ( ) {|\n    }\n    else {\n    }";
    // A selection is replaced by the template: "lost\ntoo" disappears and the remaining "!"
    // follows the closing brace.
    QTest::newRow("selection replaced")
        << "  |lost\ntoo|!" << 3 << "  for ( ; ; ) {|\n  }!";
    QTest::newRow("switch at column 3")
        << "  |" << 11
        << "  switch ( expression ) {\n"
           "      case label :\n"
           "         statement;\n"
           "         break;\n"
           "      case label :\n"
           "         statement;\n"
           "         break;\n"
           "      default :\n"
           "         statement;|\n"
           "  }";
}

void TestWizardTexts::constructs()
{
    QFETCH(QString, before);
    QFETCH(int, code);
    QFETCH(QString, after);
    const TextModel start = model(before);
    const auto insertion = ConstructTemplates::insertion(code, start.caretColumn());
    QVERIFY(insertion);
    // The template text holds CR LF while the expected model uses LF, so applyInsertion must turn
    // each CR LF into one line break when it inserts.
    QVERIFY(insertion->text.contains(QStringLiteral("\r\n")));
    QCOMPARE(applyInsertion(start, *insertion), model(after));
}

void TestWizardTexts::constructCodesWithoutTemplate()
{
    // Codes 0, 1, 6, 7, 8, 12 and -1 have no insertion template. Of the two wrap pairs checked,
    // only DocumentWrite has one; If does not.
    for (int code : {0, 1, 6, 7, 8, 12, -1})
        QVERIFY2(!ConstructTemplates::insertion(code, 1), qPrintable(QString::number(code)));
    const auto write = ConstructTemplates::wrapPair(ConstructTemplates::DocumentWrite);
    QVERIFY(write);
    QCOMPARE(write->open, QStringLiteral("document.write(\""));
    QCOMPARE(write->close, QStringLiteral("\")"));
    QVERIFY(!ConstructTemplates::wrapPair(ConstructTemplates::If));
}

void TestWizardTexts::wrapped_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("after");

    // The open text goes before the selection and the close text after it, and the selection (or
    // caret) ends up between them around the original text. An empty close turns wrapping into
    // replacement: the selection is removed and the caret lands after the open text. A CR LF in
    // the open or close text becomes a single LF in the result.
    QTest::newRow("no selection: caret between")
        << "ab|cd" << "document.write(\"" << "\")" << "abdocument.write(\"|\")cd";
    QTest::newRow("selection kept between")
        << "x|abc|y" << "document.write(\"" << "\")" << "xdocument.write(\"|abc|\")y";
    QTest::newRow("selection over lines with Polish letters")
        << "|zażółć\ngęślą|" << "<B>" << "</B>" << "<B>|zażółć\ngęślą|</B>";
    QTest::newRow("closing text with a line break")
        << "|a|" << "<FORM >\r\n" << "\r\n</FORM>" << "<FORM >\n|a|\n</FORM>";
    QTest::newRow("empty close replaces selection")
        << "x|old|y" << "alert(\"\");" << "" << "xalert(\"\");|y";
    QTest::newRow("empty close at caret") << "x|y" << "new" << "" << "xnew|y";
}

void TestWizardTexts::wrapped()
{
    QFETCH(QString, before);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, after);
    TextModel start = model(before);
    // Editors hand out selections with CR LF line ends; the arithmetic must count them once.
    const QString selected = start.selectedText().replace(u'\n', QStringLiteral("\r\n"));
    QCOMPARE(applyInsertion(start, wrapInsertion(selected, open, close)), model(after));
}

void TestWizardTexts::scriptHeader_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("comments");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // TYPE comes before LANGUAGE, and either is left out when empty. Comment lines get "// " for
    // JavaScript and "'" for VBScript. A caret at column 5 indents every later line by 4 spaces.
    QTest::newRow("defaults at column 1")
        << "JavaScript" << "text/javascript" << "" << "|"
        << "<SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\">\n<!--|\n\n//-->\n</SCRIPT>";
    QTest::newRow("column 5, two comment lines")
        << "JavaScript" << "text/javascript" << "jeden\ndwa" << "    |"
        << "    <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\">\n"
           "    <!--\n    // jeden\n    // dwa\n   | \n    //-->\n    </SCRIPT>";
    QTest::newRow("empty JavaScript block at column 3 has no indent on the code line")
        << "JavaScript" << "" << "" << "  |"
        << "  <SCRIPT LANGUAGE=\"JavaScript\">\n  <!--|\n\n  //-->\n  </SCRIPT>";
    QTest::newRow("VBScript with comments")
        << "VBScript" << "text/vbscript" << "opis" << "|"
        << "<SCRIPT TYPE=\"text/vbscript\" LANGUAGE=\"VBScript\">\n<!--\n'opis|\n\n'-->\n</SCRIPT>";
    // The VBScript closing "'-->" is chosen from the type alone, even though the language is
    // JScript.
    QTest::newRow("VBScript through the type alone, column 2")
        << "JScript" << "text/vbscript" << "" << " |"
        << " <SCRIPT TYPE=\"text/vbscript\" LANGUAGE=\"JScript\">\n <!--\n| \n '-->\n </SCRIPT>";
    QTest::newRow("both fields cleared")
        << "" << "" << "" << "|" << "<SCRIPT>\n<!--|\n\n//-->\n</SCRIPT>";
}

void TestWizardTexts::scriptHeader()
{
    QFETCH(QString, language);
    QFETCH(QString, type);
    QFETCH(QString, comments);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const TextModel start = model(before);
    const Insertion insertion =
        ScriptBlock::header({language, type, comments}, start.caretColumn());
    QCOMPARE(applyInsertion(start, insertion), model(after));
}

void TestWizardTexts::languageSetsType_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("type"); // "-" for unchanged
    // As MYJAVASCRIPT shows, the match ignores case and need not cover the whole text. Languages
    // that match nothing give nullopt, which the test shows as "-".
    QTest::newRow("VBScript") << "VBScript" << "text/vbscript";
    QTest::newRow("typed upper case") << "MYJAVASCRIPT" << "text/javascript";
    QTest::newRow("JavaScript1.2") << "JavaScript1.2" << "text/javascript";
    QTest::newRow("JScript keeps") << "JScript" << "-";
    QTest::newRow("LiveScript keeps") << "LiveScript" << "-";
    QTest::newRow("empty keeps") << "" << "-";
}

void TestWizardTexts::languageSetsType()
{
    QFETCH(QString, language);
    QFETCH(QString, type);
    QCOMPARE(ScriptBlock::typeForLanguage(language).value_or(QStringLiteral("-")), type);
}

void TestWizardTexts::noScriptAndComment_data()
{
    QTest::addColumn<int>("mode"); // 0 NOSCRIPT, 1 JavaScript comment, 2 VBScript comment
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // NOSCRIPT wraps the box text exactly as typed, adding no indent to later lines, and leaves
    // the caret after the closing tag.
    QTest::newRow("noscript as typed")
        << 0 << "Ta strona \n  działa." << "  |" << "  <NOSCRIPT>Ta strona \n  działa.</NOSCRIPT>|";
    QTest::newRow("noscript empty") << 0 << "" << "|" << "<NOSCRIPT></NOSCRIPT>|";
    // A comment prefixes each line with "//" or "'", indents later lines to the caret column and
    // ends with a line break where the caret lands; an empty comment inserts nothing and leaves
    // the caret where it was.
    QTest::newRow("three VBScript lines at column 1")
        << 2 << "a\nb\nc" << "|" << "'a\n'b\n'c\n|";
    QTest::newRow("JavaScript comment at column 3")
        << 1 << "raz\ndwa" << "  |" << "  //raz\n  //dwa\n  |";
    QTest::newRow("empty comment inserts nothing") << 1 << "" << "  |x" << "  |x";
}

void TestWizardTexts::noScriptAndComment()
{
    QFETCH(int, mode);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const TextModel start = model(before);
    const Insertion insertion =
        mode == 0 ? ScriptBlock::noScript(box)
                  : ScriptBlock::comment(box,
                                         mode == 1 ? ScriptBlock::CommentMode::JavaScript
                                                   : ScriptBlock::CommentMode::VBScript,
                                         start.caretColumn());
    QCOMPARE(applyInsertion(start, insertion), model(after));
}

void TestWizardTexts::windowOpen_data()
{
    QTest::addColumn<WindowOpenValues>("values");
    QTest::addColumn<QString>("call");

    // Features are listed in a fixed order (toolbar, menubar, scrollbars, resizable, status,
    // location, directories, copyhistory), then height and width, each only when set, with no
    // trailing comma. The URL and title are inserted without escaping.
    QTest::newRow("nothing") << WindowOpenValues{} << "window.open('', '', '');";
    WindowOpenValues example;
    example.url = QStringLiteral("a.htm");
    example.title = QStringLiteral("Okno");
    example.toolbar = example.status = true;
    example.height = 300;
    example.width = 400;
    QTest::newRow("example") << example
                             << "window.open('a.htm', 'Okno', 'toolbar,status,height=300,width=400');";
    WindowOpenValues heightOnly;
    heightOnly.height = 250;
    QTest::newRow("height only") << heightOnly << "window.open('', '', 'height=250');";
    WindowOpenValues all;
    all.toolbar = all.menubar = all.scrollbars = all.resizable = all.status = all.location =
        all.directories = all.copyhistory = true;
    QTest::newRow("all features, trailing comma dropped")
        << all
        << "window.open('', '', 'toolbar,menubar,scrollbars,resizable,status,location,"
           "directories,copyhistory');";
    WindowOpenValues widthOnly;
    widthOnly.width = 5;
    widthOnly.url = QStringLiteral("a,b'c");
    QTest::newRow("width only, fields unescaped")
        << widthOnly << "window.open('a,b'c', '', 'width=5');";
}

void TestWizardTexts::windowOpen()
{
    QFETCH(WindowOpenValues, values);
    QFETCH(QString, call);
    QCOMPARE(windowOpenCall(values), call);
}

void TestWizardTexts::dialogBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("call");
    // Alert ignores the default text; prompt adds it as the second argument. Quotes in the message
    // are not escaped.
    QTest::newRow("alert") << 0 << "Uwaga" << "ignored" << "alert(\"Uwaga\");";
    QTest::newRow("confirm") << 1 << "Na pewno?" << "" << "confirm(\"Na pewno?\");";
    QTest::newRow("prompt") << 2 << "Imię:" << "Jan" << "prompt(\"Imię:\",\"Jan\");";
    QTest::newRow("empty prompt, quotes unescaped") << 2 << "\"" << "" << "prompt(\"\"\",\"\");";
}

void TestWizardTexts::dialogBox()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, defaultText);
    QFETCH(QString, call);
    QCOMPARE(dialogBoxCall({DialogBoxValues::Kind(kind), message, defaultText}), call);
}

void TestWizardTexts::formTag_data()
{
    QTest::addColumn<FormTagValues>("values");
    QTest::addColumn<QString>("tag");
    // METHOD is written only together with ACTION. The attribute order is ACTION, METHOD, ENCTYPE,
    // TARGET, and the tag always ends with " >". The brace order is action, method, target,
    // encoding, so ENCTYPE comes from the fourth field.
    QTest::newRow("action with default method")
        << FormTagValues{QStringLiteral("skrypt.cgi"), QStringLiteral("POST"), {}, {}} << "<FORM ACTION=\"skrypt.cgi\" METHOD=\"POST\" >";
    QTest::newRow("no action: no method")
        << FormTagValues{QString(), QStringLiteral("GET"), QStringLiteral("_top"), {}}
        << "<FORM TARGET=\"_top\" >";
    QTest::newRow("all, encoding before target")
        << FormTagValues{QStringLiteral("mailto:a@b"), QStringLiteral("GET"), QStringLiteral("_blank"),
                         QStringLiteral("text/plain")}
        << "<FORM ACTION=\"mailto:a@b\" METHOD=\"GET\" ENCTYPE=\"text/plain\" TARGET=\"_blank\" >";
    QTest::newRow("action without method")
        << FormTagValues{QStringLiteral("x"), QString(), {}, {}} << "<FORM ACTION=\"x\" >";
}

void TestWizardTexts::formTag()
{
    QFETCH(FormTagValues, values);
    QFETCH(QString, tag);
    // The :: qualifier reaches the free function, which the slot of the same name would otherwise
    // hide inside this class.
    QCOMPARE(::formTag(values), tag);
}

void TestWizardTexts::selectBlock_data()
{
    QTest::addColumn<SelectList::Values>("values");
    QTest::addColumn<QString>("block");
    // Default values give SIZE 8 and no options. The brace order is name, size, multiple, entries.
    QTest::newRow("no options") << SelectList::Values{}
                                << "<SELECT SIZE=\"8\">\r\n</SELECT>\r\n";
    QTest::newRow("named, multiple, options")
        << SelectList::Values{QStringLiteral("odp"), 2, true,
                              {QStringLiteral("Tak :V=1"), QStringLiteral("Nie"),
                               QStringLiteral("a :V=b :V=c")}}
        << lines({"<SELECT NAME=\"odp\" SIZE=\"2\" MULTIPLE>",
                  "    <OPTION VALUE=\"1\">Tak</OPTION>",
                  "    <OPTION>Nie</OPTION>",
                  "    <OPTION VALUE=\"b :V=c\">a</OPTION>",
                  "</SELECT>", ""});
}

void TestWizardTexts::selectBlock()
{
    QFETCH(SelectList::Values, values);
    QFETCH(QString, block);
    QCOMPARE(SelectList::block(values), block);
}

void TestWizardTexts::optionListEditing()
{
    QCOMPARE(SelectList::entry(QStringLiteral("Tak"), QStringLiteral("1")), QStringLiteral("Tak :V=1"));
    QCOMPARE(SelectList::entry(QStringLiteral("Nie"), QString()), QStringLiteral("Nie"));
    // An empty option gives an empty entry whatever the value is.
    QCOMPARE(SelectList::entry(QString(), QStringLiteral("1")), QString());

    QStringList list{QStringLiteral("żaba"), QStringLiteral("Zebra"), QStringLiteral("ala"),
                     QStringLiteral("Bąk")};
    // The sort ignores case and places "ż" after "Z", so "Bąk" sits between "ala" and "Zebra".
    SelectList::sort(list);
    QCOMPARE(list, (QStringList{u"ala"_s, u"Bąk"_s, u"Zebra"_s, u"żaba"_s}));

    // Moves return the row's new index. Moving the first row up, moving the last row down, or
    // passing -1 leaves the list as it is and returns the same index.
    QCOMPARE(SelectList::moveUp(list, 0), 0);
    QCOMPARE(SelectList::moveDown(list, 3), 3);
    QCOMPARE(SelectList::moveDown(list, 0), 1);
    QCOMPARE(list.first(), QStringLiteral("Bąk"));
    QCOMPARE(SelectList::moveUp(list, 2), 1);
    QCOMPARE(list, (QStringList{u"Bąk"_s, u"Zebra"_s, u"ala"_s, u"żaba"_s}));
    QCOMPARE(SelectList::moveUp(list, -1), -1);
    // Remove returns -1, leaving no row selected; an index past the end removes nothing.
    QCOMPARE(SelectList::remove(list, 1), -1);
    QCOMPARE(list, (QStringList{u"Bąk"_s, u"ala"_s, u"żaba"_s}));
    QCOMPARE(SelectList::remove(list, 7), -1);
    QCOMPARE(list.size(), 3);
}

void TestWizardTexts::textArea_data()
{
    QTest::addColumn<TextAreaValues>("values");
    QTest::addColumn<QString>("open");
    // The attribute order is NAME, COLS, ROWS, WRAP, and zero counts are left out. The text
    // follows the tag with LF turned into CR LF. The brace order is name, columns, rows, wrap,
    // text.
    TextAreaValues cols;
    cols.columns = 40;
    cols.text = QStringLiteral("Wpisz\ntutaj");
    QTest::newRow("columns 40, no wrap") << cols << "<TEXTAREA COLS=\"40\">Wpisz\r\ntutaj";
    QTest::newRow("all") << TextAreaValues{QStringLiteral("t"), 2, 4, TextAreaValues::Wrap::Physical, {}}
                         << "<TEXTAREA NAME=\"t\" COLS=\"2\" ROWS=\"4\" WRAP=\"PHYSICAL\">";
    QTest::newRow("off") << TextAreaValues{QString(), 0, 0, TextAreaValues::Wrap::Off, {}}
                         << "<TEXTAREA WRAP=\"OFF\">";
    QTest::newRow("virtual") << TextAreaValues{QString(), 0, 6, TextAreaValues::Wrap::Virtual, {}}
                             << "<TEXTAREA ROWS=\"6\" WRAP=\"VIRTUAL\">";
}

void TestWizardTexts::textArea()
{
    QFETCH(TextAreaValues, values);
    QFETCH(QString, open);
    QCOMPARE(textAreaOpen(values), open);
}

void TestWizardTexts::inputElement_data()
{
    QTest::addColumn<InputElement::Values>("values");
    QTest::addColumn<QString>("tag");

    // Fills every field, so each row shows which attributes its kind drops. The expected tags map
    // kind 0 to TEXT, 3 HIDDEN, 4 CHECKBOX, 5 RADIO, 7 RESET, 8 SUBMIT and 9 IMAGE; align 1 gives
    // MIDDLE, and tab false gives NOTAB.
    auto full = [](int kind) {
        InputElement::Values v;
        v.kind = kind;
        v.name = QStringLiteral("n");
        v.value = QStringLiteral("v");
        v.maxLength = 10;
        v.size = 5;
        v.checked = true;
        v.tab = false;
        v.align = 1;
        v.hotkey = true;
        v.key = QStringLiteral("K");
        v.imageUrl = QStringLiteral("a.gif");
        return v;
    };
    QTest::newRow("text: size before maxlength")
        << full(0)
        << "<INPUT TYPE=\"TEXT\" NAME=\"n\" VALUE=\"v\" SIZE=\"5\" MAXLENGTH=\"10\" ALIGN=\"MIDDLE\" "
           "NOTAB ACCESSKEY=\"K\">";
    QTest::newRow("hidden never gets ALIGN or NOTAB")
        << full(3) << "<INPUT TYPE=\"HIDDEN\" NAME=\"n\" VALUE=\"v\" ACCESSKEY=\"K\">";
    QTest::newRow("checkbox checked")
        << full(4) << "<INPUT TYPE=\"CHECKBOX\" NAME=\"n\" VALUE=\"v\" ALIGN=\"MIDDLE\" NOTAB CHECKED "
                      "ACCESSKEY=\"K\">";
    QTest::newRow("submit")
        << full(8) << "<INPUT TYPE=\"SUBMIT\" NAME=\"n\" VALUE=\"v\" ALIGN=\"MIDDLE\" NOTAB ACCESSKEY=\"K\">";
    QTest::newRow("image")
        << full(9) << "<INPUT TYPE=\"IMAGE\" NAME=\"n\" VALUE=\"v\" SIZE=\"5\" MAXLENGTH=\"10\" "
                      "SRC=\"a.gif\" ACCESSKEY=\"K\">";
    // Only the kind is set, so the tag has TYPE and nothing else.
    InputElement::Values plain;
    plain.kind = 7;
    QTest::newRow("defaults") << plain << "<INPUT TYPE=\"RESET\">";
    InputElement::Values hotkeyWithoutKey;
    hotkeyWithoutKey.kind = 5;
    hotkeyWithoutKey.hotkey = true;
    hotkeyWithoutKey.align = 4;
    // Hotkey is on but the key is empty, so there is no ACCESSKEY; align 4 gives RIGHT.
    QTest::newRow("hotkey without key, right")
        << hotkeyWithoutKey << "<INPUT TYPE=\"RADIO\" ALIGN=\"RIGHT\">";
    InputElement::Values none;
    none.kind = -1;
    none.name = QStringLiteral("x");
    // A kind of -1 yields an empty string even though a name is set.
    QTest::newRow("no kind") << none << "";
}

void TestWizardTexts::inputElement()
{
    QFETCH(InputElement::Values, values);
    QFETCH(QString, tag);
    QCOMPARE(InputElement::tag(values), tag);
}

void TestWizardTexts::kindFields()
{
    using namespace InputElement;
    // fieldsShown returns a flag set per kind, and -1 shows allFields. The hotkey list has 36
    // entries ending in "9".
    QCOMPARE(kinds().size(), 10);
    QCOMPARE(kinds()[3].caption, QStringLiteral("Element ukryty \"Hidden\""));
    QCOMPARE(fieldsShown(3), Name | Value);
    QCOMPARE(fieldsShown(9), Name | Value | Image | MaxLength | Size);
    QCOMPARE(fieldsShown(5), Name | Value | Checked | Align | Tab);
    QCOMPARE(fieldsShown(-1), allFields);
    QCOMPARE(hotkeys().size(), 36);
    QCOMPARE(hotkeys().last(), QStringLiteral("9"));
    QCOMPARE(alignCaptions().first(), QStringLiteral("do góry"));
}

void TestWizardTexts::enclosingForm_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<bool>("inside");
    const QStringList open{u"<FORM ACTION=\"x\" >"_s, u"a"_s, u"b"_s};
    // The caret line counts as inside when the nearest FORM tag at or above it is an open one, or
    // when the first tag below it is </FORM>. Only upper-case tags are recognised, and a line
    // holding both tags counts as closed.
    QTest::newRow("open tag above") << open << 2 << true;
    QTest::newRow("complete form above")
        << QStringList{u"<FORM >"_s, u"</FORM>"_s, u"here"_s} << 2 << false;
    QTest::newRow("no form") << QStringList{u"a"_s, u"b"_s} << 1 << false;
    QTest::newRow("empty document") << QStringList{} << 0 << false;
    QTest::newRow("lower-case tag") << QStringList{u"<form action=\"x\">"_s, u"a"_s} << 1 << false;
    QTest::newRow("close tested first on a line")
        << QStringList{u"<FORM ></FORM>"_s, u"a"_s} << 1 << false;
    QTest::newRow("close below") << QStringList{u"a"_s, u"b"_s, u"</FORM>"_s} << 0 << true;
    QTest::newRow("next form below") << QStringList{u"a"_s, u"<FORM >"_s, u"</FORM>"_s} << 0 << false;
    QTest::newRow("caret on the open line") << QStringList{u"x <FORM >"_s} << 0 << true;
}

void TestWizardTexts::enclosingForm()
{
    QFETCH(QStringList, lines);
    QFETCH(int, caretLine);
    QFETCH(bool, inside);
    QCOMPARE(EnclosingForm::isInside(lines, caretLine), inside);
}

void TestWizardTexts::formInsertions_data()
{
    QTest::addColumn<Insertion>("insertion");
    QTest::addColumn<QString>("after");
    const QString form = QStringLiteral("<FORM >");
    // Each builder is applied to "x|y", and the bars in the expected text show where the selection
    // ends. Select blocks end up selected, a text area gets </TEXTAREA> with the caret before it,
    // and formWithBody leaves the caret after </FORM>.
    const QString block = SelectList::block({});
    QTest::newRow("select block alone")
        << EnclosingForm::selectBlock(block) << "x|<SELECT SIZE=\"8\">\n</SELECT>\n|y";
    QTest::newRow("select block in form")
        << EnclosingForm::selectBlockInForm(form, block)
        << "x<FORM >\n|<SELECT SIZE=\"8\">\n</SELECT>\n|\n</FORM>y";
    QTest::newRow("text area in form")
        << EnclosingForm::textAreaInForm(form, QStringLiteral("<TEXTAREA>a\r\nb"))
        << "x<FORM >\n<TEXTAREA>a\nb|</TEXTAREA>\n</FORM>y";
    QTest::newRow("element in form")
        << EnclosingForm::elementInForm(form, QStringLiteral("<INPUT TYPE=\"TEXT\">"))
        << "x<FORM >\n|<INPUT TYPE=\"TEXT\">|\n</FORM>y";
    QTest::newRow("form with body")
        << EnclosingForm::formWithBody(form, QStringLiteral("a\r\nb"))
        << "x<FORM >\na\nb\n</FORM>|y";
}

void TestWizardTexts::formInsertions()
{
    QFETCH(Insertion, insertion);
    QFETCH(QString, after);
    QCOMPARE(applyInsertion(model(QStringLiteral("x|y")), insertion), model(after));
}

void TestWizardTexts::htmlFormatting_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::newRow("bold") << 1 << "<B>" << "</B>";
    QTest::newRow("italic") << 2 << "<I>" << "</I>";
    QTest::newRow("underline") << 3 << "<U>" << "</U>";
    QTest::newRow("strike") << 4 << "<STRIKE>" << "</STRIKE>";
    QTest::newRow("left") << 5 << "<P ALIGN=\"LEFT\">" << "</P>";
    QTest::newRow("center") << 6 << "<CENTER>" << "</CENTER>";
    QTest::newRow("right") << 7 << "<P ALIGN=\"RIGHT\">" << "</P>";
    QTest::newRow("pre") << 8 << "<PRE>" << "</PRE>";
}

void TestWizardTexts::htmlFormatting()
{
    QFETCH(int, code);
    QFETCH(QString, open);
    QFETCH(QString, close);
    const auto pair = HtmlFormatting::tags(code);
    QVERIFY(pair);
    QCOMPARE(pair->open, open);
    QCOMPARE(pair->close, close);
    // Codes 1 to 8 each have a tag pair and the codes just outside, 0 and 9, have none; these two
    // checks repeat in every row.
    QVERIFY(!HtmlFormatting::tags(0));
    QVERIFY(!HtmlFormatting::tags(9));
}

void TestWizardTexts::linkList()
{
    using LinkList::Entry;
    QList<Entry> rows{Entry()};
    // place reuses a row whose description is empty, even one that already holds a URL, and
    // otherwise appends; it returns the row index used.
    QCOMPARE(LinkList::place(rows, {u"Strona"_s, u"a.htm"_s}), 0); // the empty row is reused
    QCOMPARE(LinkList::place(rows, {u"Druga"_s, u"b.htm"_s}), 1);
    QCOMPARE(rows.size(), 2);

    QList<Entry> emptyDescription{Entry{QString(), QStringLiteral("u")}};
    QCOMPARE(LinkList::place(emptyDescription, {u"d"_s, u"v"_s}), 0);
    QCOMPARE(emptyDescription, (QList<Entry>{{u"d"_s, u"v"_s}}));

    LinkList::remove(rows, 0);
    QCOMPARE(rows, (QList<Entry>{{u"Druga"_s, u"b.htm"_s}}));
    // Removing the only row, or clearing the list, leaves one empty row, so the list is never
    // empty.
    LinkList::remove(rows, 0);
    QCOMPARE(rows, (QList<Entry>{Entry()})); // the only row is emptied

    rows = {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}};
    LinkList::clear(rows);
    QCOMPARE(rows, (QList<Entry>{Entry()}));

    // isComplete needs both fields non-empty. quoteMissing returns a message for the first empty
    // field, checking the first before the second, and nothing when both are filled.
    QVERIFY(LinkList::isComplete({u"d"_s, u"u"_s}));
    QVERIFY(!LinkList::isComplete({u"d"_s, QString()}));
    QVERIFY(!LinkList::isComplete({QString(), u"u"_s}));
    QCOMPARE(LinkList::quoteMissing({QString(), QString()}), u"Potrzebuję nazwisko autora"_s);
    QCOMPARE(LinkList::quoteMissing({u"Autor"_s, QString()}), u"Potrzebuję cytatu"_s);
    QVERIFY(!LinkList::quoteMissing({u"Autor"_s, u"Cytat"_s}));
}

// No QApplication is created, which works because these tests build strings and never create
// widgets.
QTEST_APPLESS_MAIN(TestWizardTexts)
#include "tst_wizard_texts.moc"
