// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "workbench/CommandTable.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/ScriptFile.h"
#include "platform/AppFolders.h"
#include "support/ScriptedDialogs.h"

using Answer = DialogService::Answer;

// The user library as the window uses it: Ctrl+S saves the panes, the panel's buttons load and
// append, and the library survives a restart.
class TestUserLibraryWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    // Shared by all test functions, which run in declaration order. The script saved in one is
    // loaded after the restart in the next.
    std::unique_ptr<MainWindow> window;

    // The two editor panes the library saves from and loads into.
    EditorPane *head() const { return window->panes().head(); }
    EditorPane *body() const { return window->panes().body(); }
    // Finds the library tree by its object name anywhere under the window.
    QTreeWidget *tree() const { return window->findChild<QTreeWidget *>(QStringLiteral("TRE_Wlasne")); }
    void click(const char *name) { window->findChild<QToolButton *>(QString::fromLatin1(name))->click(); }

    void open()
    {
        TestWindow::open(window);
    }
    void close()
    {
        TestWindow::close(window);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The library lives in the application's own folder rather than a temporary one, so it is
        // emptied first to start from the default tree.
        QDir(AppFolders::libraryFolder()).removeRecursively();
        dialogs = std::make_unique<ScriptedDialogs>();
        open();
    }
    void cleanupTestCase()
    {
        if (window)
            close();
        // The dialogs are released only after the window has closed.
        dialogs.reset();
    }

    void saveNeedsACategory()
    {
        // With no current item there is no category to save into, so the save must end with
        // exactly one notice.
        tree()->clearSelection();
        tree()->setCurrentItem(nullptr);
        window->commands().action(QStringLiteral("MMNU_F_Zapisz"))->trigger();
        QCOMPARE(dialogs->count(QStringLiteral("notice")), 1);
        QCOMPARE(dialogs->asked.last().text, QStringLiteral("Proszę wybrać kategorię z biblioteki użytkownika"));
        dialogs->asked.clear();
    }

    void saveWritesTheScriptAndMarksThePanesSaved()
    {
        QVERIFY(tree()->topLevelItemCount() >= 1);
        tree()->setCurrentItem(tree()->topLevelItem(0));
        head()->setContractText(QStringLiteral("<SCRIPT>var ż = 1;</SCRIPT>"));
        body()->setContractText(QStringLiteral("x"));
        // Placing the cursor after x and inserting y leaves xy and marks the body changed.
        body()->setSelectionStartPos(1);
        body()->replaceSelectionText(QStringLiteral("y")); // a change to be saved
        QVERIFY(body()->isChanged());
        // The new script's name prompt will answer Zegar.
        dialogs->promptAnswers.enqueue(QStringLiteral("Zegar"));
        window->commands().action(QStringLiteral("BTN_Zapisz"))->trigger();
        QCOMPARE(dialogs->asked.last().caption, QStringLiteral("Nowy skrypt"));
        // A successful save clears the change mark.
        QVERIFY(!body()->isChanged());

        ScriptFragments stored;
        QVERIFY(ReadScriptFile(AppFolders::libraryFolder() + QStringLiteral("Zegar.js"), stored));
        QCOMPARE(stored.head, QStringLiteral("<SCRIPT>var ż = 1;</SCRIPT>"));
        // The reading rule keeps the CR of the line end it adds to the last line.
        QCOMPARE(stored.body, QStringLiteral("xy\r"));
        // The new script appears as the first child of the first category.
        QCOMPARE(tree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Zegar"));
        dialogs->asked.clear();
    }

    void afterARestartLoadAndAppend()
    {
        // Closing and reopening builds a new window that must read the tree back from disk.
        close();
        open();
        QTreeWidgetItem *script = tree()->topLevelItem(0)->child(0);
        QVERIFY(script);
        QCOMPARE(script->text(0), QStringLiteral("Zegar"));
        tree()->setCurrentItem(script);

        // Loading replaces the panes' text, which is asked first; the yes is queued before the
        // click.
        dialogs->confirmAnswers.enqueue(Answer::Yes);
        click("BTN_Edit_Script_User");
        QCOMPARE(dialogs->asked.last().text, QStringLiteral("Bieżący skrypt zostanie usunięty, kontynuować ?"));
        QCOMPARE(head()->contractText(), QStringLiteral("<SCRIPT>var ż = 1;</SCRIPT>"));
        // The stored xy followed by CR comes back as xy followed by CR LF.
        QCOMPARE(body()->contractText(), QStringLiteral("xy\r\n"));

        // Appending adds the script after what the panes already hold, so both texts double.
        click("BTN_User_Insert");
        QCOMPARE(head()->contractText(), QStringLiteral("<SCRIPT>var ż = 1;</SCRIPT><SCRIPT>var ż = 1;</SCRIPT>"));
        QCOMPARE(body()->contractText(), QStringLiteral("xy\r\nxy\r\n"));
    }
};

QTEST_MAIN(TestUserLibraryWindow)
#include "tst_userlibrary_window.moc"
