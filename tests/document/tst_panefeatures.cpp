// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "workbench/CommandTable.h"
#include "app/MainWindow.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "platform/SettingsStore.h"
#include "support/ScriptedDialogs.h"

// What the panes do as a programmer's editor: keys with Ctrl or Alt, Return's indentation,
// several carets, zoom, white space, folding, comments and pairs, driven through the window.
class TestPaneFeatures : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // Made before the window in openWindow and destroyed after it in cleanup, so it exists for the
    // whole life of every window a test opens.
    std::unique_ptr<ScriptedDialogs> dialogs;

    // Both pane accessors read through window, so they are valid only while a MainWindow exists,
    // that is, not between cleanup and the next openWindow.
    EditorPane *head() const { return window->panes().head(); }
    EditorPane *body() const { return window->panes().body(); }
    // Looks a command up by its name in the window's command table; tests dereference the result
    // directly, so a wrong name crashes rather than fails.
    QAction *action(const QString &name) const { return window->commands().action(name); }
    void trigger(const QString &name)
    {
        // Fails with the command's name when the action is missing or disabled. After triggering,
        // pending events are processed so the command's effects are visible to the next check.
        QAction *a = action(name);
        QVERIFY2(a && a->isEnabled(), qPrintable(name));
        a->trigger();
        QCoreApplication::processEvents();
    }
    // The zoom level of the pane: 0 is the default, and each zoom-in step raises it by one in
    // these tests.
    static long zoomOf(EditorPane *p) { return p->SendScintilla(QsciScintillaBase::SCI_GETZOOM); }
    // Windows line ends are folded to "\n" so expected texts can be written the same way whatever
    // line-end mode the pane uses.
    static QString textOf(EditorPane *p) { return p->contractText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

    // "|" marks the caret, "«" and "»" a selection (anchor first).
    static void place(EditorPane *p, QString marked)
    {
        // Each mark is found and removed in turn, so later indices count without earlier marks.
        // For "«ab»c" the anchor is 0, the end is 2 in "ab»c", and the text becomes "abc". A
        // selection wins over a caret mark.
        const qsizetype anchor = marked.indexOf(QChar(u'«'));
        marked.remove(QChar(u'«'));
        const qsizetype end = marked.indexOf(QChar(u'»'));
        marked.remove(QChar(u'»'));
        const qsizetype caret = marked.indexOf(QLatin1Char('|'));
        marked.remove(QLatin1Char('|'));
        // The positions refer to the text with every mark removed, so the text is set before the
        // caret or selection.
        p->setContractText(marked);
        p->setFocus();
        if (anchor >= 0)
            p->setSelectionRange(int(anchor), int(end));
        else
            p->setSelectionStartPos(int(caret));
    }

    // Ticks or clears one box of the options dialog (F8) and confirms it, as the user does.
    void setOption(const QString &box, bool on)
    {
        // Shared with the queued lambda so the result can be checked once trigger returns.
        auto set = std::make_shared<bool>(false);
        // The zero timer is queued before the command opens the dialog, so it runs while that
        // dialog is up, finding it as the active modal widget.
        QTimer::singleShot(0, window.get(), [set, box, on] {
            QWidget *dialog = QApplication::activeModalWidget();
            // Controls are found by object name, so box must be the check box's object name, not
            // its label.
            auto *check = dialog ? dialog->findChild<QCheckBox *>(box) : nullptr;
            auto *ok = dialog ? dialog->findChild<QPushButton *>(QStringLiteral("Przycisk_OK")) : nullptr;
            // A missing dialog, box or button closes the dialog without setting the flag, so the
            // command returns and the check below fails with the box's name.
            if (!check || !ok) {
                if (dialog)
                    dialog->close();
                return;
            }
            check->setChecked(on);
            ok->click();
            *set = true;
        });
        trigger(QStringLiteral("MMNU_E_Settings"));
        QVERIFY2(*set, qPrintable(box));
    }
    // The window position of a text position; 2 is added to y so the point lies inside the line,
    // not on its top edge.
    static QPoint pointAt(EditorPane *p, long pos)
    {
        return QPoint(int(p->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos)),
                      int(p->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos)) + 2);
    }

    // Waits until the window is exposed and active so that later key and mouse events reach the
    // panes.
    void openWindow()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(window->panes().hasPanes());
    }

private Q_SLOTS:
    // Both view flags are written off before every window so a test that turned them on leaves
    // nothing behind. The store lives in its own block so it is synced and gone before the window
    // opens.
    void init()
    {
        {
            SettingsStore store; // what an earlier test remembered
            store.writeFlag(QStringLiteral("View/Show_white_space"), false);
            store.writeFlag(QStringLiteral("View/Show_line_ends"), false);
            QVERIFY(store.sync());
        }
        openWindow();
    }
    // Also called from inside a test to close the window before reopening it; the guard covers an
    // init that failed before any panes existed.
    void cleanup()
    {
        // Both panes are marked unchanged before the window is destroyed, so the text tests typed
        // is not left pending as an edit.
        if (window && window->panes().hasPanes()) {
            head()->setUnchanged();
            body()->setUnchanged();
        }
        // The window goes first, in the reverse of the order openWindow creates them.
        window.reset();
        dialogs.reset();
    }

    // A key with Ctrl or Alt runs its command or nothing; it never types its character.
    void ctrlAndAltKeysTypeNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        // The zoom level both panes must show after the key; only the Ctrl zoom keys change it.
        QTest::addColumn<int>("zoom");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl++ zooms in") << int(Qt::Key_Plus) << ctrl << "+" << 1;
        QTest::newRow("Ctrl+= zooms in") << int(Qt::Key_Equal) << ctrl << "=" << 1;
        QTest::newRow("Ctrl+- zooms out") << int(Qt::Key_Minus) << ctrl << "-" << -1;
        QTest::newRow("Ctrl+; is nothing") << int(Qt::Key_Semicolon) << ctrl << ";" << 0;
        QTest::newRow("Ctrl+Shift+\" is no quote") << int(Qt::Key_QuoteDbl) << int(ctrl | Qt::ShiftModifier) << "\"" << 0;
        QTest::newRow("Alt+x is nothing") << int(Qt::Key_X) << int(Qt::AltModifier) << "x" << 0;
        QTest::newRow("Alt+1 is nothing") << int(Qt::Key_1) << int(Qt::AltModifier) << "1" << 0;
        QTest::newRow("Ctrl+Alt+= is nothing") << int(Qt::Key_Equal) << int(ctrl | Qt::AltModifier) << "=" << 0;
    }
    // Each pane gets "ab" with the caret between the letters, receives the key with its character
    // text, and must keep "ab". Zoom is checked on both panes because it is shared, then reset so
    // the next pane starts again from 0.
    void ctrlAndAltKeysTypeNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, zoom);
        for (EditorPane *p : {head(), body()}) {
            p->setContractText(QStringLiteral("ab"));
            p->setFocus();
            p->setSelectionStartPos(1);
            QTest::sendKeyEvent(QTest::Click, p, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
            QCOMPARE(textOf(p), QStringLiteral("ab"));
            QCOMPARE(zoomOf(head()), long(zoom));
            QCOMPARE(zoomOf(body()), long(zoom));
            trigger(QStringLiteral("MMNU_V_ZoomReset"));
            QCOMPARE(zoomOf(p), 0L);
        }
        // AltGr arrives as Ctrl+Alt on some systems: its letters are typed.
        body()->setFocus();
        // After the loop the body still holds "ab" with the caret at 1, so "ą" typed there gives
        // "aąb".
        QTest::sendKeyEvent(QTest::Click, body(), Qt::Key_A, QStringLiteral("ą"),
                            Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(textOf(body()), QStringLiteral("aąb"));
    }

    // Two zoom-ins give 2 in both panes and one zoom-out gives 1. A zoom-in sent straight to the
    // head, as Ctrl+wheel does, raises the body to 2 as well.
    void zoomIsSharedByBothPanes()
    {
        trigger(QStringLiteral("MMNU_V_ZoomIn"));
        trigger(QStringLiteral("MMNU_V_ZoomIn"));
        QCOMPARE(zoomOf(head()), 2L);
        QCOMPARE(zoomOf(body()), 2L);
        trigger(QStringLiteral("MMNU_V_ZoomOut"));
        QCOMPARE(zoomOf(body()), 1L);
        // Ctrl+wheel zooms the pane under the mouse: the other one follows.
        head()->SendScintilla(QsciScintillaBase::SCI_ZOOMIN);
        QCOMPARE(zoomOf(body()), 2L);
        trigger(QStringLiteral("MMNU_V_ZoomReset"));
        QCOMPARE(zoomOf(head()), 0L);
        QCOMPARE(zoomOf(body()), 0L);
    }

    void visibleMarksAreRemembered_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("white space") << "MMNU_V_WhiteSpace";
        QTest::newRow("line ends") << "MMNU_V_LineEnds";
    }
    // shown picks which pane property the command controls. The starting state is off because init
    // cleared both flags.
    void visibleMarksAreRemembered()
    {
        QFETCH(QString, command);
        const auto shown = [this, command](EditorPane *p) {
            return command == QLatin1String("MMNU_V_WhiteSpace") ? p->whitespaceVisibility() == QsciScintilla::WsVisible
                                                                 : p->eolVisibility();
        };
        QVERIFY(!action(command)->isChecked());
        QVERIFY(!shown(head()) && !shown(body()));
        trigger(command);
        QVERIFY(action(command)->isChecked());
        QVERIFY(shown(head()) && shown(body()));

        // Kept for the next run...
        cleanup();
        openWindow();
        QVERIFY(action(command)->isChecked());
        QVERIFY(shown(head()) && shown(body()));
        // ...and so is switching it off.
        trigger(command);
        cleanup();
        openWindow();
        QVERIFY(!action(command)->isChecked());
        QVERIFY(!shown(head()) && !shown(body()));
    }

    void foldAllAndUnfoldAll()
    {
        const QString script = QStringLiteral("<SCRIPT>\nfunction a() {\n  if (x) {\n    y();\n  }\n}\n</SCRIPT>\n<P>koniec");
        body()->setContractText(script);
        head()->setContractText(script);
        body()->setFocus();
        // Tells the window the body was the pane last worked in, which fold commands act on.
        window->panes().setLastFocus(PaneRules::Body);
        // One character per line, "v" visible and "-" hidden, so "v------v" means only the SCRIPT
        // tag line and the last line show.
        const auto visible = [](EditorPane *p) {
            QString lines;
            for (int line = 0; line < p->lineCount(); ++line)
                lines += p->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, ulong(line)) ? u'v' : u'-';
            return lines;
        };
        trigger(QStringLiteral("MMNU_V_FoldAll"));
        QCOMPARE(visible(body()), QStringLiteral("v------v"));
        QCOMPARE(visible(head()), QStringLiteral("vvvvvvvv")); // only the pane worked in
        // Opening the outer block shows the inner one folded.
        body()->SendScintilla(QsciScintillaBase::SCI_TOGGLEFOLD, 0UL);
        QCOMPARE(visible(body()), QStringLiteral("vv----vv"));
        trigger(QStringLiteral("MMNU_V_UnfoldAll"));
        QCOMPARE(visible(body()), QStringLiteral("vvvvvvvv"));

        // A click on the fold margin folds that block, and opens no bookmark menu.
        int x = 0;
        // The widths of margins 0 to 2 add up to the left edge of margin 3, the one asserted to be
        // non-empty and clicked as the fold margin.
        for (int margin = 0; margin < 3; ++margin)
            x += body()->marginWidth(margin);
        QVERIFY(body()->marginWidth(3) > 0);
        const int lineHeight = int(body()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
        QTest::mouseClick(body()->viewport(), Qt::LeftButton, {}, QPoint(x + body()->marginWidth(3) / 2, lineHeight + lineHeight / 2));
        QCOMPARE(visible(body()), QStringLiteral("vv----vv"));
        QVERIFY(!window->commands().menu(QStringLiteral("POP_Bookmarks"))->isVisible());
    }

    // Lines are commented in the language they are in, and the same command takes it back.
    void commentToggling_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // One line is commented at its own indentation; a blank line in a selection gets no mark.
        QTest::newRow("JavaScript line at the caret")
            << "<SCRIPT>\n  var |x = 1;\n</SCRIPT>" << "<SCRIPT>\n  // var x = 1;\n</SCRIPT>";
        QTest::newRow("JavaScript lines, blank one kept")
            << "<SCRIPT>\n«a();\n\n  b();\n»</SCRIPT>" << "<SCRIPT>\n// a();\n\n  // b();\n</SCRIPT>";
        QTest::newRow("JavaScript inside a block comment")
            << "<SCRIPT>/*\n x|\n*/</SCRIPT>" << "<SCRIPT>/*\n // x\n*/</SCRIPT>";
        QTest::newRow("VBScript")
            << "<SCRIPT LANGUAGE=\"VBScript\">\n«Dim a\nMsgBox a»\n</SCRIPT>"
            << "<SCRIPT LANGUAGE=\"VBScript\">\n' Dim a\n' MsgBox a\n</SCRIPT>";
        QTest::newRow("markup") << "«<P>tekst</P>\n  <B>x</B>»" << "<!-- <P>tekst</P> -->\n  <!-- <B>x</B> -->";
        QTest::newRow("markup line after a script") << "<SCRIPT>x</SCRIPT>\n<P>|a" << "<SCRIPT>x</SCRIPT>\n<!-- <P>a -->";
        QTest::newRow("script tag line is markup")
            << "«<SCRIPT>\nf();»\n</SCRIPT>" << "<!-- <SCRIPT> -->\n<!-- f(); -->\n</SCRIPT>";
        // A single uncommented line makes the whole selection commented, so an existing "// a"
        // becomes "// // a".
        QTest::newRow("mixed: one not commented comments all")
            << "<SCRIPT>\n«// a\nb»\n</SCRIPT>" << "<SCRIPT>\n// // a\n// b\n</SCRIPT>";
        QTest::newRow("polish letters") << "<SCRIPT>\n|pokaż(\"żółw\");\n</SCRIPT>" << "<SCRIPT>\n// pokaż(\"żółw\");\n</SCRIPT>";
    }
    // Ctrl+/ comments, then the menu command must restore the original text exactly, and one undo
    // must return to the commented text, so each toggle is a single undo step.
    void commentToggling()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        place(body(), before);
        const QString original = textOf(body());
        QTest::keyClick(body(), Qt::Key_Slash, Qt::ControlModifier);
        QCOMPARE(textOf(body()), after);
        // Back again, from the menu, with the caret or selection left where the command put it.
        trigger(QStringLiteral("MMNU_E_Comment"));
        QCOMPARE(textOf(body()), original);
        // One undo step each.
        body()->undo();
        QCOMPARE(textOf(body()), after);
    }

    void commentTogglingUncommentsOnlyItsOwnMarks_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Marks without the space the command itself writes are still removed.
        QTest::newRow("// without a space") << "<SCRIPT>\n«//a\n  //b»\n</SCRIPT>" << "<SCRIPT>\na\n  b\n</SCRIPT>";
        QTest::newRow("' in VBScript") << "<SCRIPT LANGUAGE=vbscript>\n|'x\n</SCRIPT>" << "<SCRIPT LANGUAGE=vbscript>\nx\n</SCRIPT>";
        QTest::newRow("HTML comment") << "|<!--<P>a</P>-->" << "<P>a</P>";
        // An HTML comment opener with no closer on the same line is not taken as a comment, so the
        // line is commented as a whole.
        QTest::newRow("an HTML comment that does not close on the line is text")
            << "|<!-- a" << "<!-- <!-- a -->";
    }
    void commentTogglingUncommentsOnlyItsOwnMarks()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        place(body(), before);
        trigger(QStringLiteral("MMNU_E_Comment"));
        QCOMPARE(textOf(body()), after);
    }

    // Return keeps exactly the white space the line before starts with.
    void returnKeepsTheIndentation_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // caretColumn is one-based and counts a tab as one character: four spaces give 5, one tab
        // gives 2, and "  \t " gives 5.
        QTest::addColumn<int>("column");
        QTest::newRow("four spaces") << "    abc|" << "    abc\n    " << 5;
        QTest::newRow("a tab") << "\tabc|" << "\tabc\n\t" << 2;
        QTest::newRow("mixed, kept as it is") << "  \t abc|" << "  \t abc\n  \t " << 5;
        QTest::newRow("none") << "abc|" << "abc\n" << 1;
        QTest::newRow("in the middle of a line") << "  ab|cd" << "  ab\n  cd" << 3;
        QTest::newRow("blank line before") << "  a\n|" << "  a\n\n" << 1;
    }
    void returnKeepsTheIndentation()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, column);
        // Both panes are checked, and one undo must give back the original text.
        for (EditorPane *p : {head(), body()}) {
            place(p, before);
            const QString original = textOf(p);
            QTest::keyClick(p, Qt::Key_Return);
            QCOMPARE(textOf(p), after);
            QCOMPARE(p->caretColumn(), column);
            p->undo();
            QCOMPARE(textOf(p), original);
        }
    }

    void returnIndentsEveryCaret()
    {
        place(body(), QStringLiteral("  a|\n\tb"));
        const long second = body()->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 1UL);
        body()->SendScintilla(QsciScintillaBase::SCI_ADDSELECTION, ulong(second), second);
        QTest::keyClick(body(), Qt::Key_Return);
        QCOMPARE(textOf(body()), QStringLiteral("  a\n  \n\tb\n\t"));
    }

    // Ctrl+click adds a caret; typing, quotes and Esc then work on every caret.
    void ctrlClickAddsACaret()
    {
        body()->setContractText(QStringLiteral("ab\ncd"));
        body()->setFocus();
        body()->setSelectionStartPos(1);
        const long pos = body()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 1UL) + 1;
        const QPoint at(int(body()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos)),
                        int(body()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos)) + 2);
        QTest::mouseClick(body()->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        QCOMPARE(body()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 2L);
        QTest::keyClicks(body(), QStringLiteral("x"));
        QCOMPARE(textOf(body()), QStringLiteral("axb\ncxd"));
        // A quote inserts a pair at every caret, "ax\"\"b" and "cx\"\"d".
        QTest::keyClick(body(), '"');
        QCOMPARE(textOf(body()), QStringLiteral("ax\"\"b\ncx\"\"d"));
        // Esc keeps a single selection of the two.
        QTest::keyClick(body(), Qt::Key_Escape);
        QCOMPARE(body()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 1L);
    }

    // A double click selects the word under the mouse while "Zaznacznie wyrazów" is on; off, it
    // only puts the caret where the mouse is, as a single click would.
    void doubleClickSelectsAWordWhenAsked_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true; // last: the option stays as it starts
    }
    void doubleClickSelectsAWordWhenAsked()
    {
        QFETCH(bool, on);
        setOption(QStringLiteral("CHK_ZaznaczanieWyrazow"), on);
        // The caret starts at the end of the line, so a caret at 7 afterwards can only come from
        // the click.
        place(body(), QStringLiteral("alfa beta gamma|"));
        const long inBeta = 7; // "alfa be|ta"
        // Through the window, which makes of two quick clicks a press, a release, a press with
        // its double click, and a release, as it does for the user.
        const QPoint at = body()->viewport()->mapTo(window.get(), pointAt(body(), inBeta));
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
        if (on) {
            QCOMPARE(body()->selectedText(), QStringLiteral("beta"));
        } else {
            QVERIFY(!body()->hasSelectedText());
            QCOMPARE(long(body()->caretPosition()), inBeta);
        }
    }

    // Up and Down keep the caret's column across shorter and empty lines, also a column the
    // caret got from the program, a word jump or a jump to the match ("v" is Down, "^" Up, ">"
    // Ctrl+Right, "%" Ctrl+]).
    void upAndDownKeepTheColumn_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("down over a shorter line") << "abcd|ef\nab\nabcdef" << "vv" << "abcdef\nab\nabcd|ef";
        QTest::newRow("up over an empty line") << "abcdef\n\nabc|def" << "^^" << "abc|def\n\nabcdef";
        QTest::newRow("a shorter line holds the caret at its end") << "abcd|ef\nab" << "v" << "abcdef\nab|";
        QTest::newRow("and gives the column back") << "abcd|ef\nab" << "v^" << "abcd|ef\nab";
        QTest::newRow("after a word jump") << "|abc def\nab\nabc def" << ">vv" << "abc def\nab\nabc |def";
        QTest::newRow("after a jump to the match") << "a|(\nb\nxxxx)\nc\nxxxxxx" << "%vv" << "a(\nb\nxxxx)\nc\nxxxx|xx";
    }
    void upAndDownKeepTheColumn()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        place(body(), before);
        // ">" is Ctrl+Right, "%" Ctrl+], "v" Down; any other character is taken as Up.
        for (const QChar key : keys) {
            if (key == u'>')
                QTest::keyClick(body(), Qt::Key_Right, Qt::ControlModifier);
            else if (key == u'%')
                QTest::keyClick(body(), Qt::Key_BracketRight, Qt::ControlModifier);
            else
                QTest::keyClick(body(), key == u'v' ? Qt::Key_Down : Qt::Key_Up);
        }
        QString now = textOf(body());
        // The caret is written back as "|" so the result uses the same notation as place.
        now.insert(body()->caretPosition(), QLatin1Char('|'));
        QCOMPARE(now, after);
    }

    void jumpToTheMatch_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // From before an opening bracket the caret lands before its own closing bracket, skipping
        // the nested pair.
        QTest::newRow("before an opening bracket") << "f|(a, (b))" << "f(a, (b)|)";
        QTest::newRow("after a closing brace") << "<SCRIPT>{\n {}\n}|</SCRIPT>" << "<SCRIPT>{|\n {}\n}</SCRIPT>";
        // From inside an opening tag the caret lands at the start of its own closing tag, past the
        // nested DIV pair.
        QTest::newRow("in an opening tag") << "<D|IV><DIV></DIV>\n</DIV>" << "<DIV><DIV></DIV>\n|</DIV>";
        QTest::newRow("in a closing tag") << "<B>x</|B>" << "|<B>x</B>";
        QTest::newRow("nothing to match") << "a|b" << "a|b";
    }
    void jumpToTheMatch()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        place(body(), before);
        // Ctrl+] is sent to the body; with nothing to match the caret must stay where it was.
        QTest::keyClick(body(), Qt::Key_BracketRight, Qt::ControlModifier);
        QString now = textOf(body());
        now.insert(body()->caretPosition(), QLatin1Char('|'));
        QCOMPARE(now, after);
    }
};

// Creates the application, runs every test slot in order with init and cleanup around each, and
// returns the result.
QTEST_MAIN(TestPaneFeatures)
#include "tst_panefeatures.moc"
