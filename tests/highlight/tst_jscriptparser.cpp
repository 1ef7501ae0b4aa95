// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/HighlightStyle.h"
#include "highlight/HtmlLexer.h"
#include "highlight/JScriptParser.h"
#include "highlight/PlatformColors.h"
#include "highlight/QsciHeaders.h"
#include "highlight/SettingsStream.h"
#include "StyleDump.h"

#include <QBuffer>
#include <QtTest>

using namespace HighlightStyle;

namespace {

// Finds the byte offset of the given occurrence of word in the UTF-8 text, because Scintilla
// positions count bytes, not QChars, and returns the scheme style there, or -1 when nothing is
// found. With occurrence 2, the first search starts at byte 0 and the second one byte past the
// first hit.
int styleAt(QsciScintilla &editor, const QString &word, int occurrence = 1)
{
    const QByteArray text = editor.text().toUtf8();
    qsizetype at = -1;
    while (occurrence-- > 0)
        at = text.indexOf(word.toUtf8(), at + 1);
    // schemeStyleOf maps the stored slot back to its scheme style, so a twin slot and its primary
    // compare as the same style.
    return at < 0 ? -1 : HtmlLexer::schemeStyleOf(int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, ulong(at))));
}

// Styles whatever Scintilla holds as unstyled, up to the end of the document (-1), so the tests
// measure only the incremental work left since styling last stopped.
void colourise(QsciScintilla &editor)
{
    // From where styling stopped, as painting does.
    const long styled = editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, ulong(styled), long(-1));
}

// Collects the raw slot of every byte, without mapping twins back, so two editors compare equal
// only when even the pieces of long runs fall at the same places.
QByteArray styleBytes(QsciScintilla &editor)
{
    QByteArray styles;
    // length() counts bytes, matching the positions SCI_GETSTYLEAT takes.
    const int length = editor.length();
    for (int i = 0; i < length; ++i)
        styles.append(char(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, ulong(i))));
    return styles;
}

// Each line's fold level and "h" for a fold header, comma-separated.
QString levelsOf(QsciScintilla &editor)
{
    QStringList levels;
    for (int line = 0; line < editor.lines(); ++line) {
        const long level = editor.SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, ulong(line));
        // The low bits minus SC_FOLDLEVELBASE give a depth counted from 0, and the header flag
        // marks a line that opens a fold, giving strings like "0h,1,1,0".
        levels << QString::number((level & QsciScintillaBase::SC_FOLDLEVELNUMBERMASK) - QsciScintillaBase::SC_FOLDLEVELBASE)
                      + QLatin1String((level & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG) ? "h" : "");
    }
    return levels.join(QLatin1Char(','));
}

// Each block adds nine lines: a paragraph with an attribute, an entity and a URL, a four-line
// VBScript block and a four-line JavaScript block with a line comment. bigPage(300) is 2700 lines,
// which the editor shows as 2701 because of the final newline.
QString bigPage(int blocks)
{
    QString page;
    for (int i = 0; i < blocks; ++i) {
        page += QStringLiteral("<P ALIGN=\"center\">Akapit %1 &nbsp; http://example.net/</P>\n").arg(i);
        page += QStringLiteral("<SCRIPT LANGUAGE=\"VBScript\">\nDim x%1\nMsgBox \"a\" & x%1\n</SCRIPT>\n").arg(i);
        page += QStringLiteral("<SCRIPT>\nvar y = %1; // licznik\nalert(y);\n</SCRIPT>\n").arg(i);
    }
    return page;
}


} // namespace

// An editor offering bookmarks the way the program's panes do.
class BookmarkEditor : public QsciScintilla
{
    Q_OBJECT
public:
    // Records each bookmark call in order, so the test can check which calls arrived and with what
    // number.
    QStringList calls;
    // Q_INVOKABLE makes these callable by name through Qt's meta-object system.
    // twoKeySequenceIndents checks that the key sequences reach them.
    Q_INVOKABLE void setBookmark(int n) { calls << QStringLiteral("set %1").arg(n); }
    Q_INVOKABLE void gotoBookmark(int n) { calls << QStringLiteral("goto %1").arg(n); }
};

// QtTest runs the private slots in declaration order, and each *_data slot feeds rows to the test
// of the same name.
class TestJScriptParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartLook_data();
    void firstStartLook();
    void restyleStopsWhenStatesAgree();
    void editsMatchFreshStyling_data();
    void editsMatchFreshStyling();
    void longRunsLookTheSameInPieces();
    void longLineIsStyledWhenEdited();
    void settingsReachEveryEditor();
    void settingsStreamThroughParser();
    void twoKeySequenceIndents();
    void autoCorrectAndTemplates();
    void foldLevels_data();
    void foldLevels();
    void styleSlotsAvoidScintillasOwn_data();
    void styleSlotsAvoidScintillasOwn();
};

void TestJScriptParser::firstStartLook_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("style");
    // Letters present in the string mean the attribute is on; absent letters mean it must be off.
    QTest::addColumn<QString>("font");   // b, i, u for bold, italic, underline
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Dim") << QStringLiteral("Dim") << int(VbKeyword) << QStringLiteral("b") << QColor(Qt::black);
    QTest::newRow("MsgBox") << QStringLiteral("MsgBox") << int(VbFunction) << QStringLiteral("u") << QColor(Qt::black);
    QTest::newRow("tag name") << QStringLiteral("BODY") << int(Tag) << QStringLiteral("b") << QColor(0, 0, 128);
    QTest::newRow("attribute") << QStringLiteral("ALIGN") << int(Attribute) << QStringLiteral("b") << QColor(128, 0, 0);
    QTest::newRow("comment") << QStringLiteral("uwaga") << int(Comment) << QStringLiteral("i") << QColor(128, 128, 128);
    QTest::newRow("url") << QStringLiteral("http://") << int(Url) << QStringLiteral("u") << QColor(0, 0, 255);
    QTest::newRow("js keyword") << QStringLiteral("var") << int(JsKeyword) << QStringLiteral("b") << QColor(0, 128, 0);
}

// Styles a small page with the default scheme, then checks both the style a word lands in and the
// colour, font and white paper the lexer gives that style's slot.
void TestJScriptParser::firstStartLook()
{
    QFETCH(QString, word);
    QFETCH(int, style);
    QFETCH(QString, font);
    QFETCH(QColor, colour);
    JScriptParser parser;
    QsciScintilla editor;
    parser.attach(&editor);
    // Uses CRLF line ends and both upper- and lower-case tags, so neither line-end handling nor
    // tag-name case affects recognition.
    editor.setText(QStringLiteral("<!-- uwaga -->\r\n<BODY>\r\n<P ALIGN=center>http://example.net</P>\r\n"
                                  "<script language=\"vbscript\">\r\nDim x\r\nMsgBox x\r\n</script>\r\n"
                                  "<script>var a</script>\r\n</BODY>\r\n"));
    colourise(editor);
    QCOMPARE(styleAt(editor, word), style);
    QsciLexer *lexer = editor.lexer();
    // Colour and font live on the lexer's slot for the style, not on the scheme number itself.
    const int slot = HtmlLexer::slotOf(style);
    QCOMPARE(lexer->color(slot), colour);
    QCOMPARE(lexer->font(slot).bold(), font.contains(QLatin1Char('b')));
    QCOMPARE(lexer->font(slot).italic(), font.contains(QLatin1Char('i')));
    QCOMPARE(lexer->font(slot).underline(), font.contains(QLatin1Char('u')));
    QCOMPARE(lexer->paper(slot), QColor(Qt::white));
}

// The lexer counts the lines it styles, and incremental styling must stop once a line ends in the
// same state it ended in before the edit.
void TestJScriptParser::restyleStopsWhenStatesAgree()
{
    JScriptParser parser;
    QsciScintilla editor;
    parser.attach(&editor);
    auto *lexer = parser.lexerFor(&editor);
    editor.setText(bigPage(300));
    colourise(editor);
    const int lines = editor.lines();
    // lines - 1 leaves room for the empty line after the final newline.
    QVERIFY(lexer->linesStyled() >= lines - 1);

    // Typing inside a word restyles that line only.
    lexer->resetLinesStyled();
    editor.insertAt(QStringLiteral("z"), lines / 2, 3);
    colourise(editor);
    QVERIFY2(lexer->linesStyled() <= 2, qPrintable(QString::number(lexer->linesStyled())));

    // A comment opened and closed a few lines further restyles those lines only.
    lexer->resetLinesStyled();
    editor.insertAt(QStringLiteral("<!-- "), 10, 0);
    editor.insertAt(QStringLiteral("-->"), 12, 0);
    colourise(editor);
    QVERIFY2(lexer->linesStyled() <= 4, qPrintable(QString::number(lexer->linesStyled())));

    // An open comment changes every line after it, and closing it changes them back.
    lexer->resetLinesStyled();
    editor.insertAt(QStringLiteral("<!-- "), 18, 0);
    colourise(editor);
    QVERIFY(lexer->linesStyled() > lines - 30);
    QCOMPARE(styleAt(editor, QStringLiteral("MsgBox"), 100), int(Comment));
    // Column 5 is just after the inserted "<!-- ", leaving an empty comment, so the later lines
    // must return to their script styles.
    editor.insertAt(QStringLiteral(" -->"), 18, 5);
    colourise(editor);
    QCOMPARE(styleAt(editor, QStringLiteral("MsgBox"), 100), int(VbFunction));
}

void TestJScriptParser::editsMatchFreshStyling_data()
{
    // Deletions remove a whole line with its line end. Inserts may contain colons after the second
    // one.
    QTest::addColumn<QStringList>("edits"); // "line:column:text" inserts, "-line" deletes a line
    // Both edits come before a single colourise, so styling must cover two separate damaged ranges
    // from one starting point.
    QTest::newRow("two far edits before restyling") << QStringList{QStringLiteral("5:0:<!--"), QStringLiteral("60:0:-->")};
    QTest::newRow("two in-line edits") << QStringList{QStringLiteral("5:0:x"), QStringLiteral("61:0:alert ")};
    QTest::newRow("new lines") << QStringList{QStringLiteral("8:0:a\nb\n<script>\nvar")};
    QTest::newRow("lines removed") << QStringList{QStringLiteral("-3"), QStringLiteral("-3"), QStringLiteral("-20")};
    QTest::newRow("script tag split") << QStringList{QStringLiteral("4:7:\n")};
    QTest::newRow("quote left open") << QStringList{QStringLiteral("0:3: title=\"x")};
}

// Whatever was edited, the incremental styles equal those of the same text styled afresh.
void TestJScriptParser::editsMatchFreshStyling()
{
    QFETCH(QStringList, edits);
    JScriptParser parser;
    QsciScintilla edited, fresh;
    parser.attach(&edited);
    parser.attach(&fresh);
    edited.setText(bigPage(10));
    colourise(edited);
    for (const QString &edit : edits) {
        if (edit.startsWith(QLatin1Char('-'))) {
            const int line = edit.mid(1).toInt();
            // Selecting from column 0 of the line to column 0 of the next one takes the line end
            // too.
            edited.setSelection(line, 0, line + 1, 0);
            edited.removeSelectedText();
        } else {
            const QStringList parts = edit.split(QLatin1Char(':'));
            // Rejoins the remaining parts, so inserted text may itself contain colons.
            edited.insertAt(parts.mid(2).join(QLatin1Char(':')), parts[0].toInt(), parts[1].toInt());
        }
    }
    colourise(edited);
    // The fresh editor styles the same text from nothing, which is the reference the incremental
    // result must equal.
    fresh.setText(edited.text());
    colourise(fresh);
    QCOMPARE(styleBytes(edited), styleBytes(fresh));
    QCOMPARE(levelsOf(edited), levelsOf(fresh));
}

// Scintilla draws from the start of the style run that reaches the visible part, so the end of
// a string of megabytes on one line cost a walk through all of it on every caret blink. Long
// runs are stored in pieces alternating with a twin style that must look exactly the same.
void TestJScriptParser::longRunsLookTheSameInPieces()
{
    JScriptParser parser;
    QsciScintilla editor;
    parser.attach(&editor);
    // Three thousand repeats of text with two-byte letters and a four-byte emoji give one string
    // run of many kilobytes. Pieces must never split those characters.
    const QString longString = QStringLiteral("var s=\"") + QStringLiteral("abc żółć \U0001F600 ").repeated(3000)
                               + QStringLiteral("\";");
    const QString longComment = QStringLiteral("<!-- ") + QStringLiteral("uwaga ąę ").repeated(2000)
                                + QStringLiteral("--> <P>koniec</P>");
    editor.setText(QStringLiteral("<SCRIPT>\n") + longString + QStringLiteral("\n</SCRIPT>\n") + longComment
                   + QStringLiteral("\n"));
    colourise(editor);

    const QByteArray text = editor.text().toUtf8();
    const QByteArray stored = styleBytes(editor);
    // styleDocument gives runs only within lines, so the line-end bytes keep the editor's own
    // value.
    QByteArray expected = stored; // line ends keep what the editor holds
    const QList<QByteArray> lines = text.split('\n');
    // StyleDump's runs are per line, with starts relative to the line's first byte and styles as
    // scheme numbers rather than slots.
    const QList<std::vector<StyleRun>> styled = styleDocument(text);
    qsizetype lineStart = 0;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        for (const StyleRun &run : styled[l])
            std::memset(expected.data() + lineStart + run.start, run.style, size_t(run.length));
        // The + 1 steps over the '\n' that split removed.
        lineStart += lines[l].size() + 1;
    }

    QSet<int> twins;
    int runLength = 0;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        // quint8 keeps slots above 127 from going negative.
        const int slot = quint8(stored[i]);
        const int style = HtmlLexer::schemeStyleOf(slot);
        // A slot that is not the primary slot of its style must be that style's twin.
        if (slot != HtmlLexer::slotOf(style))
            twins.insert(style);
        QCOMPARE(style, int(quint8(expected[i])));
        const bool newRun = i == 0 || stored[i] != stored[i - 1];
        if (newRun)
            QVERIFY2((quint8(text[i]) & 0xC0) != 0x80, "a piece starts inside a character");
        runLength = newRun ? 1 : runLength + 1;
        // The + 3 allows a cut moved forward past the up to three continuation bytes of one
        // character.
        QVERIFY2(runLength <= HtmlLexer::LongestRun + 3, qPrintable(QString::number(i)));
    }
    // Only the long JavaScript string and the long HTML comment are long enough to be cut into
    // pieces.
    QCOMPARE(twins, (QSet<int>{JsString, Comment}));

    // A twin follows its style through changed settings and the white page of printing.
    EditorSettings s = parser.settings();
    for (const StyleAttributes &a : s.styles)
        QVERIFY2(a.number < HtmlLexer::TwinOffset, "a scheme style takes a twin's number");
    s.style(JsString)->foreground = PlatformColor::fromRgb(200, 0, 0);
    s.style(JsString)->bold = true;
    parser.setSettings(s);
    // Sets the white page printing asks for, so the twin must follow a background change as well.
    parser.setDefaultBackground(qRgb(255, 255, 255));
    for (const int style : twins) {
        const int slot = HtmlLexer::slotOf(style);
        const int twin = slot + HtmlLexer::TwinOffset;
        // Every attribute Scintilla draws with is compared, since any difference would show as
        // stripes along the run.
        for (const int message : {QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::SCI_STYLEGETBACK,
                                  QsciScintillaBase::SCI_STYLEGETBOLD, QsciScintillaBase::SCI_STYLEGETITALIC,
                                  QsciScintillaBase::SCI_STYLEGETUNDERLINE, QsciScintillaBase::SCI_STYLEGETSIZE,
                                  QsciScintillaBase::SCI_STYLEGETHOTSPOT, QsciScintillaBase::SCI_STYLEGETEOLFILLED})
            QCOMPARE(editor.SendScintilla(message, ulong(twin)), editor.SendScintilla(message, ulong(slot)));
        QCOMPARE(editor.lexer()->font(twin), editor.lexer()->font(slot));
    }
    QCOMPARE(editor.lexer()->color(HtmlLexer::slotOf(JsString) + HtmlLexer::TwinOffset), QColor(200, 0, 0));
}

// Scintilla keeps a line's layout only while the line end has the style of the character before
// it, and lays the edited line out for the caret before painting asks for styles: a long line is
// styled as it changes, so that layout is the one painted (on a line of megabytes each layout
// takes seconds).
void TestJScriptParser::longLineIsStyledWhenEdited()
{
    JScriptParser parser;
    QsciScintilla editor;
    parser.attach(&editor);
    // Three times LongestRun makes the string span several pieces.
    const QString longLine = QStringLiteral("var s=\"") + QString(3 * HtmlLexer::LongestRun, QLatin1Char('x'))
                             + QStringLiteral("\"; alert(s);");
    editor.setText(QStringLiteral("<P>a</P>\n<SCRIPT>\n") + longLine + QStringLiteral("\n</SCRIPT>\n"));
    colourise(editor);
    const QByteArray styles = styleBytes(editor);
    const QByteArray text = editor.text().toUtf8();
    // Checks every line end that follows a character: it must carry that character's style, or
    // Scintilla drops the line's layout.
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i] == '\n' && text[i - 1] != '\n')
            QCOMPARE(int(styles[i]), int(styles[i - 1]));

    // Typed on the long line: styled at once, before anything is painted.
    const int lineEnd = int(editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 2));
    // Inserts through Scintilla directly, with no colourise, so any styling seen next was done by
    // the edit itself. lineEnd is the end of the long line, just after "alert(s);".
    editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, ulong(lineEnd), "z");
    const auto styleAtByte = [&editor](int at) {
        return HtmlLexer::schemeStyleOf(int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, ulong(at))));
    };
    QCOMPARE(styleAtByte(lineEnd), int(JsIdentifier));
    // lineEnd + 1 is the line end after the new z, which must take the z's style.
    QCOMPARE(styleAtByte(lineEnd + 1), int(JsIdentifier));
    editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, ulong(lineEnd), "/*");
    QCOMPARE(styleAtByte(lineEnd + 2), int(JsComment));

    // What painting styles later agrees with styling the same text afresh.
    colourise(editor);
    QsciScintilla fresh;
    parser.attach(&fresh);
    fresh.setText(editor.text());
    colourise(fresh);
    QCOMPARE(styleBytes(editor), styleBytes(fresh));
}

void TestJScriptParser::settingsReachEveryEditor()
{
    JScriptParser parser;
    QsciScintilla head, body;
    parser.attach(&head);
    parser.attach(&body);
    QSignalSpy changed(&parser, &JScriptParser::settingsChanged);
    // Margin 1 starts at the default gutter width of 18.
    QCOMPARE(head.marginWidth(1), 18);

    EditorSettings s = parser.settings();
    s.gutterWidth = 30;
    s.setOption(EditorOption::UseTab, true);
    s.defaultTabStop = 8;
    s.style(HighlightStyle::Tag)->foreground = PlatformColor::fromRgb(200, 0, 0);
    parser.setSettings(s);
    // One settings change emits one signal, however many fields differ.
    QCOMPARE(changed.count(), 1);
    for (QsciScintilla *e : {&head, &body}) {
        QCOMPARE(e->marginWidth(1), 30);
        QVERIFY(e->indentationsUseTabs());
        QCOMPARE(e->tabWidth(), 8);
        QCOMPARE(e->lexer()->color(HighlightStyle::Tag), QColor(200, 0, 0));
    }

    // Printing asks for a white page whatever the scheme's background; styles that use the
    // default background follow it.
    s = parser.settings();
    // Style 0's background is the scheme's default, and Tag is set to use it.
    s.style(0)->background = PlatformColor::fromRgb(255, 255, 200);
    s.style(HighlightStyle::Tag)->useDefaultBackground = true;
    parser.setSettings(s);
    QCOMPARE(head.lexer()->paper(HighlightStyle::Tag), QColor(255, 255, 200));
    parser.setDefaultBackground(qRgb(255, 255, 255));
    // The printing background replaces the scheme's default, and Tag follows because it uses the
    // default background.
    QCOMPARE(body.lexer()->paper(0), QColor(Qt::white));
    QCOMPARE(body.lexer()->paper(HighlightStyle::Tag), QColor(Qt::white));

    parser.setWordWrap(true);
    QVERIFY(parser.wordWrap());
    QCOMPARE(head.wrapMode(), QsciScintilla::WrapWord);
    QCOMPARE(body.wrapMode(), QsciScintilla::WrapWord);

    // Detaching takes the lexer off the editor, and later setting changes no longer reach it.
    parser.detach(&body);
    QVERIFY(!body.lexer());
    parser.setWordWrap(false);
    QCOMPARE(head.wrapMode(), QsciScintilla::WrapNone);
    QCOMPARE(body.wrapMode(), QsciScintilla::WrapWord);

    // An editor attached later takes the current settings, and its text gets styled.
    QsciScintilla late;
    // The text is set before attaching, so attach itself must lead to it being styled.
    late.setText(QStringLiteral("<p>\n<script language=vbscript>\nDim a\n</script>\n"));
    parser.attach(&late);
    QCOMPARE(late.marginWidth(1), 30);
    colourise(late);
    QCOMPARE(styleAt(late, QStringLiteral("Dim")), int(VbKeyword));
}

void TestJScriptParser::settingsStreamThroughParser()
{
    JScriptParser parser;
    // The built-in defaults must load with no error message.
    QVERIFY(parser.defaultsError().isEmpty());
    const EditorSettings defaults = parser.settings();

    QByteArray damaged = SettingsStream::write(defaults);
    // Cutting ten bytes off the end leaves a truncated stream, which must be rejected without
    // touching the current settings.
    damaged.chop(10);
    QBuffer in(&damaged);
    in.open(QIODevice::ReadOnly);
    QVERIFY(!parser.loadSettings(in));
    QVERIFY(parser.settings() == defaults);

    EditorSettings changed = defaults;
    changed.fontSize = 13;
    parser.setSettings(changed);
    QByteArray stored;
    QBuffer out(&stored);
    out.open(QIODevice::WriteOnly);
    QVERIFY(parser.saveSettings(out));

    // A second parser reads what the first saved, as after a restart.
    JScriptParser restarted;
    QBuffer back(&stored);
    back.open(QIODevice::ReadOnly);
    QVERIFY(restarted.loadSettings(back));
    QCOMPARE(restarted.settings().fontSize, 13);
}

void TestJScriptParser::twoKeySequenceIndents()
{
    JScriptParser parser;
    QsciScintilla editor;
    parser.attach(&editor);
    editor.setText(QStringLiteral("abc\ndef\n"));
    editor.setCursorPosition(1, 1);
    QTest::keyClick(&editor, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_I);
    QCOMPARE(editor.text(1), QStringLiteral(" def\n"));
    QTest::keyClick(&editor, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(editor.text(1), QStringLiteral("def\n"));
    // Bookmark sequences reach the editor's bookmarks.
    BookmarkEditor marked;
    parser.attach(&marked);
    QTest::keyClick(&marked, Qt::Key_K, Qt::ControlModifier);
    // Ctrl+K then 3 sets bookmark 3, and Ctrl+Q then Ctrl+3 goes to it. The digits are consumed by
    // the sequence, so nothing is typed.
    QTest::keyClick(&marked, Qt::Key_3);
    QTest::keyClick(&marked, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&marked, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(marked.calls, (QStringList{QStringLiteral("set 3"), QStringLiteral("goto 3")}));
    QVERIFY(marked.text().isEmpty());

    // Keys outside a sequence type as usual.
    QTest::keyClick(&editor, Qt::Key_I);
    QVERIFY(editor.text(1).contains(QLatin1Char('i')));
}

void TestJScriptParser::autoCorrectAndTemplates()
{
    JScriptParser parser;
    EditorSettings s = parser.settings();
    s.autoCorrect = {{QStringLiteral("teh"), QStringLiteral("the")}};
    // Typing the template's third field, ifx, and pressing Ctrl+J replaces it with the fourth. The
    // '|' marks where the caret lands and is not inserted.
    s.codeTemplates = {{QStringLiteral("if"), QStringLiteral("warunek"), QStringLiteral("ifx"), QStringLiteral("if (|) {\r\n}")}};
    parser.setSettings(s);
    QsciScintilla editor;
    // Windows line ends match the template's \r\n, which appears unchanged in the expected text.
    editor.setEolMode(QsciScintilla::EolWindows);
    parser.attach(&editor);

    // Only the whole word teh is corrected, after a space or ';'. tehx stays as typed.
    QTest::keyClicks(&editor, QStringLiteral("teh tehx teh;"));
    QCOMPARE(editor.text(), QStringLiteral("the tehx the;"));

    editor.clear();
    QTest::keyClicks(&editor, QStringLiteral("a ifx"));
    QTest::keyClick(&editor, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(editor.text(), QStringLiteral("a if () {\r\n}"));
    QTest::keyClicks(&editor, QStringLiteral("x"));
    QCOMPARE(editor.text(), QStringLiteral("a if (x) {\r\n}"));
    // One undo takes the whole expansion back.
    editor.undo();
    editor.undo();
    QCOMPARE(editor.text(), QStringLiteral("a ifx"));
}


void TestJScriptParser::foldLevels_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("levels");
    // <SCRIPT> heads level 0, function and if add levels, and "} else {" closes and reopens on one
    // line, so it stays at 2 as a header. The closing braces step back down to x at 0.
    QTest::newRow("JavaScript braces, else between")
        << "<SCRIPT>\nfunction f() {\n  if (a) {\n    b();\n  } else {\n    c();\n  }\n}\n</SCRIPT>\nx"
        << "0h,1h,2h,3,2h,3,3,2,1,0";
    QTest::newRow("braces in strings and comments do not count")
        << "<SCRIPT>\nvar s = \"{\"; // {\nvar t = '}';\n</SCRIPT>" << "0h,1,1,1";
    QTest::newRow("JavaScript block comment")
        << "<SCRIPT>\n/* uwaga\n   dalej */\nx = 1; /* jedna linia */\n</SCRIPT>" << "0h,1h,2,1,1";
    QTest::newRow("HTML elements, unclosed <P> and <LI> and <BR> open nothing")
        << "<DIV ALIGN=center>\n<P>tekst<BR>\n<UL>\n<LI>a\n</UL>\n</DIV>\n<B>x</B>" << "0h,1,1h,2,2,1,0";
    QTest::newRow("tag spanning lines, self-closed element")
        << "<TABLE\n WIDTH=100>\n<DIV/>\n</TABLE>" << "0h,1,1,1";
    QTest::newRow("HTML comment over lines") << "<!-- a\nb\n-->\nc" << "0h,1,1,0";
    QTest::newRow("VBScript Sub, block If, one-line If, Function")
        << "<SCRIPT LANGUAGE=\"VBScript\">\nSub Pokaz()\n  If a Then ' blok\n    b\n  ElseIf c Then\n    d\n"
           "  Else\n    e\n  End If\n  If x Then y\n  Exit Sub\nEnd Sub\nPrivate Function F()\nEnd Function\n</SCRIPT>"
        << "0h,1h,2h,3,2h,3,2h,3,3,2,2,2,1h,2,1";
    QTest::newRow("VBScript loops")
        << "<SCRIPT LANGUAGE=vbscript>\nFor i = 1 To 3\n  Do While x\n  Loop\nNext\n</SCRIPT>" << "0h,1h,2h,3,2,1";
    QTest::newRow("a stray closing tag goes no lower than the top") << "</DIV>\n<DIV>\n</DIV>" << "0,0h,1";
}

// Each line's fold level comes from the recognizer's states, computed with the styling.
void TestJScriptParser::foldLevels()
{
    QFETCH(QString, page);
    QFETCH(QString, levels);
    JScriptParser parser;
    QsciScintilla editor;
    parser.attach(&editor);
    editor.setText(page);
    colourise(editor);
    QCOMPARE(levelsOf(editor), levels);
}

void TestJScriptParser::styleSlotsAvoidScintillasOwn_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("style");
    // The numbers in the row names are the raw slots these styles must not use, inside Scintilla's
    // 32 to 39.
    QTest::newRow("JS String (34)") << "\"napis\"" << int(JsString);
    QTest::newRow("JS Liczba (37)") << "42" << int(JsNumber);
    QTest::newRow("JS Symbol (38)") << "+" << int(JsSymbol);
    QTest::newRow("JS Metoda (39)") << "alert" << int(JsMethod);
    QTest::newRow("JS Identyfikator") << "licznik" << int(JsIdentifier);
    QTest::newRow("VB Funkcja") << "MsgBox" << int(VbFunction);
    QTest::newRow("Znacznik") << "SCRIPT" << int(Tag);
}

// Scintilla draws brace highlights, indent guides, call tips and fold text in its styles 32 to
// 39: script text never lands there, and keeps the look the scheme gives it.
void TestJScriptParser::styleSlotsAvoidScintillasOwn()
{
    QFETCH(QString, word);
    QFETCH(int, style);
    JScriptParser parser;
    QsciScintilla editor;
    parser.attach(&editor);
    editor.setText(QStringLiteral("<SCRIPT>\nlicznik = alert(\"napis\") + 42;\n</SCRIPT>\n"
                                  "<SCRIPT LANGUAGE=vbscript>\nMsgBox 1\n</SCRIPT>\n"));
    colourise(editor);
    const int at = int(editor.text().toUtf8().indexOf(word.toUtf8()));
    QVERIFY(at >= 0);
    // Masking to a byte drops any sign that SendScintilla's long return may carry.
    const int slot = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, ulong(at))) & 0xFF;
    // STYLE_DEFAULT to STYLE_LASTPREDEFINED is the range Scintilla reserves for its own drawing.
    QVERIFY2(slot < QsciScintillaBase::STYLE_DEFAULT || slot > QsciScintillaBase::STYLE_LASTPREDEFINED,
             qPrintable(QString::number(slot)));
    QCOMPARE(HtmlLexer::schemeStyleOf(slot), style);

    const StyleAttributes *scheme = parser.settings().style(style);
    QVERIFY(scheme);
    // A style with useDefaultForeground draws in style 0's foreground.
    const QColor fore = PlatformColors::toQColor(scheme->useDefaultForeground ? parser.settings().style(0)->foreground
                                                                               : scheme->foreground);
    // Scintilla packs colours with red in the low byte and blue in the third.
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, ulong(slot)),
             long(fore.red() | (fore.green() << 8) | (fore.blue() << 16)));
    // QScintilla hands Qt's font weight over negated.
    QCOMPARE(qAbs(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT, ulong(slot))) > QFont::Normal, scheme->bold);
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, ulong(slot)) != 0, scheme->italic);
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETUNDERLINE, ulong(slot)) != 0, scheme->underline);
}

// QTEST_MAIN builds the application object that the editors need and runs every test slot.
QTEST_MAIN(TestJScriptParser)
#include "tst_jscriptparser.moc"
