// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "workbench/CommandTable.h"
#include "workbench/LibraryPages.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"
#include "app/StatusPanels.h"
#include "document/EditingCommands.h"
#include "document/EditorPane.h"
#include "highlight/JScriptParser.h"
#include "document/FindDialog.h"
#include "document/PaneRules.h"
#include "document/PrintCommands.h"
#include "document/TIdzDoDlg.h"
#include "support/FakeWorkbench.h"
#include "support/ScriptedDialogs.h"

using Answer = DialogService::Answer;
using namespace Qt::StringLiterals;

namespace {
// Runs `act` on the next modal dialog once it is open (the command under test blocks in exec()).
void onNextDialog(std::function<void(QDialog *)> act, int triesLeft = 200)
{
    // Polls every 10 ms with a single-shot timer. The command's exec() runs a nested event loop,
    // so the timer still fires while the trigger blocks. After triesLeft retries it stops, and act
    // never runs: 200 tries is about 2 seconds.
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            act(dialog);
        else if (triesLeft > 0)
            onNextDialog(std::move(act), triesLeft - 1);
    });
}
} // namespace

class TestEditingCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // Records each request in asked, which the tests inspect, and answers confirms from the
    // confirmAnswers queue.
    std::unique_ptr<ScriptedDialogs> dialogs;
    // Set by init's callback. The print tests use it to replace the printer choice and page setup.
    EditingCommands *commands = nullptr;

    EditorPane *head() const { return window->panes().head(); }
    EditorPane *body() const { return window->panes().body(); }
    // Any name other than "HEAD_ED" maps to the body.
    EditorPane *pane(const QString &name) const { return name == QLatin1String("HEAD_ED") ? head() : body(); }
    QAction *action(const QString &name) const { return window->commands().action(name); }
    // Fails if the action is missing or disabled, so each row also checks that its command is
    // enabled in the state it set up. processEvents lets queued results settle before the checks.
    void trigger(const QString &name)
    {
        QAction *a = action(name);
        QVERIFY2(a, qPrintable(name));
        QVERIFY2(a->isEnabled(), qPrintable(name));
        a->trigger();
        QCoreApplication::processEvents();
    }
    // Rule B: HEAD_ED when it holds the focus; a tree holding it means BODY_ED.
    void focusFor(const QString &paneName)
    {
        // Focus goes either to HEAD_ED itself or to the library's built-in tree, which under rule
        // B selects BODY_ED.
        QWidget *target = paneName == QLatin1String("HEAD_ED")
                              ? static_cast<QWidget *>(head())
                              : static_cast<QWidget *>(window->libraryPages()->builtInTree());
        target->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(target->hasFocus());
    }
    // Checks that the pane reports the range as a start and a length: 0 to 3 gives start 0 and
    // length 3.
    void setSelection(EditorPane *p, int start, int end)
    {
        p->setSelectionRange(start, end);
        QCOMPARE(p->selectionStartPos(), start);
        QCOMPARE(p->selectionLengthPos(), end - start);
    }

private Q_SLOTS:
    // The background a pane shows: its highlighting's default style.
    QColor paperOf(EditorPane *pane) const
    {
        // Scintilla packs the colour as 0xBBGGRR, so red is the low byte and blue the third. For
        // example, 0x800000 decodes to red 0, green 0, blue 128.
        const long bgr = pane->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, 0);
        return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
    }

    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        // The callback runs before the window's first show. A second InstallEditingCommands on the
        // same window must return the same object.
        TestWindow::open(window, [this](MainWindow &w) {
            // Installed before the first show, as the window does it: the panes come later.
            commands = InstallEditingCommands(w);
            QCOMPARE(InstallEditingCommands(w), commands);
        });
        QVERIFY(window->panes().hasPanes());
    }
    void cleanup()
    {
        // The panes are marked unchanged only when the window and its panes exist.
        if (window && window->panes().hasPanes()) {
            head()->setUnchanged();
            body()->setUnchanged();
        }
        window.reset();
        dialogs.reset();
    }

    // Each row names a command, its target pane, and the target's text, selection and clipboard
    // afterwards. Both panes start as "abc def" with "abc" selected, and the clipboard starts as
    // "XY".
    void clipboardHandlerByCodeAndPaneRuleB_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");      // of the target afterwards
        QTest::addColumn<QString>("selected");  // of the target afterwards
        QTest::addColumn<QString>("clipboard");

        // Cut moves the selected "abc" to the clipboard and leaves " def".
        QTest::newRow("cut, menu") << "MMNU_E_Cut" << "HEAD_ED" << " def" << "" << "abc";
        QTest::newRow("cut, button") << "BTN_Wytnij" << "BODY_ED" << " def" << "" << "abc";
        QTest::newRow("copy, menu") << "MMNU_E_Copy" << "HEAD_ED" << "abc def" << "abc" << "abc";
        QTest::newRow("copy, pop-up") << "PMNU_Kopiuj" << "BODY_ED" << "abc def" << "abc" << "abc";
        // Paste replaces the selected "abc" with the clipboard's "XY" and leaves nothing selected.
        QTest::newRow("paste, menu") << "MMNU_E_Paste" << "HEAD_ED" << "XY def" << "" << "XY";
        QTest::newRow("paste, button") << "BTN_Wklej" << "BODY_ED" << "XY def" << "" << "XY";
        QTest::newRow("paste, pop-up") << "PMNU_Wklej" << "HEAD_ED" << "XY def" << "" << "XY";
        QTest::newRow("select all, menu") << "MMNU_E_SelectAll" << "HEAD_ED" << "abc def" << "abc def" << "XY";
        QTest::newRow("select all, pop-up") << "POP_E_SelectAll" << "BODY_ED" << "abc def" << "abc def" << "XY";
        // Undo reverts the single " def" insertion, giving "abc".
        QTest::newRow("undo, button") << "BTN_Undo" << "BODY_ED" << "abc" << "" << "XY";
        QTest::newRow("undo, menu") << "MMNU_E_Undo" << "HEAD_ED" << "abc" << "" << "XY";
    }
    void clipboardHandlerByCodeAndPaneRuleB()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, clipboard);

        QApplication::clipboard()->setText(QStringLiteral("XY"));
        for (EditorPane *p : {head(), body()}) {
            p->setContractText(QStringLiteral("abc"));
            p->setSelectionStartPos(3);
            // Inserting at position 3 after setContractText makes " def" an undoable step on top
            // of "abc".
            p->replaceSelectionText(QStringLiteral(" def")); // one step to undo
            setSelection(p, 0, 3);
        }
        // Last focus points to the pane opposite the target, so the command must follow the
        // current focus, not the last focus.
        window->panes().setLastFocus(target == QLatin1String("HEAD_ED") ? PaneRules::Body : PaneRules::Head);
        focusFor(target);
        // refreshPanes updates which commands are enabled for the target before trigger checks
        // them.
        window->refreshPanes(pane(target));
        trigger(command);

        EditorPane *other = pane(target) == head() ? body() : head();
        QCOMPARE(pane(target)->contractText(), text);
        QCOMPARE(pane(target)->selectedContractText(), selected);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        // The other pane must keep its text and selection, which shows the command acted on one
        // pane only.
        QCOMPARE(other->contractText(), QStringLiteral("abc def"));
        QCOMPARE(other->selectedContractText(), QStringLiteral("abc"));
    }

    void redoAfterUndo()
    {
        body()->setContractText(QStringLiteral("a"));
        body()->setSelectionStartPos(1);
        body()->replaceSelectionText(QStringLiteral("b"));
        focusFor(QStringLiteral("BODY_ED"));
        window->refreshPanes(body());
        trigger(QStringLiteral("PMNU_Undo"));
        QCOMPARE(body()->contractText(), QStringLiteral("a"));
        // The refresh is repeated after undo so that redo becomes enabled.
        window->refreshPanes(body());
        trigger(QStringLiteral("MMNU_E_REDO"));
        QCOMPARE(body()->contractText(), QStringLiteral("ab"));
    }

    // Copy and Cut are forced on with nothing selected and must leave the text and clipboard as
    // they were. Paste with an empty clipboard must then keep both the text and the "ab"
    // selection.
    void clipboardCommandsWithNothingToActOnDoNothing()
    {
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        head()->setContractText(QStringLiteral("abc"));
        focusFor(QStringLiteral("HEAD_ED"));
        for (const char *name : {"MMNU_E_Copy", "MMNU_E_Cut"}) {
            auto *a = action(QString::fromLatin1(name));
            a->setEnabled(true); // as if the refresh were behind
            a->trigger();
        }
        QCOMPARE(head()->contractText(), QStringLiteral("abc"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));

        QApplication::clipboard()->clear();
        setSelection(head(), 0, 2);
        action(QStringLiteral("MMNU_E_Paste"))->setEnabled(true);
        action(QStringLiteral("MMNU_E_Paste"))->trigger();
        QCOMPARE(head()->contractText(), QStringLiteral("abc"));
        QCOMPARE(head()->selectedContractText(), QStringLiteral("ab"));
    }

    void indentByCode_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");
        QTest::addColumn<QString>("expected");

        // Contract positions count each \r\n as one character, so 0 to 3 covers "a", its break and
        // "b", and those two lines gain a tab.
        QTest::newRow("indent, menu") << "MMNU_E_Indent" << "HEAD_ED" << "a\r\nb\r\nc" << 0 << 3 << "\ta\r\n\tb\r\nc";
        // Position 2 is the "b" in "a\r\nb\r\nc", so only the caret's line is indented.
        QTest::newRow("indent, pop-up, no selection: caret line")
            << "Wcicie1" << "BODY_ED" << "a\r\nb\r\nc" << 2 << 2 << "a\r\n\tb\r\nc";
        // With \r\n counted as one, 4 is the start of "c". That line is left as it is, and only
        // the two lines above gain a tab.
        QTest::newRow("selection ending at a line start leaves that line")
            << "MMNU_E_Indent" << "BODY_ED" << "a\r\nb\r\nc" << 0 << 4 << "\ta\r\n\tb\r\nc";
        QTest::newRow("unindent, menu") << "MMNU_E_UnIndent" << "HEAD_ED" << "\ta\r\n\tb\r\nc" << 0 << 7 << "a\r\nb\r\nc";
        // 1 to 5 spans both lines, and each loses one tab, so "\t\tb" becomes "\tb".
        QTest::newRow("unindent, pop-up") << "Cofnijwcicie1" << "BODY_ED" << "\ta\r\n\t\tb" << 1 << 5 << "a\r\n\tb";
    }
    void indentByCode()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selEnd);
        QFETCH(QString, expected);
        for (EditorPane *p : {head(), body()}) {
            // One step of one tab, whatever the editor settings say.
            p->setIndentationsUseTabs(true);
            p->setIndentationWidth(0);
            p->setContractText(text);
            p->setSelectionRange(selStart, selEnd);
        }
        focusFor(target);
        trigger(command);
        QCOMPARE(pane(target)->contractText(), expected);
        // The other pane got the same text and selection and must stay unchanged.
        QCOMPARE((pane(target) == head() ? body() : head())->contractText(), text);
        trigger(QStringLiteral("MMNU_E_Undo"));
        QCOMPARE(pane(target)->contractText(), text); // one step
    }

    // Rows give the text, the selection, the head's remembered search text and the selection
    // expected after F3. The body remembers "other", so a wrong pane would show up as a wrong
    // result.
    void findAgain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<int>("expStart");
        QTest::addColumn<int>("expEnd");

        QTest::newRow("the next match") << "abc abc" << 0 << 3 << "ABC" << 4 << 7;
        // No match follows 4 to 7, so the selection stays where it is.
        QTest::newRow("no further match keeps the selection") << "abc abc" << 4 << 7 << "ABC" << 4 << 7;
        // The selection is itself a match, and the search starts one past its start, so "aa" at 0
        // leads to the overlapping match at 1.
        QTest::newRow("overlapping match one after the start") << "aaaa" << 0 << 2 << "aa" << 1 << 3;
        QTest::newRow("from the caret") << "x abc" << 0 << 0 << "abc" << 2 << 5;
        // The selection "abca" is not a match, so the search starts at its end, 4, which passes
        // over the "abc" at 3 and finds the one at 7.
        QTest::newRow("from the end of another selection") << "abcabc abc" << 0 << 4 << "abc" << 7 << 10;
        // "ŁÓDŹ" runs from 2 to 6 after "x ". Matching "łódź" needs case folding of non-ASCII
        // letters.
        QTest::newRow("case ignored beyond ASCII") << "x ŁÓDŹ" << 0 << 0 << "łódź" << 2 << 6;
        // The \r\n counts as one, so the second "ab" lies at 3 to 5.
        QTest::newRow("across lines") << "ab\r\nab" << 0 << 2 << "ab" << 3 << 5;
        QTest::newRow("nothing found, caret stays") << "abc" << 1 << 1 << "zz" << 1 << 1;
    }
    void findAgain()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selEnd);
        QFETCH(QString, searchText);
        QFETCH(int, expStart);
        QFETCH(int, expEnd);

        head()->setContractText(text);
        head()->setRememberedSearchText(searchText);
        body()->setContractText(text);
        body()->setRememberedSearchText(QStringLiteral("other"));
        setSelection(head(), selStart, selEnd);
        focusFor(QStringLiteral("HEAD_ED"));
        QTest::keyClick(head(), Qt::Key_F3); // the shortcut reaches the command from the pane
        QCOMPARE(head()->selectionStartPos(), expStart);
        QCOMPARE(head()->selectionLengthPos(), expEnd - expStart);
        QCOMPARE(head()->rememberedSearchText(), searchText);
        // F3 with remembered text must not open a dialog or a notice, even when nothing is found.
        QCOMPARE(dialogs->asked.size(), 0);
    }

    // The first find moves from 0 to 4. The second finds no further match and leaves 4 to 7
    // selected.
    void findAgainTwiceOverTwoMatches()
    {
        body()->setContractText(QStringLiteral("abc abc"));
        body()->setRememberedSearchText(QStringLiteral("ABC"));
        setSelection(body(), 0, 3);
        focusFor(QStringLiteral("BODY_ED"));
        trigger(QStringLiteral("MMNU_F_FindA"));
        QCOMPARE(body()->selectedContractText(), QStringLiteral("abc"));
        QCOMPARE(body()->selectionStartPos(), 4);
        trigger(QStringLiteral("MMNU_F_FindA"));
        QCOMPARE(body()->selectionStartPos(), 4);
        QCOMPARE(body()->selectionLengthPos(), 3);
    }

    // With no remembered text, find again opens the dialog named TZnajdzDlg. The callback rejects
    // it so that trigger returns.
    void findAgainWithoutSearchTextOpensTheFindDialog()
    {
        body()->setContractText(QStringLiteral("abc"));
        focusFor(QStringLiteral("BODY_ED"));
        QString seen;
        onNextDialog([&seen](QDialog *d) {
            seen = d->objectName();
            d->reject();
        });
        trigger(QStringLiteral("MMNU_F_FindA"));
        QCOMPARE(seen, QStringLiteral("TZnajdzDlg"));
    }

    void findDialogStartText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selEnd");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("expected");
        const QString longLine(100, QLatin1Char('q'));
        QTest::newRow("selection") << "abc def" << 3 << "zzz" << "abc";
        // The start text is the selection cut to its first 80 characters: 100 q's become 80.
        QTest::newRow("at most 80 characters") << longLine << 100 << "" << longLine.left(80);
        QTest::newRow("no selection: remembered text") << "abc" << 0 << "zzz" << "zzz";
    }
    void findDialogStartText()
    {
        QFETCH(QString, text);
        QFETCH(int, selEnd);
        QFETCH(QString, remembered);
        QFETCH(QString, expected);
        body()->setContractText(text);
        body()->setRememberedSearchText(remembered);
        body()->setSelectionRange(0, selEnd);
        FindDialog dialog(body(), FindDialog::Mode::Find, window.get());
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("EDT_Szukaj"))->text(), expected);
    }

    // In "one Two two", a case-blind "two" from 0 finds "Two" at 4 and becomes the remembered
    // text. With case matching on, a search from 0 finds 8, and the next search misses and gives
    // one notice.
    void findDialogSearchesAndRemembers()
    {
        body()->setContractText(QStringLiteral("one Two two"));
        FindDialog dialog(body(), FindDialog::Mode::Find, window.get());
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("EDT_Szukaj"));
        field->setText(QStringLiteral("two"));
        QVERIFY(dialog.findNext());
        QCOMPARE(body()->selectionStartPos(), 4);
        QCOMPARE(body()->rememberedSearchText(), QStringLiteral("two"));
        dialog.findChild<QCheckBox *>(QStringLiteral("CHK_WielkoscLiter"))->setChecked(true);
        body()->setSelectionStartPos(0);
        QVERIFY(dialog.findNext());
        QCOMPARE(body()->selectionStartPos(), 8);
        QVERIFY(!dialog.findNext());
        QCOMPARE(dialogs->count(QStringLiteral("notice")), 1);
        QCOMPARE(body()->selectionStartPos(), 8); // a miss keeps the selection
        // With RB_WGore checked and case matching off, the search from the selection at 8 lands on
        // "Two" at 4.
        dialog.findChild<QRadioButton *>(QStringLiteral("RB_WGore"))->setChecked(true);
        dialog.findChild<QCheckBox *>(QStringLiteral("CHK_WielkoscLiter"))->setChecked(false);
        QVERIFY(dialog.findNext());
        QCOMPARE(body()->selectionStartPos(), 4);
        // Find again goes on with what the dialog searched for.
        focusFor(QStringLiteral("BODY_ED"));
        // Find again goes from the match at 4 to the next "two" at 8.
        trigger(QStringLiteral("MMNU_F_FindA"));
        QCOMPARE(body()->selectionStartPos(), 8);
    }

    void replaceDialog()
    {
        head()->setContractText(QStringLiteral("cat catalog cat"));
        FindDialog dialog(head(), FindDialog::Mode::Replace, window.get());
        dialog.findChild<QLineEdit *>(QStringLiteral("EDT_Szukaj"))->setText(QStringLiteral("CAT"));
        dialog.findChild<QLineEdit *>(QStringLiteral("EDT_Zamien"))->setText(QStringLiteral("dog"));
        dialog.findChild<QCheckBox *>(QStringLiteral("CHK_CaleWyrazy"))->setChecked(true);
        head()->setSelectionStartPos(0);
        // With whole words on, the first call only selects the "cat" at 0. The second replaces it
        // and selects the whole-word "cat" at 12, passing over "catalog".
        QVERIFY(dialog.replaceOne()); // first only finds
        QCOMPARE(head()->contractText(), QStringLiteral("cat catalog cat"));
        QVERIFY(dialog.replaceOne()); // replaces it and finds the last one
        QCOMPARE(head()->contractText(), QStringLiteral("dog catalog cat"));
        QCOMPARE(head()->selectionStartPos(), 12);
        head()->setSelectionStartPos(0);
        // Replace all from 0 then replaces just the one remaining whole word, and a single undo
        // restores it.
        QCOMPARE(dialog.replaceAll(), 1);
        QCOMPARE(head()->contractText(), QStringLiteral("dog catalog dog"));
        head()->undo();
        QCOMPARE(head()->contractText(), QStringLiteral("dog catalog cat"));
        dialog.findChild<QCheckBox *>(QStringLiteral("CHK_CaleWyrazy"))->setChecked(false);
        // Without whole words, both the "cat" in "catalog" and the final "cat" are replaced,
        // giving 2. The search text is remembered by the head only.
        QCOMPARE(dialog.replaceAll(), 2);
        QCOMPARE(head()->contractText(), QStringLiteral("dog dogalog dog"));
        QCOMPARE(head()->rememberedSearchText(), QStringLiteral("CAT"));
        QCOMPARE(body()->rememberedSearchText(), QString());
    }

    // Each row gives the regex mode, pattern, replacement, input, result and the notice with its
    // count. The wording changes with the count, as the rows for 1, 2 and 5 show.
    void replaceAllSaysHowMany_data()
    {
        QTest::addColumn<bool>("regex");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("notice");

        QTest::newRow("plain, one") << false << u"a"_s << u"b"_s << u"a x"_s << u"b x"_s
                                    << u"Zamieniono 1 wystąpienie."_s;
        // In plain mode, "$&" is inserted literally.
        QTest::newRow("plain keeps dollars") << false << u"x"_s << u"$&"_s << u"x x"_s << u"$& $&"_s
                                             << u"Zamieniono 2 wystąpienia."_s;
        // $2 and $1 swap the two groups on each of the two lines.
        QTest::newRow("groups, across lines")
            << true << u"(\\w+)\\s*=\\s*(\\d+)"_s << u"$2 = $1"_s << u"a = 1\r\nb=2"_s << u"1 = a\r\n2 = b"_s
            << u"Zamieniono 2 wystąpienia."_s;
        // "^" matches at each of the five line starts, so "// " is added five times.
        QTest::newRow("every line start")
            << true << u"^"_s << u"// "_s << u"a\r\nb\r\nc\r\nd\r\ne"_s << u"// a\r\n// b\r\n// c\r\n// d\r\n// e"_s
            << u"Zamieniono 5 wystąpień."_s;
        // The row expects [^] to match the whole \r\n break, so "xa\r\nb" becomes "xab".
        QTest::newRow("a line end joined") << true << u"a[^]b"_s << u"ab"_s << u"xa\r\nb"_s << u"xab"_s
                                           << u"Zamieniono 1 wystąpienie."_s;
        // A "\n" in the replacement must come out as the pane's "\r\n" break.
        QTest::newRow("a line end made") << true << u";\\s*"_s << u";\\n"_s << u"a; b"_s << u"a;\r\nb"_s
                                         << u"Zamieniono 1 wystąpienie."_s;
    }
    void replaceAllSaysHowMany()
    {
        QFETCH(bool, regex);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(QString, notice);
        head()->setContractText(text);
        FindDialog dialog(head(), FindDialog::Mode::Replace, window.get());
        dialog.findChild<QCheckBox *>(u"CHK_WyrazenieRegularne"_s)->setChecked(regex);
        dialog.findChild<QLineEdit *>(u"EDT_Szukaj"_s)->setText(find);
        dialog.findChild<QLineEdit *>(u"EDT_Zamien"_s)->setText(replacement);
        QVERIFY(dialog.replaceAll() > 0);
        QCOMPARE(head()->contractText(), result);
        QCOMPARE(dialogs->asked.constLast().kind, u"notice"_s);
        QCOMPARE(dialogs->asked.constLast().text, notice);
        head()->undo(); // one step for all
        QCOMPARE(head()->contractText(), text);
    }

    void findWithRegularExpressions()
    {
        body()->setContractText(u"x = 10;\r\ny = 200;"_s);
        FindDialog dialog(body(), FindDialog::Mode::Find, window.get());
        auto *regex = dialog.findChild<QCheckBox *>(u"CHK_WyrazenieRegularne"_s);
        QVERIFY(regex);
        regex->setChecked(true);
        auto *field = dialog.findChild<QLineEdit *>(u"EDT_Szukaj"_s);
        field->setText(u"\\d+"_s);
        body()->setSelectionStartPos(0);
        QVERIFY(dialog.findNext());
        QCOMPARE(body()->selectedText(), u"10"_s);
        QVERIFY(dialog.findNext());
        QCOMPARE(body()->selectedText(), u"200"_s);
        // An empty match does not hold the search in place.
        field->setText(u"^"_s);
        body()->setSelectionStartPos(0);
        QVERIFY(dialog.findNext());
        QCOMPARE(body()->caretLine(), 2);
        // A pattern that does not compile is explained, and nothing moves.
        field->setText(u"(y"_s);
        QVERIFY(!dialog.findNext());
        QCOMPARE(dialogs->asked.constLast().icon, DialogService::Icon::Warning);
        QVERIFY(dialogs->asked.constLast().text.startsWith(u"Błędne wyrażenie regularne"_s));
        QCOMPARE(body()->caretLine(), 2);
        // The box is there in the replace dialog too, and stays as it was left.
        FindDialog replace(body(), FindDialog::Mode::Replace, window.get());
        // The regex setting carries over to a new dialog. It is cleared here so that later tests
        // start without it.
        QVERIFY(replace.findChild<QCheckBox *>(u"CHK_WyrazenieRegularne"_s)->isChecked());
        replace.findChild<QCheckBox *>(u"CHK_WyrazenieRegularne"_s)->setChecked(false);
    }

    void goToLine_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expectedLine");
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 4;
        QTest::newRow("Enter with Ctrl in the number field") << int(Qt::Key_Enter) << int(Qt::ControlModifier) << 4;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << 2;
    }
    void goToLine()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expectedLine);
        body()->setContractText(QStringLiteral("l1\r\nline2\r\nl3\r\nline4\r\nl5"));
        body()->setCaret(4, 2);
        head()->setCaret(1, 1);
        window->panes().setLastFocus(PaneRules::Body); // rule A, whatever has the focus
        focusFor(QStringLiteral("HEAD_ED"));
        // Set again after focusing the head, because focusing may change the last focus. The jump
        // must still act on the body.
        window->panes().setLastFocus(PaneRules::Body);
        QString caption, label;
        int min = 0, max = 0, value = 0;
        onNextDialog([&](QDialog *d) {
            caption = d->windowTitle();
            label = d->findChild<QLabel *>()->text();
            auto *spin = d->findChild<QSpinBox *>();
            min = spin->minimum();
            max = spin->maximum();
            value = spin->value();
            spin->setValue(4);
            QTest::keyClick(spin, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        trigger(QStringLiteral("MMNU_Search_Jump"));
        // The caption and the upper bound come from the body's 5 lines, and column 4 is kept after
        // the jump.
        QCOMPARE(caption, QStringLiteral("Max. 5"));
        QCOMPARE(label, QStringLiteral("Skok do linii numer:"));
        QCOMPARE(min, 1);
        QCOMPARE(max, 5);
        QCOMPARE(value, 2);
        QCOMPARE(body()->caretLine(), expectedLine);
        QCOMPARE(body()->caretColumn(), 4);
        QCOMPARE(head()->caretLine(), 1);
    }

    void goToLineDialogKeys()
    {
        // Enter on the OK button, Esc anywhere; Shift+Enter outside the number field is not OK.
        TIdzDoDlg dialog(3, 1, window.get());
        dialog.show();
        auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("Przycisk_Anuluj"));
        QVERIFY(cancel);
        QTest::keyClick(cancel, Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(cancel, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Shown again so that Esc in the spin box can be checked to reject.
        dialog.show();
        QTest::keyClick(dialog.spinBox(), Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void goToLineInAnEmptyPaneAsksNothing()
    {
        head()->clearPane();
        window->panes().setLastFocus(PaneRules::Head);
        bool opened = false;
        onNextDialog([&opened](QDialog *d) {
            opened = true;
            d->reject();
        }, 5);
        trigger(QStringLiteral("BTN_Idz_Do_L"));
        // A modal dialog would have run and been closed inside the trigger.
        QVERIFY(!opened);
    }

    // Each row pairs a set item with a go item for the same bookmark and names the pane that holds
    // the focus.
    void bookmarksFromTheMenus_data()
    {
        QTest::addColumn<QString>("setItem");
        QTest::addColumn<QString>("goItem");
        QTest::addColumn<QString>("target");
        QTest::newRow("0, Edycja menu") << "N01" << "N02" << "HEAD_ED";
        QTest::newRow("2, Edycja menu") << "N21" << "N22" << "BODY_ED";
        QTest::newRow("9, Edycja menu") << "N91" << "N92" << "BODY_ED";
        QTest::newRow("5, gutter pop-up") << "POP_BM_Set5" << "POP_BM_Go5" << "HEAD_ED";
        QTest::newRow("set from the pop-up, go from the menu") << "POP_BM_Set8" << "N82" << "BODY_ED";
    }
    void bookmarksFromTheMenus()
    {
        QFETCH(QString, setItem);
        QFETCH(QString, goItem);
        QFETCH(QString, target);
        const QString text = QStringLiteral("line one\r\nline two\r\nline three\r\nline four");
        head()->setContractText(text);
        body()->setContractText(text);
        EditorPane *p = pane(target);
        EditorPane *other = p == head() ? body() : head();
        p->setFocus();
        p->setCaret(6, 3);
        other->setCaret(2, 2);
        trigger(setItem);
        p->setCaret(1, 1);
        trigger(goItem);
        QCOMPARE(p->caretLine(), 3);
        QCOMPARE(p->caretColumn(), 6);
        QCOMPARE(other->caretLine(), 2);
        // The bookmark follows its line when lines are added above it.
        p->setCaret(1, 1);
        // Inserting "new\r\n" at the start pushes the marked line from 3 to 4.
        p->replaceSelectionText(QStringLiteral("new\r\n"));
        trigger(goItem);
        QCOMPARE(p->caretLine(), 4);
    }

    void goToAnUnsetBookmarkDoesNothing()
    {
        window->panes().setLastFocus(PaneRules::Body);
        body()->setCaret(2, 2);
        trigger(QStringLiteral("N72"));
        QCOMPARE(body()->caretLine(), 2);
        QCOMPARE(body()->caretColumn(), 2);
    }

    void gutterClickOpensTheBookmarkMenuOnTheClickedLine_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("expectedColumn");
        QTest::newRow("head, column kept") << "HEAD_ED" << 4 << 3;
        QTest::newRow("body, short line limits the column") << "BODY_ED" << 2 << 2;
    }
    void gutterClickOpensTheBookmarkMenuOnTheClickedLine()
    {
        QFETCH(QString, clicked);
        QFETCH(int, line);
        QFETCH(int, expectedColumn);
        const QString text = QStringLiteral("abcdef\r\nx\r\nabcdef\r\nabcdef");
        head()->setContractText(text);
        body()->setContractText(text);
        EditorPane *p = pane(clicked);
        EditorPane *other = p == head() ? body() : head();
        p->setCaret(3, 1);
        other->setFocus();
        window->panes().setLastFocus(other == head() ? PaneRules::Head : PaneRules::Body);

        const int lineHeight = int(p->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0));
        QTest::mouseClick(p->viewport(), Qt::LeftButton, {}, QPoint(4, (line - 1) * lineHeight + lineHeight / 2));
        QMenu *menu = window->commands().menu(QStringLiteral("POP_Bookmarks"));
        QTRY_VERIFY(menu->isVisible());
        // The clicked pane becomes rule A's pane even though the other pane had the focus.
        QCOMPARE(window->panes().ruleA(), p);
        QCOMPARE(p->caretLine(), line);
        QCOMPARE(p->caretColumn(), expectedColumn);

        // The menu's set item lands on the clicked line; its word-wrap item is there too.
        QVERIFY(menu->findChildren<QMenu *>().size() == 2);
        // Sets bookmark 3 on the clicked line. N32 must return to that line, and the other pane
        // must have no bookmark 3.
        action(QStringLiteral("POP_BM_Set3"))->trigger();
        menu->hide();
        p->setCaret(1, 1);
        trigger(QStringLiteral("N32"));
        QCOMPARE(p->caretLine(), line);
        QVERIFY(!other->hasBookmark(3));
    }

    void wordWrapIsSharedByBothPanes()
    {
        const QStringList ticks = {QStringLiteral("MMNU_E_WordWrap"), QStringLiteral("BTN_Zawijanie"),
                                   QStringLiteral("Wordwrap1")};
        // The three wrap items are triggered in the order menu, pop-up, button, menu. After each
        // one, both panes and all three ticks must have flipped together.
        bool on = head()->wrapMode() != QsciScintilla::WrapNone;
        focusFor(QStringLiteral("HEAD_ED"));
        for (const QString &item : {ticks.at(0), ticks.at(2), ticks.at(1), ticks.at(0)}) {
            trigger(item);
            on = !on;
            for (EditorPane *p : {head(), body()})
                QCOMPARE(p->wrapMode() != QsciScintilla::WrapNone, on);
            for (const QString &t : ticks)
                QCOMPARE(action(t)->isChecked(), on);
        }
    }

    void wordWrapFollowsHeadWhenThePanesDiffer()
    {
        // The head wraps and the body does not. Toggling reads the head's state and turns wrapping
        // off in both panes.
        head()->setWrapMode(QsciScintilla::WrapWord);
        body()->setWrapMode(QsciScintilla::WrapNone);
        trigger(QStringLiteral("Wordwrap1"));
        QCOMPARE(head()->wrapMode(), QsciScintilla::WrapNone);
        QCOMPARE(body()->wrapMode(), QsciScintilla::WrapNone);
    }

    // Typing a quote wraps a selection in quotes and keeps the inner text selected. With no
    // selection it inserts two quotes and puts the caret between them.
    void doubleQuoteRule_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expSelStart");
        QTest::addColumn<int>("expSelEnd");

        // "x" at 2 to 3 becomes "\"x\"", and the selection shifts one place to 3 to 4.
        QTest::newRow("selection quoted and kept") << "BODY_ED" << "a x b" << 2 << 3 << "a \"x\" b" << 3 << 4;
        QTest::newRow("no selection: caret between") << "HEAD_ED" << "ab" << 1 << 1 << "a\"\"b" << 2 << 2;
        QTest::newRow("empty pane") << "BODY_ED" << "" << 0 << 0 << "\"\"" << 1 << 1;
        // The break counts as one, so 0 to 3 over "a\r\nb" becomes 1 to 4 after the opening quote.
        QTest::newRow("selection over lines") << "HEAD_ED" << "a\r\nb" << 0 << 3 << "\"a\r\nb\"" << 1 << 4;
    }
    void doubleQuoteRule()
    {
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selEnd);
        QFETCH(QString, expected);
        QFETCH(int, expSelStart);
        QFETCH(int, expSelEnd);
        EditorPane *p = pane(target);
        p->setContractText(text);
        p->setFocus();
        setSelection(p, selStart, selEnd);
        // Panel 0 shows "brak zmian" before the key and "zmodyfikowany" after it.
        QCOMPARE(window->statusPanels()->panelText(0), QStringLiteral("brak zmian"));
        QTest::keyClick(p, '"');
        QCOMPARE(p->contractText(), expected);
        QCOMPARE(p->selectionStartPos(), expSelStart);
        QCOMPARE(p->selectionLengthPos(), expSelEnd - expSelStart);
        // The pane refresh ran.
        QCOMPARE(window->statusPanels()->panelText(0), QStringLiteral("zmodyfikowany"));
        p->undo();
        QCOMPARE(p->contractText(), text); // one step
    }

    // The commands are bound before the window makes its panes; the panes get the quote rule
    // and the commands once they exist, whichever comes first, with nothing of the window but
    // its workbench.
    void commandsReachPanesMadeAfterThem_data()
    {
        QTest::addColumn<bool>("panesFirst");
        QTest::newRow("panes made later") << false;
        QTest::newRow("panes made before") << true;
    }
    void commandsReachPanesMadeAfterThem()
    {
        QFETCH(bool, panesFirst);
        // The commands are installed on a FakeWorkbench. Its calls list must hold exactly one
        // "refresh" after the quote key.
        FakeWorkbench bench;
        if (panesFirst)
            bench.makePanes();
        EditingCommands *editing = InstallEditingCommands(bench);
        QCOMPARE(InstallEditingCommands(bench), editing);
        if (!panesFirst)
            bench.makePanes();
        bench.host.show();
        // Activating the host and waiting for it lets setFocus give the body real focus.
        QApplication::setActiveWindow(&bench.host);
        QVERIFY(QTest::qWaitForWindowActive(&bench.host));
        bench.body->setFocus();
        QVERIFY(bench.body->hasFocus());
        QTest::keyClick(bench.body, '"');
        QCOMPARE(bench.body->contractText(), QStringLiteral("\"\""));
        QCOMPARE(bench.calls, QStringList{QStringLiteral("refresh")});
        // The bound commands act on the pane of rule B (the body: the head has no focus).
        bench.commands().action(QStringLiteral("MMNU_E_SelectAll"))->trigger();
        QVERIFY(!bench.head->hasSelectedText());
        QCOMPARE(bench.body->selectedText(), QStringLiteral("\"\""));
    }

    void otherCharactersAreTypedNormally()
    {
        body()->setContractText(QString());
        body()->setFocus();
        // Only the double quote is handled differently: "x'y" is typed as is, and the quote after
        // it adds a pair.
        QTest::keyClicks(body(), QStringLiteral("x'y"));
        QTest::keyClick(body(), '"');
        QCOMPARE(body()->contractText(), QStringLiteral("x'y\"\""));
        // A quote composed with a dead key follows the same rule.
        body()->setSelectionRange(0, 1);
        // An input method commit of "\"" with "x" selected wraps it the same way as a key press
        // and keeps "x" selected.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("\""));
        QCoreApplication::sendEvent(body(), &composed);
        QCOMPARE(body()->contractText(), QStringLiteral("\"x\"'y\"\""));
        QCOMPARE(body()->selectedContractText(), QStringLiteral("x"));
    }

    // The confirm answer decides whether printing happens. Yes prints the head when it has focus
    // and the body otherwise. The 150-line body must span more than one page, and the three-line
    // head only one.
    void print_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<bool>("multiPage"); // the long body, not the short head
        QTest::newRow("yes, head has the focus") << int(Answer::Yes) << "HEAD_ED" << true << false;
        QTest::newRow("yes, elsewhere: body") << int(Answer::Yes) << "BODY_ED" << true << true;
        QTest::newRow("no") << int(Answer::No) << "HEAD_ED" << false << false;
        QTest::newRow("box closed") << int(Answer::None) << "HEAD_ED" << false << false;
    }
    void print()
    {
        QFETCH(int, answer);
        QFETCH(QString, focus);
        QFETCH(bool, printed);
        QFETCH(bool, multiPage);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        int choices = 0;
        // The printer choice is replaced, so no dialog opens. It counts its calls and sends the
        // output to a PDF in the temporary directory.
        commands->print().setPrinterChoice([&](QPrinter &printer, QWidget *) {
            ++choices;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        head()->setContractText(QStringLiteral("<SCRIPT>\r\nvar a = 1;\r\n</SCRIPT>"));
        QStringList many;
        for (int i = 0; i < 150; ++i)
            many << QStringLiteral("document.write(\"line %1\");").arg(i);
        body()->setContractText(many.join(QStringLiteral("\r\n")));
        const QColor navy(0, 0, 128);
        // The default background is set to navy. After printing, both panes must show white, and
        // navy must stay when nothing is printed.
        window->scheme().setDefaultBackground(navy.rgb());
        focusFor(focus);
        // The queued answer is what the scripted confirm returns to the print command.
        dialogs->confirmAnswers.enqueue(Answer(answer));

        trigger(QStringLiteral("BTN_Drukuj"));
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked.at(0).kind, QStringLiteral("confirm"));
        QCOMPARE(dialogs->asked.at(0).caption, QStringLiteral("Konieczne potwierdzenie!"));
        QCOMPARE(dialogs->asked.at(0).text, QStringLiteral("Wydrukować bieżący skrypt?"));
        QCOMPARE(choices, printed ? 1 : 0);
        QCOMPARE(QFile::exists(pdf), printed);
        const QColor expected = printed ? QColor(Qt::white) : navy;
        QCOMPARE(paperOf(head()), expected);
        QCOMPARE(paperOf(body()), expected);
        if (printed) {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QVERIFY(bytes.startsWith("%PDF"));
            // The page count is read from the PDF's "/Count n" entry, and more than one page means
            // the long body was printed.
            const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("/Count (\\d+)"))
                                                      .match(QString::fromLatin1(bytes));
            QVERIFY(count.hasMatch());
            QCOMPARE(count.captured(1).toInt() > 1, multiPage);
        }
    }

    // Page setup and printing must use the same QPrinter, so the landscape orientation set in
    // setup is the one printing sees. Returning false from the choice stops before any output.
    void printerSetUpKeepsOnePrinter()
    {
        QPrinter *setUp = nullptr;
        QPrinter *printedWith = nullptr;
        commands->print().setPageSetup([&](QPrinter &printer, QWidget *) {
            setUp = &printer;
            printer.setPageOrientation(QPageLayout::Landscape);
        });
        commands->print().setPrinterChoice([&](QPrinter &printer, QWidget *) {
            printedWith = &printer;
            return false;
        });
        trigger(QStringLiteral("MMNU_P_PrintSettings"));
        // Queued before Print, since the print command asks for confirmation first.
        dialogs->confirmAnswers.enqueue(Answer::Yes);
        trigger(QStringLiteral("MMNU_P_Print"));
        QVERIFY(setUp);
        QCOMPARE(printedWith, setUp);
        QCOMPARE(printedWith->pageLayout().orientation(), QPageLayout::Landscape);
    }
};

QTEST_MAIN(TestEditingCommands)
#include "tst_editingcommands.moc"
