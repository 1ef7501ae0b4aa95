// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include "document/EditorPane.h"
#include "document/WordChars.h"
#include "highlight/JScriptParser.h"

// The pane's contract counts characters with a line break as one and exchanges CR LF text,
// while Scintilla counts UTF-8 bytes and keeps two characters for CR LF.
class TestEditorPane : public QObject
{
    Q_OBJECT

    EditorPane *pane = nullptr;

private Q_SLOTS:
    void init()
    {
        pane = new EditorPane;
        pane->setWordCharTests(WordChars::isInWord, WordChars::startsWord);
        pane->resize(400, 300);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane));
    }
    void cleanup() { delete pane; }

    void textExchange_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty") << "" << "" << 0;
        QTest::newRow("one line") << "abc" << "abc" << 1;
        QTest::newRow("crlf") << "a\r\nb" << "a\r\nb" << 2;
        QTest::newRow("trailing crlf") << "a\r\n" << "a\r\n" << 2;
        QTest::newRow("lone cr ends a line") << "b\r" << "b\r\n" << 2;
        QTest::newRow("lone lf") << "a\nb" << "a\r\nb" << 2;
        QTest::newRow("polish") << QStringLiteral("Żółw\r\nłódź") << QStringLiteral("Żółw\r\nłódź") << 2;
        QTest::newRow("cr cr lf is two breaks") << "a\r\r\nb" << "a\r\n\r\nb" << 3;
        QTest::newRow("lf cr is two breaks") << "a\n\rb" << "a\r\n\r\nb" << 3;
        QTest::newRow("only breaks") << "\r\n\r\n" << "\r\n\r\n" << 3;
        QTest::newRow("emoji") << QStringLiteral("\U0001F600\r\nż") << QStringLiteral("\U0001F600\r\nż") << 2;
    }
    void textExchange()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(int, lines);
        pane->setContractText(in);
        QCOMPARE(pane->contractText(), out);
        QCOMPARE(pane->lineCount(), lines);
        QVERIFY(!pane->isChanged());
    }

    void positionsCountLineBreaksOnce_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("selected");
        // "Żółw" CR LF "łódź" CR LF "x": positions 0..3 Żółw, 4 break, 5..8 łódź, 9 break, 10 x
        QTest::newRow("first word") << 0 << 4 << QStringLiteral("Żółw");
        QTest::newRow("across a break") << 3 << 3 << QStringLiteral("w\r\nł");
        QTest::newRow("second line") << 5 << 4 << QStringLiteral("łódź");
        QTest::newRow("last char") << 10 << 1 << QStringLiteral("x");
        QTest::newRow("clamped at the end") << 10 << 50 << QStringLiteral("x");
    }
    void positionsCountLineBreaksOnce()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, selected);
        pane->setContractText(QStringLiteral("Żółw\r\nłódź\r\nx"));
        pane->setSelectionStartPos(start);
        QCOMPARE(pane->selectionStartPos(), start);
        QCOMPARE(pane->selectionLengthPos(), 0);
        pane->setSelectionLengthPos(length);
        QCOMPARE(pane->selectedContractText(), selected);
        QCOMPARE(pane->selectionStartPos(), start);
        QCOMPARE(pane->selectionLengthPos(), int(QString(selected).replace(QLatin1String("\r\n"), QLatin1String("\n")).size()));
    }

    void caretIsOneBasedAndClamped()
    {
        pane->setContractText(QStringLiteral("ąę\r\nabcdef\r\n"));
        pane->setCaret(2, 1);
        QCOMPARE(pane->caretLine(), 1);
        QCOMPARE(pane->caretColumn(), 2);
        QCOMPARE(pane->selectionStartPos(), 1);
        pane->setCaret(99, 1); // beyond the line's end: at its end
        QCOMPARE(pane->caretColumn(), 3);
        pane->setCaret(4, 2);
        QCOMPARE(pane->selectionStartPos(), 6);
        pane->setCaret(1, 99);
        QCOMPARE(pane->caretLine(), 3);
    }

    // The column counts on from the last one worked out on the same line: an edit before that
    // point, or the caret going back, must not leave it counting on from stale text.
    void caretColumnAfterEdits_data()
    {
        QTest::addColumn<int>("askedAt");   // column asked first (1-based)
        QTest::addColumn<int>("editAt");    // where the edit starts (1-based column)
        QTest::addColumn<QString>("insert"); // inserted there; empty: one character deleted
        QTest::addColumn<int>("caretAt");   // column asked then
        QTest::newRow("typing at the caret") << 9 << 9 << "x" << 10;
        QTest::newRow("insert before it") << 9 << 1 << QStringLiteral("ą\U0001F600") << 12;
        QTest::newRow("delete before it") << 9 << 2 << QString() << 8;
        QTest::newRow("delete at it") << 9 << 9 << QString() << 9;
        QTest::newRow("insert after it") << 5 << 8 << "xyz" << 10;
        QTest::newRow("caret goes back") << 9 << 9 << "x" << 3;
        QTest::newRow("a line break before it") << 9 << 3 << "\n" << 7;
    }
    void caretColumnAfterEdits()
    {
        QFETCH(int, askedAt);
        QFETCH(int, editAt);
        QFETCH(QString, insert);
        QFETCH(int, caretAt);
        const QString line = QStringLiteral("żółw \U0001F600 ab");
        pane->setContractText(line);
        const int last = int(pane->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
        pane->setCaret(askedAt, last);
        QCOMPARE(pane->caretColumn(), askedAt);
        const long byte = pane->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, 0ul, editAt - 1);
        if (insert.isEmpty())
            pane->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, byte,
                                pane->SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, byte) - byte);
        else
            pane->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, byte, insert.toUtf8().constData());
        const int lastNow = int(pane->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
        pane->setCaret(caretAt, lastNow);
        QCOMPARE(pane->caretColumn(), caretAt);
        // What a count from the line's start gives.
        const long caret = pane->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        const long lineStart = pane->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, lastNow - 1);
        QCOMPARE(pane->SendScintilla(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, caret) + 1, long(caretAt));
    }

    void changedStateIsUndoHistory()
    {
        pane->setContractText(QStringLiteral("abc"));
        QVERIFY(!pane->isChanged());
        pane->setSelectionStartPos(3);
        pane->replaceSelectionText(QStringLiteral("d"));
        QVERIFY(pane->isChanged());
        pane->undo();
        QVERIFY(!pane->isChanged()); // history empty again
        QVERIFY(pane->isRedoAvailable());
        pane->redo();
        pane->setUnchanged();
        QVERIFY(!pane->isChanged());
        QVERIFY(!pane->isUndoAvailable());
        pane->clearPane();
        QCOMPARE(pane->contractText(), QString());
        QVERIFY(!pane->isChanged());
    }

    void insertWrapped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("newLength");
        QTest::newRow("wrap keeps selection") << "ab x cd" << 3 << 1 << "\"" << "\"" << "ab \"x\" cd" << 4 << 1;
        QTest::newRow("wrap multi-line selection") << "a\r\nb" << 0 << 3 << "<B>" << "</B>" << "<B>a\r\nb</B>" << 3 << 3;
        QTest::newRow("caret between") << "ab" << 1 << 0 << "f(" << ")" << "af()b" << 3 << 0;
        QTest::newRow("empty close replaces selection") << "ab x cd" << 3 << 1 << "y" << "" << "ab y cd" << 4 << 0;
        QTest::newRow("close with line break") << "" << 0 << 0 << "if {\r\n" << "\r\n}" << "if {\r\n\r\n}" << 5 << 0;
        QTest::newRow("polish selection") << QStringLiteral("żółw") << 0 << 4 << "[" << "]" << QStringLiteral("[żółw]") << 1 << 4;
    }
    void insertWrapped()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, open);
        QFETCH(QString, close);
        QFETCH(QString, result);
        QFETCH(int, newStart);
        QFETCH(int, newLength);
        pane->setContractText(text);
        pane->setSelectionStartPos(selStart);
        pane->setSelectionLengthPos(selLength);
        pane->insertWrapped(open, close);
        QCOMPARE(pane->contractText(), result);
        QCOMPARE(pane->selectionStartPos(), newStart);
        QCOMPARE(pane->selectionLengthPos(), newLength);
        pane->undo(); // one user action, one undo step
        QCOMPARE(pane->contractText(), text);
    }

    void bookmarksFollowTheirLine()
    {
        pane->setContractText(QStringLiteral("one\r\ntwo\r\nthree"));
        pane->setBookmark(3, 2, 2);
        QVERIFY(pane->hasBookmark(3));
        QVERIFY(!pane->hasBookmark(4));
        pane->setCaret(1, 1);
        pane->replaceSelectionText(QStringLiteral("zero\r\n"));
        pane->setCaret(1, 1);
        pane->gotoBookmark(3);
        QCOMPARE(pane->caretLine(), 3);
        QCOMPARE(pane->caretColumn(), 2);
        pane->gotoBookmark(4); // not set: nothing happens
        QCOMPARE(pane->caretLine(), 3);
    }

    void wordMoves_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("polish word is one") << QStringLiteral("łódź x") << 0 << int(Qt::Key_Right) << 5;
        QTest::newRow("hyphen separates") << QStringLiteral("a-b") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("dot separates") << QStringLiteral("a.b") << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("back over polish") << QStringLiteral("x żółw") << 6 << int(Qt::Key_Left) << 2;
        QTest::newRow("other accents are not letters") << QStringLiteral("aéb") << 0 << int(Qt::Key_Right) << 1;
    }
    void wordMoves()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        pane->setContractText(text);
        pane->setSelectionStartPos(from);
        QTest::keyClick(pane, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(pane->selectionStartPos(), to);
    }

    void bigDocumentConversionsStayLocal()
    {
        // A 10 MB document: conversions near the end must not need a scan of the text.
        QString big;
        const QString line = QStringLiteral("zażółć gęślą jaźń; var x = 1;\r\n");
        big.reserve(line.size() * 330000);
        for (int i = 0; i < 330000; ++i)
            big += line;
        pane->setContractText(big);
        const int lastLineStart = int((line.size() - 1) * 329999);
        pane->setSelectionStartPos(lastLineStart + 3);
        QCOMPARE(pane->caretLine(), 330000);
        QCOMPARE(pane->caretColumn(), 4);
        QCOMPARE(pane->selectionStartPos(), lastLineStart + 3);
    }

    // A screen reader gets character offsets where Scintilla holds UTF-8 bytes. The editor
    // component converts them through Scintilla's UTF-32 line index: counting from the start of
    // the text, on every change and caret move, made each key at the end of a big text slow.
    void accessibleOffsetsCountCharacters_data()
    {
        QTest::addColumn<QString>("before"); // the text before the caret
        QTest::addColumn<QString>("after");
        const QString line = QStringLiteral("Żółw \U0001F600 x\r\n");
        QTest::newRow("ascii") << "abc" << "def";
        QTest::newRow("polish across lines") << QStringLiteral("Żółw\r\nłódź\r\n") << QStringLiteral("x");
        QTest::newRow("four-byte characters") << QStringLiteral("\U0001F600 x\r\n\U0001F600") << QStringLiteral("ż\U0001F600");
        QTest::newRow("deep in a big text") << line.repeated(6000) + QStringLiteral("łó") << QStringLiteral("dź\r\n") + line;
        QTest::newRow("at the end of a big text") << line.repeated(6000) + QStringLiteral("\U0001F600") << QString();
        QTest::newRow("inside a long line") << QStringLiteral("ą").repeated(50000) << QStringLiteral("ę").repeated(50000);
    }
    void accessibleOffsetsCountCharacters()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        const auto internal = [](QString s) { return s.remove(QLatin1Char('\r')); };
        const auto characters = [&](const QString &s) { return int(internal(s).toUcs4().size()); };

        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(pane);
        QVERIFY(accessible && accessible->textInterface());
        QAccessibleTextInterface *text = accessible->textInterface();
        // A new text drops the pane's line indexes: the accessible must cope with that.
        pane->setContractText(QStringLiteral("Zupełnie inny tekst\r\n").repeated(100));
        QCOMPARE(text->characterCount(), 2000);
        pane->setContractText(before + after);

        const int offset = characters(before);
        QCOMPARE(text->characterCount(), offset + characters(after));
        QCOMPARE(text->text(0, offset), internal(before));
        QCOMPARE(text->text(offset, offset + characters(after)), internal(after));
        text->setCursorPosition(offset);
        QCOMPARE(pane->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), long(internal(before).toUtf8().size()));
        pane->repaint(); // the caret's offset is reported once the view is updated
        QTRY_COMPARE(text->cursorPosition(), offset);

        pane->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 2ul, "\xC4\x85"); // ą
        QCOMPARE(text->text(offset, offset + 1), QStringLiteral("ą"));
        QCOMPARE(text->characterCount(), offset + 1 + characters(after));
        pane->repaint();
        QTRY_COMPARE(text->cursorPosition(), offset + 1);

        // The fast path itself: the conversions go through the line index, kept by Scintilla.
        QVERIFY(pane->SendScintilla(QsciScintillaBase::SCI_GETLINECHARACTERINDEX)
                & QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32);
    }

    // Without wrapping every visible line keeps its own layout. Scintilla's one shared layout made
    // each caret blink at the end of a 10 MB line lay that whole line out again, once the line
    // under it had been painted: one core stayed busy for good. QScintilla puts the shared
    // layout back whenever the wrap mode is set, which the settings and the wrap command do.
    void visibleLinesKeepTheirLayout()
    {
        JScriptParser scheme;
        scheme.attach(pane); // applies the settings, wrap mode included
        QCOMPARE(pane->SendScintilla(QsciScintillaBase::SCI_GETLAYOUTCACHE), long(QsciScintillaBase::SC_CACHE_PAGE));
        scheme.setWordWrap(true);
        QVERIFY(pane->wrapMode() != QsciScintilla::WrapNone);
        QCOMPARE(pane->SendScintilla(QsciScintillaBase::SCI_GETLAYOUTCACHE), long(QsciScintillaBase::SC_CACHE_DOCUMENT));
        scheme.setWordWrap(false);
        QCOMPARE(pane->wrapMode(), QsciScintilla::WrapNone);
        QCOMPARE(pane->SendScintilla(QsciScintillaBase::SCI_GETLAYOUTCACHE), long(QsciScintillaBase::SC_CACHE_PAGE));
        scheme.detach(pane);
    }

    void lineNumbersShowWhole_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("9") << 9;
        QTest::newRow("1000") << 1000;
        QTest::newRow("100000") << 100000;
    }
    void lineNumbersShowWhole()
    {
        QFETCH(int, lines);
        pane->setContractText(QStringLiteral("x\r\n").repeated(lines - 1) + QStringLiteral("x"));
        QCOMPARE(pane->lineCount(), lines);
        const QByteArray number = QByteArray::number(lines);
        const long numberWidth = pane->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                                     static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER),
                                                     number.constData());
        constexpr int ScintillaNumberPadding = 3; // left of the number, inside the margin
        QVERIFY2(pane->marginWidth(0) >= numberWidth + ScintillaNumberPadding,
                 qPrintable(QStringLiteral("margin %1 px, number %2 px").arg(pane->marginWidth(0)).arg(numberWidth)));

        // Typing lines widens it as needed; deleting them narrows it back to the short-text width.
        const int shortWidth = [] {
            EditorPane fresh;
            fresh.setContractText(QStringLiteral("x"));
            return fresh.marginWidth(0);
        }();
        pane->selectAll();
        QTest::keyClick(pane, Qt::Key_Delete);
        QCOMPARE(pane->marginWidth(0), shortWidth);
        if (lines >= 1000)
            QVERIFY(shortWidth < numberWidth + ScintillaNumberPadding);
    }

    // The pane without the focus shows its selection paler, the text in its own colours.
    void selectionIsPalerWithoutFocus()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new EditorPane;
        auto *second = new EditorPane;
        layout->addWidget(first);
        layout->addWidget(second);
        window.resize(400, 400);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setContractText(QStringLiteral("a                    b"));
        first->setSelectionRange(1, 20); // blanks only: the sample below is background
        const auto selectionPixel = [first] {
            const long byte = first->positionToByte(10);
            const int x = int(first->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0ul, byte));
            const int y = int(first->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0ul, byte));
            return first->viewport()->grab().toImage().pixelColor(x + 2, y + 3);
        };
        const QColor paper = first->viewport()->grab().toImage().pixelColor(first->viewport()->width() - 5, 3);

        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        const QColor active = selectionPixel();
        second->setFocus();
        QTRY_VERIFY(second->hasFocus());
        const QColor inactive = selectionPixel();
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QCOMPARE(selectionPixel(), active);

        const auto distance = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        QVERIFY2(active != paper, qPrintable(active.name()));
        QVERIFY2(inactive != active && inactive != paper, qPrintable(inactive.name()));
        QVERIFY(distance(inactive, paper) < distance(active, paper));
    }
};

QTEST_MAIN(TestEditorPane)
#include "tst_editorpane.moc"
