// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "workbench/CommandTable.h"
#include "workbench/LibraryPages.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "library/builtin/Catalogue.h"
#include "library/builtin/GenerateBuiltin.h"
#include "library/builtin/ParameterNotebook.h"
#include "support/ScriptedDialogs.h"

using Answer = DialogService::Answer;

// Load, append and copy of built-in scripts from the window, as a user reaches them.
class TestBuiltinLibraryCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    // The window is rebuilt for every test function in init() and destroyed in cleanup(). The
    // dialogs object is created before the window and released after it.
    std::unique_ptr<MainWindow> window;

    // The head pane holds the script part that goes into the page's HEAD, and the body pane holds
    // the part that goes into BODY; the copy test shows this by the clipboard layout it expects.
    EditorPane *head() const { return window->panes().head(); }
    EditorPane *body() const { return window->panes().body(); }
    QTreeWidget *tree() const { return window->libraryPages()->builtInTree(); }
    // Looks up a button of the library pages by its object name and clicks it. The name is passed
    // as Latin-1, so only plain ASCII names are used.
    void click(const char *button) { window->libraryPages()->button(QString::fromLatin1(button))->click(); }
    // Makes the row both current and selected, as a click in the tree would, so a command that
    // reads either one sees the same entry.
    void select(int index)
    {
        tree()->setCurrentItem(tree()->topLevelItem(index));
        tree()->topLevelItem(index)->setSelected(true);
    }
    // Regenerates the fragments for the entry with whatever values the notebook holds now, so
    // checks follow the notebook instead of fixed text.
    ScriptFragments expected(int index) const
    {
        const GenerateResult r = GenerateBuiltinFragments(index, window->noteBook()->values());
        return r.fragments;
    }

private Q_SLOTS:
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        TestWindow::open(window);
    }
    void cleanup()
    {
        // Both panes are marked unchanged before the window is reset, so the window is never
        // destroyed with edited panes.
        head()->setUnchanged();
        body()->setUnchanged();
        window.reset();
        dialogs.reset();
    }

    void treeHoldsTheCatalogue()
    {
        // The catalogue has 35 entries, so indices 0 to 34 are valid here and in the other tests.
        QCOMPARE(tree()->topLevelItemCount(), 35);
        QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("Skok z listy"));
        QCOMPARE(window->libraryPages()->button(QStringLiteral("BTN_BuilIn_Help"))->toolTip(),
                 QStringLiteral("Pomoc do zakładki \"Biblioteki\""));
        // Selecting a row switches the notebook to the page the catalogue assigns to that entry.
        select(5);
        QCOMPARE(window->noteBook()->currentPageName(), Catalogue::pageOf(5));
    }

    // Every click on the tree shares the room above the notebook evenly, the first one (which
    // brings the notebook up) and any later one alike.
    void clickSplitsThePanesEvenly()
    {
        // A fixed window size keeps the splitter sizes comparable between runs. The short wait
        // lets the layout settle first.
        window->resize(900, 760);
        QTest::qWait(50);
        // Row 1 is clicked twice so that a click on the row that is already current is checked as
        // well, then another row follows.
        for (int index : {1, 1, 5}) {
            const QRect item = tree()->visualItemRect(tree()->topLevelItem(index));
            QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, item.center());
            QVERIFY(window->noteBook()->isVisible());
            const QList<int> sizes = window->headSplitter()->sizes();
            // One pixel of slack allows for an odd total; for example, 301 pixels split as 150 and
            // 151.
            QVERIFY2(qAbs(sizes.value(0) - sizes.value(1)) <= 1,
                     qPrintable(QStringLiteral("%1 / %2").arg(sizes.value(0)).arg(sizes.value(1))));
            QCOMPARE(window->noteBook()->height(), ParameterNotebook::pageHeight);
        }
    }

    // Only Yes replaces the panes. No and closing the box both leave them as they were.
    void loadAsksThenReplacesBothPanes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("yes") << int(Answer::Yes) << true;
        QTest::newRow("no") << int(Answer::No) << false;
        QTest::newRow("box closed") << int(Answer::None) << false;
    }
    void loadAsksThenReplacesBothPanes()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        const QString before = body()->contractText();
        select(1);
        dialogs->confirmAnswers.enqueue(Answer(answer));
        click("BTN_Edit_Lib");
        // Exactly one confirmation is asked, whatever the answer is.
        QCOMPARE(dialogs->count(QStringLiteral("confirm")), 1);
        QCOMPARE(dialogs->asked.first().text, QStringLiteral("Bieżący skrypt zostanie usunięty, kontynuować ?"));
        const ScriptFragments script = expected(1);
        // With Yes the head must equal the generated head. Otherwise it must differ from it, since
        // the earlier head text was not captured.
        QCOMPARE(head()->contractText() == script.head, replaced);
        QCOMPARE(body()->contractText(), replaced ? script.body : before);
        // After a load, and after a refusal, both panes count as unchanged.
        QVERIFY(!head()->isChanged() && !body()->isChanged());
    }

    void loadWithNothingSelectedDoesNothing()
    {
        const QString before = body()->contractText();
        click("BTN_Edit_Lib");
        QVERIFY(dialogs->asked.isEmpty());
        QCOMPARE(body()->contractText(), before);
    }

    void appendGoesToTheEndOfEachPane()
    {
        head()->setContractText(QStringLiteral("H"));
        body()->setContractText(QStringLiteral("B"));
        // The caret sits at the start of the body to show that appending ignores it.
        body()->setCaret(1, 1); // the caret plays no part
        select(8);
        click("ToolbarButton971");
        const ScriptFragments script = expected(8);
        // The fragments follow the old text directly with no separator, so "H" becomes "H" plus
        // the generated head.
        QCOMPARE(head()->contractText(), QStringLiteral("H") + script.head);
        QCOMPARE(body()->contractText(), QStringLiteral("B") + script.body);
        QVERIFY(dialogs->asked.isEmpty());
    }

    void appendWithNothingSelectedIsRefused()
    {
        const QString before = body()->contractText();
        click("ToolbarButton971");
        QCOMPARE(dialogs->count(QStringLiteral("notice")), 1);
        QCOMPARE(dialogs->asked.first().text, QStringLiteral("Proszę wybrać skrypt!"));
        QCOMPARE(body()->contractText(), before);
    }

    void copyTheEditorsScript()
    {
        // The non-ASCII letter checks that the clipboard keeps characters outside Latin-1.
        head()->setContractText(QStringLiteral("<SCRIPT>ą</SCRIPT>"));
        body()->setContractText(QStringLiteral("<B>x</B>"));
        window->commands().action(QStringLiteral("BTN_DoSchowka"))->trigger();
        // The expected layout is a comment line, the head, a second comment line and the body,
        // joined by CRLF with no trailing line break.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("<!-- Ten fragment powinien być wstawiony w część <HEAD> strony WWW -->\r\n"
                                "<SCRIPT>ą</SCRIPT>\r\n"
                                "<!-- Ten fragment powinien być wstawiony w część <BODY> strony WWW -->\r\n"
                                "<B>x</B>"));
    }

    void copyTheLibraryScriptByFocus()
    {
        // A known clipboard text shows that a refused copy leaves the clipboard untouched.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        select(22);
        body()->setFocus(); // neither library tree has the focus
        window->commands().action(QStringLiteral("POP_Clip_Lib"))->trigger();
        QCOMPARE(dialogs->count(QStringLiteral("notice")), 1);
        QCOMPARE(dialogs->asked.first().caption, QStringLiteral("Informacja!"));
        QCOMPARE(dialogs->asked.first().text, QStringLiteral("Proszę wybrać skrypt z biblioteki!"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

        // Focus only registers in an active window, so the window is activated before the tree
        // takes the focus.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        tree()->setFocus();
        QVERIFY(tree()->hasFocus());
        window->commands().action(QStringLiteral("POP_Clip_Lib"))->trigger();
        const ScriptFragments script = expected(22);
        // Only the generated head and the trailing body are checked. The lines wrapped around them
        // are not.
        QVERIFY(QApplication::clipboard()->text().endsWith(script.body));
        QVERIFY(QApplication::clipboard()->text().contains(script.head));
    }
};

QTEST_MAIN(TestBuiltinLibraryCommands)
#include "tst_builtin_library_commands.moc"
