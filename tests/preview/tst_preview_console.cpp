// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "workbench/CommandTable.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"
#include "app/StatusPanels.h"
#include "platform/AppFolders.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "platform/SettingsStore.h"
#include "preview/PreviewCommands.h"
#include "preview/PreviewConsole.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewWiring.h"
#include "support/FakeShellOpener.h"
#include "support/ScriptedDialogs.h"

using namespace Qt::StringLiterals;

// init opens a fresh main window for each test and cleanup closes it, so no state but the settings
// file carries from test to test.
class TestPreviewConsole : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<FakeShellOpener> shell;
    std::unique_ptr<MainWindow> window;

    // The helpers below look widgets up by object name in the current window, so they follow a
    // window reopened mid-test.
    PreviewCommands *preview() const { return PreviewCommandsOf(*window); }
    PreviewConsole *console() const { return preview()->console(); }
    QTreeWidget *list() const { return window->findChild<QTreeWidget *>(u"LST_Konsola"_s); }
    QWidget *previewPage() const { return window->findChild<QWidget *>(u"TAB_Preview"_s); }
    // Status panel 4 holds the hint the console writes.
    QString hint() const { return window->statusPanels()->panelText(4); }

    void openWindow()
    {
        // Opens the main window with the preview installed into it.
        TestWindow::open(window, [](MainWindow &w) { InstallPreview(w); });
    }
    void setPanes(const QString &head, const QString &body)
    {
        TestWindow::setPanes(*window, head, body);
    }
    // Previews the panes and waits for the page; false when the engine cannot run here.
    bool previewPanes()
    {
        QWebEngineView *view = preview()->pane()->view();
        // The spy is made before the trigger so that a fast load is not missed.
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        window->commands().action(u"Podgld1"_s)->trigger();
        // Waits up to 20 s; loadFinished's argument tells whether the load succeeded.
        return loaded.wait(20000) && loaded.last().value(0).toBool();
    }
    // A file beside the preview page.
    static void putBeside(const QString &name, const QByteArray &text)
    {
        // The name is appended directly, so the temp folder's path must end with a separator.
        QFile file(AppFolders::privateTempFolder() + name);
        // A failing QVERIFY returns only from this helper; the calling test goes on, but is
        // already marked failed.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), text.size());
    }
    // "level | message | place" of every row.
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list()->topLevelItem(i);
            // Columns 0, 1 and 2 are the level, the message and the place.
            out << item->text(0) + u" | "_s + item->text(1) + u" | "_s + item->text(2);
        }
        return out;
    }

private Q_SLOTS:
    void init()
    {
        // Removes the settings file under XDG_CONFIG_HOME so each test starts from the defaults.
        QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(u"Velmora Software/Notarion.ini"_s));
        {
            SettingsStore store; // the switch starts on, whatever an earlier test left
            store.writeFlag(u"View/Console"_s, true);
            // Syncs so the flag is on disk before the window reads it.
            store.sync();
        }
        dialogs = std::make_unique<ScriptedDialogs>();
        shell = std::make_unique<FakeShellOpener>();
        // Skips the whole test when the engine is missing, after the fakes exist.
        if (!PreviewPane::engineInstalled())
            QSKIP("the browser engine is not installed");
        openWindow();
        QVERIFY(preview()->previewAvailable());
    }
    void cleanup()
    {
        // Tears down in reverse order of creation: the window first, then the fakes.
        TestWindow::close(window);
        shell.reset();
        dialogs.reset();
    }

    // An uncaught error points at its pane line; double click or Enter selects that line.
    void errorLeadsToItsLine_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("double click") << false;
        QTest::newRow("Enter") << true;
    }
    void errorLeadsToItsLine()
    {
        QFETCH(bool, byKey);
        setPanes(u"<TITLE>t</TITLE>\r\n"_s, u"<P>pierwsza</P>\r\n<P>druga</P>\r\n<SCRIPT>nieznana();</SCRIPT>\r\n<P>czwarta</P>"_s);
        QVERIFY(previewPanes());
        // Waits until the page has reported, for at most 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 1, 10000);
        QCOMPARE(rows(), QStringList{u"błąd | Uncaught ReferenceError: nieznana is not defined | BODY, linia 3"_s});
        // An error shows the console panel by itself.
        QVERIFY(console()->isVisible());
        QCOMPARE(hint(), u"Podpowiedź: Błędy skryptu: 1"_s);

        QTreeWidgetItem *item = list()->topLevelItem(0);
        if (byKey) {
            list()->setFocus();
            list()->setCurrentItem(item);
            QTest::keyClick(list(), Qt::Key_Return);
        } else {
            // Waits until the row is inside the viewport, since a click outside it would hit
            // nothing.
            QTRY_VERIFY(list()->viewport()->rect().contains(list()->visualItemRect(item).center()));
            const QPoint at = list()->visualItemRect(item).center();
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at); // the press a double click follows
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
        }
        // Leaving the preview page is the sign that the row was followed.
        QTRY_VERIFY(window->mainBook()->currentWidget() != previewPage());
        EditorPane *body = window->panes().body();
        QTRY_VERIFY(body->hasFocus());
        QCOMPARE(body->selectedText(), u"<SCRIPT>nieznana();</SCRIPT>"_s);
        int line = -1, column = -1, toLine = -1, toColumn = -1;
        body->getSelection(&line, &column, &toLine, &toColumn);
        QCOMPARE(line, 2);
    }

    // Every error names its own pane and line, told apart by its column where the page joins the
    // head's last line and the body's first; code given as text names where it came from.
    void errorsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("expected");
        // %1 is the undefined name and %2 the expected place.
        const QString undefined = u"błąd | Uncaught ReferenceError: %1 is not defined | %2"_s;
        QTest::newRow("one-line head and body")
            << u"<SCRIPT>var a = 1;</SCRIPT>"_s << u"<SCRIPT>wBody();</SCRIPT>"_s
            << QStringList{undefined.arg(u"wBody"_s, u"BODY, linia 1"_s)};
        // The head ends on a line that the page shares with the body; the error must still name
        // the head.
        QTest::newRow("head's last line, shared")
            << u"<SCRIPT>\r\nwHead();</SCRIPT>"_s << u"<P>x</P>"_s
            << QStringList{undefined.arg(u"wHead"_s, u"HEAD, linia 2"_s)};
        QTest::newRow("body's last line")
            << QString() << u"<P>1</P>\r\n<P>2</P>\r\n<SCRIPT>wLast();</SCRIPT>"_s
            << QStringList{undefined.arg(u"wLast"_s, u"BODY, linia 3"_s)};
        // Code handed to setTimeout as a string is placed at the line of the setTimeout call.
        QTest::newRow("setTimeout given a string")
            << u"<SCRIPT>\r\nsetTimeout(\"wTimer()\", 1);\r\n</SCRIPT>"_s << u"<P>x</P>"_s
            << QStringList{undefined.arg(u"wTimer"_s, u"kod z setTimeout (HEAD, linia 2)"_s)};
        QTest::newRow("eval, at the line of its call")
            << QString() << u"<P>x</P>\r\n<SCRIPT>\r\neval(\"var q;\\nwEval()\");</SCRIPT>"_s
            << QStringList{undefined.arg(u"wEval"_s, u"kod z eval lub new Function (BODY, linia 3)"_s)};
        QTest::newRow("missing SRC, and an external file's error")
            << u"<SCRIPT SRC=\"brak.js\"></SCRIPT>"_s << u"<SCRIPT SRC=\"ext.js\"></SCRIPT>"_s
            << QStringList{u"ostrzeżenie | Nie można wczytać skryptu brak.js | brak.js"_s,
                           undefined.arg(u"wExt"_s, u"ext.js, linia 3"_s)};
    }
    void errorsAtTheirPlaces()
    {
        QFETCH(QString, head);
        QFETCH(QString, body);
        QFETCH(QStringList, expected);
        putBeside(u"ext.js"_s, "var a = 1;\n\nwExt();\n");
        // brak.js must be missing for its load to fail, whatever an earlier test left.
        QFile::remove(AppFolders::privateTempFolder() + u"brak.js"_s);
        setPanes(head, body);
        QVERIFY(previewPanes());
        QTRY_COMPARE_WITH_TIMEOUT(rows().size(), expected.size(), 10000);
        QCOMPARE(rows(), expected);
    }

    // A place outside the panes says so in the status bar and leaves the page where it is.
    void placesOutsideThePanes()
    {
        putBeside(u"ext.js"_s, "wExt();\n");
        // The script clicks a javascript: link, so wLink runs as code given as text, with no place
        // of origin.
        setPanes(u"<SCRIPT SRC=\"ext.js\"></SCRIPT>"_s, u"<A ID=\"a\" HREF=\"javascript:wLink()\">x</A>"
                                                     u"<SCRIPT>document.getElementById('a').click();</SCRIPT>"_s);
        QVERIFY(previewPanes());
        QTRY_COMPARE_WITH_TIMEOUT(rows().size(), 2, 10000);
        QCOMPARE(rows()[0], u"błąd | Uncaught ReferenceError: wExt is not defined | ext.js, linia 1"_s);
        QCOMPARE(rows()[1], u"błąd | Uncaught ReferenceError: wLink is not defined | kod podany jako tekst"_s);
        const QStringList hints = {u"Podpowiedź: To miejsce jest w pliku ext.js, który nie jest otwarty w edytorze."_s,
                                   u"Podpowiedź: Przeglądarka nie podała, skąd wywołano ten kod."_s};
        for (int row = 0; row < 2; ++row) {
            list()->setFocus();
            list()->setCurrentItem(list()->topLevelItem(row));
            // Enter on a row outside the panes must set the hint and leave the preview page
            // showing.
            QTest::keyClick(list(), Qt::Key_Return);
            QCOMPARE(hint(), hints[row]);
            QCOMPARE(window->mainBook()->currentWidget(), previewPage());
        }
    }

    // A window the page opens reports into the same console, its entries marked as its own; what
    // the page writes into it has the page's address but none of the panes' lines.
    void popupReportsHere_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("hintAfter");
        QTest::newRow("a file of its own")
            << u"<SCRIPT>function otworz() { window.open('okno.html', 'okno', 'width=300,height=200'); }</SCRIPT>"_s
            << QStringList{u"informacja | z okna | okno podręczne: okno.html, linia 3"_s,
                           u"błąd | Uncaught ReferenceError: wPopup is not defined | okno podręczne: okno.html, linia 3"_s}
            << u"Podpowiedź: To miejsce jest w pliku okno.html, który nie jest otwarty w edytorze."_s;
        // A pop-up written with document.write has the page's address, so its row gives only the
        // line, not a file.
        QTest::newRow("written by the page")
            << u"<SCRIPT>\r\nfunction otworz() {\r\n  var w = window.open('', 'p', 'width=300,height=200');\r\n"
               u"  w.document.write('<P>x</P><SCRIPT>wWritten();</' + 'SCRIPT>');\r\n  w.document.close();\r\n}\r\n</SCRIPT>"_s
            << QStringList{u"błąd | Uncaught ReferenceError: wWritten is not defined | okno podręczne: linia 1"_s}
            << u"Podpowiedź: To miejsce jest w oknie podręcznym, które otworzyła strona."_s;
    }
    void popupReportsHere()
    {
        QFETCH(QString, head);
        QFETCH(QStringList, expected);
        QFETCH(QString, hintAfter);
        putBeside(u"okno.html"_s, "<HTML><BODY>\n<P>okno</P>\n<SCRIPT>console.log('z okna'); wPopup();</SCRIPT></BODY></HTML>\n");
        // The DIV covers the whole view, so a click at (40, 40) runs otworz.
        setPanes(head, u"<DIV STYLE=\"position:fixed;left:0;top:0;width:100%;height:100%\" onclick=\"otworz()\">kliknij</DIV>"_s);
        QVERIFY(previewPanes());
        QWebEngineView *view = preview()->pane()->view();
        // Mouse events go to the view's focus proxy when it has one, and to the view otherwise.
        QWidget *target = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_COMPARE_WITH_TIMEOUT(rows().size(), expected.size(), 10000);
        QCOMPARE(rows(), expected);
        QVERIFY(console()->entries().last().fromPopup);
        list()->setFocus();
        list()->setCurrentItem(list()->topLevelItem(expected.size() - 1));
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(hint(), hintAfter);
        // Closes the pop-ups this test opened so none outlive it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"PreviewPopup"_s)
                w->close();
    }

    // A window the page opens comes up wholly on the screen, title bar and borders included,
    // wherever and however large the page asks for it; one asked for on the screen stands where
    // it was asked for.
    void popupOnScreen_data()
    {
        QTest::addColumn<QString>("features");
        // Empty means only containment on the screen is checked.
        QTest::addColumn<QRect>("exactly"); // empty: anywhere on the screen
        // False where the asked-for size cannot fit the screen.
        QTest::addColumn<bool>("keepsSize");
        QTest::newRow("above and left of the screen") << u"width=300,height=200,top=-500,left=-500"_s << QRect() << true;
        QTest::newRow("far below and right") << u"width=300,height=200,top=100000,left=100000"_s << QRect() << true;
        QTest::newRow("on the screen") << u"width=300,height=200,top=50,left=40"_s << QRect(40, 50, 300, 200) << true;
        QTest::newRow("larger than the screen") << u"width=6000,height=5000,top=10,left=10"_s << QRect() << false;
    }
    void popupOnScreen()
    {
        QFETCH(QString, features);
        QFETCH(QRect, exactly);
        QFETCH(bool, keepsSize);
        putBeside(u"maly.html"_s, "<P>maly</P>\n");
        // The features string becomes window.open's third argument.
        setPanes(u"<SCRIPT>function otworz() { window.open('maly.html', 'n', '%1'); }</SCRIPT>"_s.arg(features),
                 u"<DIV STYLE=\"position:fixed;left:0;top:0;width:100%;height:100%\" onclick=\"otworz()\">kliknij</DIV>"_s);
        QVERIFY(previewPanes());
        QWebEngineView *view = preview()->pane()->view();
        QTest::mouseClick(view->focusProxy() ? view->focusProxy() : view, Qt::LeftButton, {}, QPoint(40, 40));
        QWidget *popup = nullptr;
        // The condition assigns `popup` and then checks that it is visible, polling for up to 10
        // s.
        QTRY_VERIFY_WITH_TIMEOUT((popup = window->findChild<QWidget *>(u"PreviewPopup"_s)) && popup->isVisible(), 10000);
        // The available geometry excludes the desktop's panels; the frame geometry includes the
        // title bar and borders.
        const QRect screen = popup->screen()->availableGeometry();
        QVERIFY2(screen.contains(popup->frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(popup->frameGeometry().x()).arg(popup->frameGeometry().y())
                                .arg(popup->frameGeometry().width()).arg(popup->frameGeometry().height())));
        if (keepsSize)
            QCOMPARE(popup->size(), QSize(300, 200));
        if (!exactly.isEmpty())
            QCOMPARE(popup->geometry(), exactly);
        popup->close();
    }

    // The page's own menu: "Pokaż źródło" shows the page in a window of the program, "Zapisz
    // stronę" writes it where the user says.
    void pageSourceAndSave()
    {
        setPanes(u"<TITLE>t</TITLE>"_s, u"<P>Zażółć</P>"_s);
        QVERIFY(previewPanes());
        QWebEnginePage *page = preview()->pane()->view()->page();
        QCOMPARE(page->action(QWebEnginePage::ViewSource)->text(), u"Pokaż źródło"_s);
        QCOMPARE(page->action(QWebEnginePage::SavePage)->text(), u"Zapisz stronę"_s);
        // The text expected in both the source window and the saved file: the panes wrapped in
        // HTML, HEAD and BODY.
        const QString text = u"<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><P>Zażółć</P></BODY></HTML>"_s;

        page->action(QWebEnginePage::ViewSource)->trigger();
        auto *source = window->findChild<QPlainTextEdit *>(u"EDT_PageSource"_s);
        QVERIFY(source);
        QTRY_VERIFY(source->window()->isVisible());
        QCOMPARE(source->toPlainText(), text);
        source->window()->close();

        QTemporaryDir dir;
        const QString path = dir.filePath(u"zapisana.html"_s);
        // Queues the path the fake save dialog will answer with.
        dialogs->fileAnswers.enqueue(path);
        page->action(QWebEnginePage::SavePage)->trigger();
        QCOMPARE(dialogs->count(u"save"_s), 1);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Any U+FEFF is removed before comparing, so a byte-order mark at the start of the file
        // does not matter.
        QCOMPARE(QString::fromUtf8(saved.readAll()).remove(QChar(0xFEFF)), text);
    }

    // console.log in the head is information; warnings and errors keep their levels, newest last.
    void messagesOfTheHead()
    {
        setPanes(u"<SCRIPT>\r\nconsole.log('start');\r\nconsole.warn('uwaga');\r\nconsole.error('źle');\r\n</SCRIPT>\r\n"_s,
                 u"<P>x</P>"_s);
        QVERIFY(previewPanes());
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 3, 10000);
        QCOMPARE(rows(), (QStringList{u"informacja | start | HEAD, linia 2"_s, u"ostrzeżenie | uwaga | HEAD, linia 3"_s,
                                      u"błąd | źle | HEAD, linia 4"_s}));
        // Only the console.error counts toward the hint's error count.
        QCOMPARE(hint(), u"Podpowiedź: Błędy skryptu: 1"_s);
    }

    // Nothing reported: no panel, and the hint forgets the last script's errors.
    void cleanScriptShowsNoPanel()
    {
        setPanes(QString(), u"<SCRIPT>x();</SCRIPT>\r\n<SCRIPT>y();</SCRIPT>"_s);
        QVERIFY(previewPanes());
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 2, 10000);
        // Two errors are reported.
        QCOMPARE(hint(), u"Podpowiedź: Błędy skryptu: 2"_s);

        setPanes(u"<SCRIPT>var a = 1;</SCRIPT>"_s, u"<P>czysto</P>"_s);
        QVERIFY(previewPanes());
        // The check starts on the page's load, before the test hears of it; its end is the signal
        // that everything the page had to say has been said.
        QTRY_VERIFY_WITH_TIMEOUT(!console()->checking(), 10000);
        // The clean page leaves the list empty, the panel hidden and the hint with nothing after
        // its label.
        QCOMPARE(list()->topLevelItemCount(), 0);
        QVERIFY(!console()->isVisible());
        QCOMPARE(hint(), u"Podpowiedź: "_s);
    }

    // Switched off, the panel stays hidden whatever comes; the choice survives the window.
    void switchIsRemembered()
    {
        // The console switch starts checked because init wrote the flag on.
        auto *toggle = window->findChild<QToolButton *>(u"BTN_IE_Konsola"_s);
        QVERIFY(toggle && toggle->isChecked());
        toggle->click();
        QVERIFY(!toggle->isChecked());
        setPanes(QString(), u"<SCRIPT>nieznana();</SCRIPT>"_s);
        QVERIFY(previewPanes());
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 1, 10000);
        // The error is listed, but with the switch off the panel stays hidden.
        QVERIFY(!console()->isVisible());
        // Turning the switch on shows the panel for the entries already there.
        toggle->click();
        QVERIFY(console()->isVisible());
        // Turned off again, so the stored choice is off when the window closes.
        toggle->click();

        // Closes and reopens the window inside the test; the framework's cleanup afterwards closes
        // the new one.
        cleanup();
        openWindow();
        QVERIFY(preview()->previewAvailable());
        QVERIFY(!window->findChild<QToolButton *>(u"BTN_IE_Konsola"_s)->isChecked());
        QVERIFY(!console()->switchedOn());
    }

    // The check from the menu and from the bar lists the panes' dropped features with their lines.
    void compatibilityCheck()
    {
        setPanes(u"<SCRIPT>\r\nvar ns = document.layers;\r\n</SCRIPT>\r\n"_s,
                 u"<!-- document.all -->\r\n<BLINK>x</BLINK>"_s);
        // The command switches to the preview page and fills the console.
        window->commands().action(u"MMNU_V_Zgodnosc"_s)->trigger();
        QCOMPARE(window->mainBook()->currentWidget(), previewPage());
        QVERIFY(console()->isVisible());
        const QStringList found = rows();
        QCOMPARE(found.size(), 2);
        QVERIFY(found[0].startsWith(u"ostrzeżenie | document.layers"_s));
        QVERIFY(found[0].endsWith(u" | HEAD, linia 2"_s));
        QVERIFY(found[1].startsWith(u"ostrzeżenie | Znacznik <BLINK>"_s));
        QVERIFY(found[1].endsWith(u" | BODY, linia 2"_s));

        // The same warnings come before the page runs; a clean script gets a note from the check.
        window->showEditorPage();
        // The check is of the panes' text, so it runs without a new preview.
        setPanes(QString(), u"<P>x</P>"_s);
        auto *button = window->findChild<QToolButton *>(u"BTN_IE_Zgodnosc"_s);
        QVERIFY(button);
        button->click();
        // A clean script gives exactly one information row from the check.
        QCOMPARE(rows().size(), 1);
        QVERIFY(rows()[0].startsWith(u"informacja | Sprawdzanie zgodności"_s));
    }

    // F11 checks the script once the page has loaded: the check's warnings still head the list,
    // before the page's own messages that came first, and a reload keeps them.
    void checkOfThePreviewComesFirst()
    {
        QString body = u"<SCRIPT>nieznana();</SCRIPT>\r\n"_s;
        // 20000 paragraphs make the page large, so that its own error can be reported before the
        // check's warnings.
        for (int i = 0; i < 20000; ++i)
            body += u"<P>Akapit %1, zwykły tekst.</P>\r\n"_s.arg(i);
        setPanes(u"<SCRIPT>\r\nvar ns = document.layers;\r\n</SCRIPT>\r\n"_s, body);
        QVERIFY(previewPanes());
        QTRY_VERIFY_WITH_TIMEOUT(!console()->checking(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 2, 10000);
        // A failing QCOMPARE returns only from this lambda, hence the currentTestFailed check
        // after each call.
        const auto expectRows = [this] {
            const QStringList found = rows();
            QCOMPARE(found.size(), 2);
            QVERIFY(found[0].startsWith(u"ostrzeżenie | document.layers"_s));
            QVERIFY(found[0].endsWith(u" | HEAD, linia 2"_s));
            QCOMPARE(found[1], u"błąd | Uncaught ReferenceError: nieznana is not defined | BODY, linia 1"_s);
            QCOMPARE(console()->errorCount(), 1);
        };
        expectRows();
        if (QTest::currentTestFailed())
            return;

        QWebEngineView *view = preview()->pane()->view();
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        // A reload must show the same two rows in the same order.
        window->findChild<QToolButton *>(u"BTN_IE_Refresh"_s)->click();
        QVERIFY(loaded.wait(20000));
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 2, 10000);
        expectRows();
    }

    // A preview started while the check of the last one is still running lists only its own
    // findings: the second F11 comes as soon as the first page has loaded and its check started.
    void newerPreviewDropsTheOlderCheck()
    {
        QString body;
        for (int i = 0; i < 20000; ++i)
            body += u"<P onClick=\"if (document.all) x = %1;\">Akapit %1</P>\r\n"_s.arg(i);
        setPanes(QString(), body);
        QWebEnginePage *page = preview()->pane()->view()->page();
        // Only the first loadFinished starts the second preview.
        bool again = true;
        // Connected after the console: runs once the console has started the first check.
        connect(page, &QWebEnginePage::loadFinished, this, [&] {
            // std::exchange returns true once and sets the flag to false for later loads.
            if (!std::exchange(again, false))
                return;
            setPanes(QString(), u"<P>czysto</P>"_s);
            // The second preview is of a clean page, so any rows at the end would be left over
            // from the first check.
            window->commands().action(u"Podgld1"_s)->trigger();
        });
        QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
        window->commands().action(u"Podgld1"_s)->trigger();
        QVERIFY(loaded.wait(20000) && loaded.last().value(0).toBool());
        // Both loads, the first page and the clean one, must finish.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!console()->checking(), 10000);
        QCOMPARE(rows(), QStringList());
        QVERIFY(!console()->isVisible());
        // Disconnects the lambda, which holds locals by reference, before they go out of scope.
        disconnect(page, nullptr, this, nullptr);
    }

    // Without the "Podgląd" page the check's findings come in a message.
    void checkWithoutBrowserPane()
    {
        cleanup();
        dialogs = std::make_unique<ScriptedDialogs>();
        const QByteArray saved = qgetenv("QTWEBENGINEPROCESS_PATH");
        // A process path that does not exist keeps the engine from starting in the window opened
        // next.
        qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
        openWindow();
        // Restores the variable, or unsets it if it was unset, once the window is open.
        saved.isNull() ? qunsetenv("QTWEBENGINEPROCESS_PATH") : qputenv("QTWEBENGINEPROCESS_PATH", saved);
        QVERIFY(!preview()->previewAvailable());
        setPanes(QString(), u"<P>a</P>\r\n<SCRIPT>if (document.all) x = 1;</SCRIPT>"_s);
        window->commands().action(u"MMNU_V_Zgodnosc"_s)->trigger();
        // Without the preview, the findings come in one information dialog starting with the place
        // and the feature.
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].icon, DialogService::Icon::Information);
        QVERIFY(dialogs->asked[0].text.startsWith(u"BODY, linia 2: document.all"_s));
    }

    // A library script's messages are listed too, but point at no pane.
    void libraryScriptPreview()
    {
        // The panes hold other text, so a row can only come from the fragments previewed next.
        setPanes(u"x"_s, u"y"_s);
        QWebEngineView *view = preview()->pane()->view();
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        // Previews fragments that are not the panes' text.
        PreviewFragments(*window, ScriptFragments{QString(), u"<P>a</P>\r\n<SCRIPT>biblioteka();</SCRIPT>"_s});
        QVERIFY(loaded.wait(20000) && loaded.last().value(0).toBool());
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 1, 10000);
        // The row still gives a body line, counted within the previewed fragments.
        QVERIFY(rows()[0].endsWith(u" | BODY, linia 2"_s));
        QTreeWidgetItem *item = list()->topLevelItem(0);
        QTRY_VERIFY(list()->viewport()->rect().contains(list()->visualItemRect(item).center()));
        const QPoint at = list()->visualItemRect(item).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
        // Nothing changes to poll for, so a short wait gives a wrongly handled double click time
        // to act.
        QTest::qWait(100);
        QCOMPARE(window->mainBook()->currentWidget(), previewPage());
    }
};

int main(int argc, char *argv[])
{
    // The engine runs without its sandbox and without the GPU, which test machines may lack.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    // Qt WebEngine needs this attribute set before the QApplication is created.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPreviewConsole test;
    // QApplication is used rather than QTEST_MAIN's default, so the environment and attribute
    // above are set first.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_console.moc"
