// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "workbench/CommandTable.h"
#include "workbench/LibraryPages.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"
#include "app/StatusPanels.h"
#include "document/DocumentCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "library/builtin/ParameterNotebook.h"
#include "platform/AppFolders.h"
#include "platform/SettingsStore.h"
#include "preview/PreviewPane.h"
#include "support/ScriptedDialogs.h"

using Answer = DialogService::Answer;
using namespace Qt::StringLiterals;

// Each test slot gets a fresh window and a fresh dialog recorder from init(), and both are torn
// down again in cleanup(). Tests reach the UI only through object names, the command table and the
// status panels. A slot that closes the window itself must reopen it before returning, so that
// cleanup() has a window to close.
class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // Stands in for every question, notice and file dialog. Tests queue answers in confirmAnswers
    // and fileAnswers, then read back what was asked through asked, fileRequests and count(kind).
    std::unique_ptr<ScriptedDialogs> dialogs;
    // Holds every file the tests write. As a member of the test object it lasts for the whole run,
    // so paths stay valid across slots.
    QTemporaryDir dir;

    // These helpers look the pane up on the current window at each call, so they keep working
    // after a slot closes and reopens the window.
    EditorPane *head() const { return window->panes().head(); }
    EditorPane *body() const { return window->panes().body(); }
    QAction *action(const char *name) const { return window->commands().action(QString::fromLatin1(name)); }
    // Panel indices as the tests use them: 0 is the changed state, 1 the line, 2 the column, 3 the
    // insert mode and 4 the hint.
    QString panel(int i) const { return window->statusPanels()->panelText(i); }

    void openWindow()
    {
        TestWindow::open(window);
    }
    void closeWindow()
    {
        TestWindow::close(window);
    }
    // The pane is focused first so the key clicks reach it and the focus tracking counts it as the
    // pane worked in. Processing events afterwards lets the status panels and action states update
    // before the checks run.
    void type(EditorPane *pane, const QString &text)
    {
        pane->setFocus();
        QTest::keyClicks(pane, text);
        QCoreApplication::processEvents();
    }
    // Writes the bytes exactly as given, with no text conversion, so tests can place a NUL or a
    // single non-ASCII byte. The file is flushed and closed when f is destroyed on return.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Removes the settings ini file under XDG_CONFIG_HOME once before any slot runs, so the
        // first window starts from an empty store.
        QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Velmora Software/Notarion.ini")));
    }
    void init()
    {
        // The recorder is created before the window opens so that anything asked during start-up
        // lands in this instance.
        dialogs = std::make_unique<ScriptedDialogs>();
        openWindow();
    }
    void cleanup()
    {
        // The window is closed while the recorder still exists, because closing can ask a question
        // or report a failed settings write.
        closeWindow();
        dialogs.reset();
    }

    void everyRegionIsThere()
    {
        const char *names[] = {"MainMenu981", "MainToolbar", "ScriptToolbar", "HTMLToolbar", "PGC_Lib",
                               "TAB_BuildIn", "TAB_Scripting", "TAB_Func", "Splitter3", "PNL_Edytor",
                               "MainBook", "TAB_Glowny", "TAB_Preview", "PNL_HEAD", "PNL_BODY", "Splitter2",
                               "NoteBook", "Panel3", "StatusBar", "HEAD_ED", "BODY_ED", "TRE_Skrypty",
                               "TRE_Wlasne", "TRE_JS", "LST_Functions", "PNL_BuiltInLib", "Splitter1"};
        // The failure message names the missing widget.
        for (const char *n : names)
            QVERIFY2(window->findChild<QWidget *>(QString::fromLatin1(n)), n);
        QCOMPARE(window->windowTitle(), QStringLiteral("KT Notarion 98 v1.6"));
        QVERIFY(!window->noteBook()->isVisible());
        // The preview tab is shown only when the preview engine is installed.
        QCOMPARE(window->mainBook()->isTabVisible(1), PreviewPane::engineInstalled());
        QCOMPARE(window->findChild<QToolButton *>(QStringLiteral("Przycisk_Anuluj"))->text(), QStringLiteral("Zamknij"));
        QCOMPARE(window->findChild<QToolButton *>(QStringLiteral("Przycisk_Pomoc"))->text(),
                 QStringLiteral("Pomoc do Notariona"));
    }

    void firstShowFillsThePanes()
    {
        const QString startup = QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- \r\n\r\n// -->\r\n</SCRIPT>");
        QCOMPARE(head()->contractText(), startup);
        QCOMPARE(body()->contractText(), startup);
        QVERIFY(body()->hasFocus());
        QCOMPARE(body()->caretLine(), 3);
        QCOMPARE(body()->caretColumn(), 1);
        QCOMPARE(panel(0), QStringLiteral("brak zmian"));
        QCOMPARE(panel(1), QStringLiteral("linia 3"));
        QCOMPARE(panel(2), QStringLiteral("kol. 1"));
        QCOMPARE(panel(3), QStringLiteral("wstawianie"));
        // Filling the panes at start-up leaves nothing to undo.
        QVERIFY(!action("MMNU_E_Undo")->isEnabled());
    }

    void paneRefreshFollowsThePaneWorkedIn()
    {
        type(body(), QStringLiteral("ab"));
        QCOMPARE(panel(0), QStringLiteral("zmodyfikowany"));
        // Typing two characters from column 1 moves the caret to column 3.
        QCOMPARE(panel(2), QStringLiteral("kol. 3"));
        QVERIFY(action("MMNU_E_Undo")->isEnabled());
        QVERIFY(action("BTN_Undo")->isEnabled());
        // Copy stays disabled while nothing is selected.
        QVERIFY(!action("MMNU_E_Copy")->isEnabled());
        head()->setFocus();
        head()->setCaret(2, 2);
        QCoreApplication::processEvents();
        QCOMPARE(panel(0), QStringLiteral("brak zmian")); // HEAD_ED itself is unchanged
        QCOMPARE(panel(1), QStringLiteral("linia 2"));
        // Panel 0 and the undo state follow the focused pane, not the pane that was edited last.
        QVERIFY(!action("PMNU_Undo")->isEnabled());
        head()->setSelectionRange(0, 3);
        QCoreApplication::processEvents();
        // The menu, popup and toolbar actions share one enabled state, so checking one name per
        // kind covers all of them.
        QVERIFY(action("PMNU_Kopiuj")->isEnabled());
        QVERIFY(action("BTN_Wytnij")->isEnabled());
    }

    void paneRules()
    {
        PaneRules &rules = window->panes();
        head()->setFocus();
        QCOMPARE(rules.ruleB(), head());
        QCOMPARE(rules.ruleA(), body()); // entering a pane alone is not working in it
        body()->setFocus();
        QCOMPARE(rules.ruleB(), body());
        // The focus leaves for a tree: rule A remembers the pane, rule B falls back to BODY_ED.
        head()->setFocus();
        // It is leaving a pane for another widget, here a tree, that records the head pane as the
        // last focused pane and as rule A.
        window->findChild<QWidget *>(QStringLiteral("TRE_Skrypty"))->setFocus();
        QCOMPARE(rules.lastFocus(), int(PaneRules::Head));
        QCOMPARE(rules.ruleA(), head());
        QCOMPARE(rules.ruleB(), body());
    }

    void closeQuery_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("questions");
        // The answer is stored as an int and converted back to Answer in closeQuery.
        QTest::newRow("no changes asks nothing") << false << int(Answer::No) << true << 0;
        QTest::newRow("changes, yes") << true << int(Answer::Yes) << true << 1;
        QTest::newRow("changes, no") << true << int(Answer::No) << false << 1;
        QTest::newRow("changes, box closed") << true << int(Answer::None) << false << 1;
    }
    void closeQuery()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(int, questions);
        // Only the head pane is edited, which shows that a change in either pane is enough to
        // trigger the question.
        if (changed)
            type(head(), QStringLiteral("x"));
        // An answer is queued in every row; in the row with no changes it is never consumed,
        // because nothing is asked.
        dialogs->confirmAnswers.enqueue(Answer(answer));
        QCOMPARE(window->close(), closes);
        QCOMPARE(dialogs->count(QStringLiteral("confirm")), questions);
        if (questions)
            QCOMPARE(dialogs->asked.first().text, QStringLiteral("Bieżący skrypt nie został zapisany, kontynuować ?"));
        if (closes)
            QCOMPARE(body()->contractText(), QString());
        else
            QVERIFY(head()->contractText().contains(QLatin1Char('x')));
    }

    void newScript()
    {
        // This template differs from the start-up text in its spacing: "<!--" against "<!-- " and
        // "//-->" against "// -->".
        const QString fresh = QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n//-->\r\n</SCRIPT>");
        type(body(), QStringLiteral("zz"));
        dialogs->confirmAnswers.enqueue(Answer::No);
        action("MMNU_F_New")->trigger();
        QVERIFY(body()->contractText().contains(QStringLiteral("zz")));
        QCOMPARE(body()->caretLine(), 3); // the caret moves whatever the answer
        // The toolbar button and the menu item run the same command, and the same question comes
        // first.
        dialogs->confirmAnswers.enqueue(Answer::Yes);
        action("BTN_Nowy")->trigger();
        QCOMPARE(head()->contractText(), fresh);
        QCOMPARE(body()->contractText(), fresh);
        QVERIFY(!head()->isChanged() && !body()->isChanged());
        // A new script starts with a clean undo history.
        QVERIFY(!action("MMNU_E_Undo")->isEnabled());
        QCOMPARE(dialogs->count(QStringLiteral("confirm")), 2);
    }

    void openScript()
    {
        const QString path = writeFile(QStringLiteral("two.js"),
                                       "<!-- fragment do sekcji HEAD -->\r\nh\xb9\r\n<!-- fragment do sekcji BODY -->\r\nb\r\n");
        dialogs->fileAnswers.enqueue(path);
        action("MMNU_F_Open")->trigger();
        // The start-up panes were unchanged, so nothing was asked.
        QCOMPARE(dialogs->count(QStringLiteral("confirm")), 0); // nothing to lose
        QCOMPARE(dialogs->fileRequests.first().title, QStringLiteral("Wybierz plik skryptu"));
        QCOMPARE(dialogs->fileRequests.first().filter, DocumentCommands::OpenFilter);
        QCOMPARE(head()->contractText(), QStringLiteral("hą"));
        QCOMPARE(body()->contractText(), QStringLiteral("b\r\n"));
        QVERIFY(!head()->isChanged());
        QCOMPARE(dialogs->count(QStringLiteral("notice")), 0);

        // A NUL ends what is read, and the user is told which file was cut.
        const QString cut = writeFile(QStringLiteral("z nulem.js"), QByteArray("ab\0cd", 5));
        dialogs->fileAnswers.enqueue(cut);
        action("MMNU_F_Open")->trigger();
        // Only the two bytes before the NUL are read. With no marker line they all go to the body,
        // which ends in CRLF.
        QCOMPARE(body()->contractText(), QStringLiteral("ab\r\n"));
        QCOMPARE(dialogs->count(QStringLiteral("notice")), 1);
        QVERIFY(dialogs->asked.last().text.contains(QStringLiteral("z nulem.js")));
        QVERIFY(dialogs->asked.last().text.contains(QStringLiteral("NUL")));

        // Cancelled dialog: the panes stay empty; the folder is remembered for next time.
        action("BTN_OpenF")->trigger();
        // No file answer is queued, so the dialog counts as cancelled.
        QCOMPARE(head()->contractText(), QString());
        QCOMPARE(body()->contractText(), QString());
        // The folder offered is the one the previous files were opened from.
        QCOMPARE(dialogs->fileRequests.last().folder, dir.path());
    }

    void openUnreadableFileReportsIt()
    {
        dialogs->fileAnswers.enqueue(dir.filePath(QStringLiteral("missing.js")));
        action("MMNU_F_Open")->trigger();
        QCOMPARE(dialogs->count(QStringLiteral("notice")), 1);
        QVERIFY(dialogs->asked.last().text.contains(QStringLiteral("missing.js")));
        // A file that cannot be read gives a notice with the error icon, and the panes stay empty.
        QCOMPARE(dialogs->asked.last().icon, DialogService::Icon::Error);
        QCOMPARE(body()->contractText(), QString());
    }

    void saveAs()
    {
        head()->setContractText(QStringLiteral("a"));
        body()->setContractText(QStringLiteral("b"));
        // setContractText leaves the caret at the start, so the typed "c" goes before "b".
        type(body(), QStringLiteral("c"));
        const QString path = dir.filePath(QStringLiteral("noext"));
        dialogs->fileAnswers.enqueue(path);
        action("MMNU_F_SaveAs")->trigger();
        // The name "script.js" is only proposed; the chosen path "noext" is used as given, with no
        // extension added.
        QCOMPARE(dialogs->fileRequests.first().proposedName, QStringLiteral("script.js"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The saved layout is the HEAD marker, head, CRLF, the BODY marker, then the body with no
        // trailing CRLF.
        QCOMPARE(bytes, QByteArray("<!-- fragment do sekcji HEAD -->\r\na\r\n<!-- fragment do sekcji BODY -->\r\ncb"));
        QVERIFY(!body()->isChanged());

        // A failed write keeps the changed state and says so.
        type(body(), QStringLiteral("d"));
        // The folder does not exist, so the write must fail.
        dialogs->fileAnswers.enqueue(dir.filePath(QStringLiteral("no/such/folder/x.js")));
        action("BTN_Save_As")->trigger();
        QCOMPARE(dialogs->count(QStringLiteral("notice")), 1);
        QCOMPARE(dialogs->asked.last().caption, QStringLiteral("Błąd!"));
        QVERIFY(dialogs->asked.last().text.contains(QStringLiteral("x.js")));
        QVERIFY(body()->isChanged());
    }

    // Reading and writing show the wait cursor, but never over a message and never after the work.
    void busyCursorNeverOutlivesTheWork_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("notices");

        // An empty byte array means the file is not created first: it is either missing on purpose
        // or the target of a save.
        QTest::newRow("open a missing file") << u"MMNU_F_Open"_s << u"missing.js"_s << QByteArray() << 1;
        QTest::newRow("open a file cut at a NUL") << u"MMNU_F_Open"_s << u"nul.js"_s << QByteArray("a\0b", 3) << 1;
        QTest::newRow("open a good file") << u"MMNU_F_Open"_s << u"good.js"_s << QByteArray("b") << 0;
        QTest::newRow("save into a missing folder") << u"MMNU_F_SaveAs"_s << u"no/such/x.js"_s << QByteArray() << 1;
        QTest::newRow("save") << u"MMNU_F_SaveAs"_s << u"saved.js"_s << QByteArray() << 0;
    }
    void busyCursorNeverOutlivesTheWork()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, notices);
        const QString path = bytes.isEmpty() ? dir.filePath(file) : writeFile(file, bytes);
        dialogs->fileAnswers.enqueue(path);
        window->commands().action(command)->trigger();
        QCOMPARE(dialogs->count(u"notice"_s), notices);
        // Every box that was shown must have been shown without the wait cursor. The message names
        // the box's caption.
        for (const ScriptedDialogs::Asked &box : std::as_const(dialogs->asked))
            QVERIFY2(!box.busyCursor, qPrintable(box.caption));
        // No override cursor may be left over once the command returns.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void previewPageGreysOutEditingMenus()
    {
        QTabWidget *book = window->mainBook();
        // The tab is forced visible because it is hidden when the preview engine is missing.
        book->setTabVisible(1, true);
        book->setCurrentIndex(1);
        for (const char *m : {"MMNU_Edit", "MMNU_Find", "MMNU_Tools", "MMNU_HTML"})
            QVERIFY2(!window->commands().menu(QString::fromLatin1(m))->menuAction()->isEnabled(), m);
        action("Showeditortab1")->trigger();
        QCOMPARE(book->currentIndex(), 0);
        for (const char *m : {"MMNU_Edit", "MMNU_Find", "MMNU_Tools", "MMNU_HTML"})
            QVERIFY2(window->commands().menu(QString::fromLatin1(m))->menuAction()->isEnabled(), m);
    }

    void hintPanelShowsOneLine()
    {
        QStatusTipEvent tip(QStringLiteral("Kliknij podwójnie\r\nlub przenieś"));
        QCoreApplication::sendEvent(window.get(), &tip);
        // The CRLF in the tip becomes a single space, and the panel adds its prefix.
        QCOMPARE(panel(4), QStringLiteral("Podpowiedź: Kliknij podwójnie lub przenieś"));
    }

    void toolbarTicksFollowVisibility()
    {
        QToolBar *bar = window->commands().toolbar(QStringLiteral("ScriptToolbar"));
        action("MMNU_W_ScriptToolbar")->trigger();
        QVERIFY(bar->isHidden());
        // The menu item and the popup item both mirror the toolbar's visibility, whichever of them
        // toggled it.
        QVERIFY(!action("MMNU_W_ScriptToolbar")->isChecked());
        QVERIFY(!action("POP_E_PasekJS")->isChecked());
        action("POP_E_PasekJS")->trigger();
        QVERIFY(!bar->isHidden());
        QVERIFY(action("MMNU_W_ScriptToolbar")->isChecked());

        action("MMNU_View_Full_Screen")->trigger(); // F9
        // Full screen hides the library pages. The three full-screen actions share one checked
        // state, unchecked while the pages are hidden.
        QVERIFY(window->libraryPages()->isHidden());
        QVERIFY(!action("POP_Full_Editor")->isChecked());
        QVERIFY(!action("BTN_Full_Window")->isChecked());
        action("BTN_Full_Window")->trigger();
        QVERIFY(!window->libraryPages()->isHidden());
        QVERIFY(action("MMNU_View_Full_Screen")->isChecked());
    }

    void damagedEditorSettingsAreReportedOnce()
    {
        const QString path = AppFolders::editorSettingsFile();
        // The window is closed first so that the garbage is what the next window reads at
        // start-up.
        closeWindow();
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("garbage that is no settings stream");
        }
        dialogs = std::make_unique<ScriptedDialogs>();
        openWindow();
        // QTRY is needed because the warning is shown only after the first paint.
        QTRY_COMPARE(dialogs->count(QStringLiteral("notice")), 1);
        QCOMPARE(dialogs->asked.first().icon, DialogService::Icon::Warning);
        // The warning names the settings file.
        QVERIFY(dialogs->asked.first().text.contains(QStringLiteral("editsett.dat")));
        QVERIFY(head()->lexer()); // the panes still highlight, with the defaults
        closeWindow(); // writes a sound file again
        dialogs = std::make_unique<ScriptedDialogs>();
        openWindow();
        // Start-up warnings come after the first paint, before anything queued later.
        bool painted = false;
        window->afterFirstPaint([&painted] { painted = true; });
        QTRY_VERIFY(painted);
        // The callback runs after the start-up warnings, so a count of zero at this point shows
        // that none were queued.
        QCOMPARE(dialogs->count(QStringLiteral("notice")), 0);
    }

    void settingsThatCannotBeWrittenAreReportedOnceAtExit()
    {
        const QString path = AppFolders::editorSettingsFile();
        const QString outside = dir.filePath(QStringLiteral("cudze.dat"));
        writeFile(QStringLiteral("cudze.dat"), "cudze");
        QFile::remove(path);
        // The settings path becomes a symbolic link to a file outside the settings folder.
        QVERIFY(QFile::link(outside, path));
        // The file is written at exit only when this copy changed a setting.
        action("MMNU_E_WordWrap")->trigger();
        closeWindow();
        // The write at close refuses the link and reports it once with an error caption. The
        // target keeps its old bytes.
        QCOMPARE(dialogs->count(QStringLiteral("notice")), 1);
        QCOMPARE(dialogs->asked.last().caption, QStringLiteral("Błąd!"));
        QVERIFY(dialogs->asked.last().text.contains(QStringLiteral("editsett.dat")));
        QFile target(outside);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("cudze"));
        // The link is removed and a window reopened so that cleanup() has one to close.
        QFile::remove(path);
        dialogs = std::make_unique<ScriptedDialogs>();
        openWindow();
    }

    void layoutIsKeptBetweenRuns()
    {
        // Empty store: maximized with the design restore bounds, default sizes.
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(window->libraryPages()->currentIndex(), 0);
        action("MMNU_V_HTMLToolbar")->trigger();
        window->libraryPages()->setCurrentIndex(2);
        closeWindow();

        SettingsStore store;
        // Each value is read back as stored text.
        QCOMPARE(store.readString(QStringLiteral("View/KT_Quillet_MF/State")), QStringLiteral("1"));
        QCOMPARE(store.readString(QStringLiteral("View/Active_tab")), QStringLiteral("2"));
        QCOMPARE(store.readString(QStringLiteral("View/Toolbars/HTMLToolbar/Visible")), QStringLiteral("0"));
        QCOMPARE(store.readString(QStringLiteral("View/Toolbars/HTMLToolbar/DockedTo")), QStringLiteral("ChwytakScript2"));
        // User_Library is only read, never saved by the window.
        QVERIFY(!store.contains(QStringLiteral("View/User_Library"))); // never written
        // The values written here test how out-of-range and odd values are read back.
        store.writeString(QStringLiteral("View/Active_tab"), QStringLiteral("7"));
        store.writeString(QStringLiteral("View/User_Library"), QStringLiteral("0"));
        // The size is written in hex: 0x12c is 300, which is the width checked below.
        store.writeString(QStringLiteral("View/Resource_size"), QStringLiteral("0x12c"));
        store.sync();

        openWindow();
        QVERIFY(window->commands().toolbar(QStringLiteral("HTMLToolbar"))->isHidden());
        QVERIFY(!action("MMNU_V_HTMLToolbar")->isChecked());
        QVERIFY(!action("POP_E_PasekHTML")->isChecked());
        // A tab index with no matching page falls back to page 0.
        QCOMPARE(window->libraryPages()->currentIndex(), 0); // 7 is no page
        // User_Library "0" hides the button panel.
        QVERIFY(window->buttonPanel()->isHidden());
        QTRY_COMPARE(window->resourceSplitter()->sizes().first(), 300); // once the window has its size
        // The toolbar is shown again, and the ini file removed, so later runs start from defaults.
        action("MMNU_V_HTMLToolbar")->trigger();
        closeWindow();
        QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Velmora Software/Notarion.ini")));
    }
};

// QTEST_MAIN creates the application and runs the private slots in the order they are declared,
// calling init() before each slot and cleanup() after it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
