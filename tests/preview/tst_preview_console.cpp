#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "workbench/CommandTable.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"
#include "app/StatusPanels.h"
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

class TestPreviewConsole : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<FakeShellOpener> shell;
    std::unique_ptr<MainWindow> window;

    PreviewCommands *preview() const { return PreviewCommandsOf(*window); }
    PreviewConsole *console() const { return preview()->console(); }
    QTreeWidget *list() const { return window->findChild<QTreeWidget *>(u"LST_Konsola"_s); }
    QWidget *previewPage() const { return window->findChild<QWidget *>(u"TAB_Preview"_s); }
    QString hint() const { return window->statusPanels()->panelText(4); }

    void openWindow()
    {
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
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        window->commands().action(u"Podgld1"_s)->trigger();
        return loaded.wait(20000) && loaded.last().value(0).toBool();
    }
    // "level | message | place" of every row.
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list()->topLevelItem(i);
            out << item->text(0) + u" | "_s + item->text(1) + u" | "_s + item->text(2);
        }
        return out;
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(u"Velmora Software/Notarion.ini"_s));
        {
            SettingsStore store; // the switch starts on, whatever an earlier test left
            store.writeFlag(u"View/Console"_s, true);
            store.sync();
        }
        dialogs = std::make_unique<ScriptedDialogs>();
        shell = std::make_unique<FakeShellOpener>();
        openWindow();
        if (!preview()->previewAvailable())
            QSKIP("the browser engine is not installed");
    }
    void cleanup()
    {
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
        if (!previewPanes())
            QSKIP("the browser engine does not run in this environment");
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 1, 10000);
        QCOMPARE(rows(), QStringList{u"błąd | Uncaught ReferenceError: nieznana is not defined | BODY, linia 3"_s});
        QVERIFY(console()->isVisible());
        QCOMPARE(hint(), u"Podpowiedź: Błędy skryptu: 1"_s);

        QTreeWidgetItem *item = list()->topLevelItem(0);
        if (byKey) {
            list()->setFocus();
            list()->setCurrentItem(item);
            QTest::keyClick(list(), Qt::Key_Return);
        } else {
            QTRY_VERIFY(list()->viewport()->rect().contains(list()->visualItemRect(item).center()));
            const QPoint at = list()->visualItemRect(item).center();
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at); // the press a double click follows
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
        }
        QTRY_VERIFY(window->mainBook()->currentWidget() != previewPage());
        EditorPane *body = window->panes().body();
        QTRY_VERIFY(body->hasFocus());
        QCOMPARE(body->selectedText(), u"<SCRIPT>nieznana();</SCRIPT>"_s);
        int line = -1, column = -1, toLine = -1, toColumn = -1;
        body->getSelection(&line, &column, &toLine, &toColumn);
        QCOMPARE(line, 2);
    }

    // console.log in the head is information; warnings and errors keep their levels, newest last.
    void messagesOfTheHead()
    {
        setPanes(u"<SCRIPT>\r\nconsole.log('start');\r\nconsole.warn('uwaga');\r\nconsole.error('źle');\r\n</SCRIPT>\r\n"_s,
                 u"<P>x</P>"_s);
        if (!previewPanes())
            QSKIP("the browser engine does not run in this environment");
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 3, 10000);
        QCOMPARE(rows(), (QStringList{u"informacja | start | HEAD, linia 2"_s, u"ostrzeżenie | uwaga | HEAD, linia 3"_s,
                                      u"błąd | źle | HEAD, linia 4"_s}));
        QCOMPARE(hint(), u"Podpowiedź: Błędy skryptu: 1"_s);
    }

    // Nothing reported: no panel, and the hint forgets the last script's errors.
    void cleanScriptShowsNoPanel()
    {
        setPanes(QString(), u"<SCRIPT>x();</SCRIPT>\r\n<SCRIPT>y();</SCRIPT>"_s);
        if (!previewPanes())
            QSKIP("the browser engine does not run in this environment");
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 2, 10000);
        QCOMPARE(hint(), u"Podpowiedź: Błędy skryptu: 2"_s);

        setPanes(u"<SCRIPT>var a = 1;</SCRIPT>"_s, u"<P>czysto</P>"_s);
        QVERIFY(previewPanes());
        QTest::qWait(300);
        QCOMPARE(list()->topLevelItemCount(), 0);
        QVERIFY(!console()->isVisible());
        QCOMPARE(hint(), u"Podpowiedź: "_s);
    }

    // Switched off, the panel stays hidden whatever comes; the choice survives the window.
    void switchIsRemembered()
    {
        auto *toggle = window->findChild<QToolButton *>(u"BTN_IE_Konsola"_s);
        QVERIFY(toggle && toggle->isChecked());
        toggle->click();
        QVERIFY(!toggle->isChecked());
        setPanes(QString(), u"<SCRIPT>nieznana();</SCRIPT>"_s);
        if (!previewPanes())
            QSKIP("the browser engine does not run in this environment");
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 1, 10000);
        QVERIFY(!console()->isVisible());
        toggle->click();
        QVERIFY(console()->isVisible());
        toggle->click();

        cleanup();
        openWindow();
        QVERIFY(!window->findChild<QToolButton *>(u"BTN_IE_Konsola"_s)->isChecked());
        QVERIFY(!console()->switchedOn());
    }

    // The check from the menu and from the bar lists the panes' dropped features with their lines.
    void compatibilityCheck()
    {
        setPanes(u"<SCRIPT>\r\nvar ns = document.layers;\r\n</SCRIPT>\r\n"_s,
                 u"<!-- document.all -->\r\n<BLINK>x</BLINK>"_s);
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
        setPanes(QString(), u"<P>x</P>"_s);
        auto *button = window->findChild<QToolButton *>(u"BTN_IE_Zgodnosc"_s);
        QVERIFY(button);
        button->click();
        QCOMPARE(rows().size(), 1);
        QVERIFY(rows()[0].startsWith(u"informacja | Sprawdzanie zgodności"_s));
    }

    // F11 checks the script once the page has loaded: the check's warnings still head the list,
    // before the page's own messages that came first, and a reload keeps them.
    void checkOfThePreviewComesFirst()
    {
        QString body = u"<SCRIPT>nieznana();</SCRIPT>\r\n"_s;
        for (int i = 0; i < 20000; ++i)
            body += u"<P>Akapit %1, zwykły tekst.</P>\r\n"_s.arg(i);
        setPanes(u"<SCRIPT>\r\nvar ns = document.layers;\r\n</SCRIPT>\r\n"_s, body);
        if (!previewPanes())
            QSKIP("the browser engine does not run in this environment");
        QTRY_VERIFY_WITH_TIMEOUT(!console()->checking(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 2, 10000);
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
        bool again = true;
        // Connected after the console: runs once the console has started the first check.
        connect(page, &QWebEnginePage::loadFinished, this, [&] {
            if (!std::exchange(again, false))
                return;
            setPanes(QString(), u"<P>czysto</P>"_s);
            window->commands().action(u"Podgld1"_s)->trigger();
        });
        QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
        window->commands().action(u"Podgld1"_s)->trigger();
        if (!loaded.wait(20000) || !loaded.last().value(0).toBool())
            QSKIP("the browser engine does not run in this environment");
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!console()->checking(), 10000);
        QTest::qWait(500);
        QCOMPARE(rows(), QStringList());
        QVERIFY(!console()->isVisible());
        disconnect(page, nullptr, this, nullptr);
    }

    // Without the "Podgląd" page the check's findings come in a message.
    void checkWithoutBrowserPane()
    {
        cleanup();
        dialogs = std::make_unique<ScriptedDialogs>();
        const QByteArray saved = qgetenv("QTWEBENGINEPROCESS_PATH");
        qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
        openWindow();
        saved.isNull() ? qunsetenv("QTWEBENGINEPROCESS_PATH") : qputenv("QTWEBENGINEPROCESS_PATH", saved);
        QVERIFY(!preview()->previewAvailable());
        setPanes(QString(), u"<P>a</P>\r\n<SCRIPT>if (document.all) x = 1;</SCRIPT>"_s);
        window->commands().action(u"MMNU_V_Zgodnosc"_s)->trigger();
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].icon, DialogService::Icon::Information);
        QVERIFY(dialogs->asked[0].text.startsWith(u"BODY, linia 2: document.all"_s));
    }

    // A library script's messages are listed too, but point at no pane.
    void libraryScriptPreview()
    {
        setPanes(u"x"_s, u"y"_s);
        QWebEngineView *view = preview()->pane()->view();
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        PreviewFragments(*window, ScriptFragments{QString(), u"<P>a</P>\r\n<SCRIPT>biblioteka();</SCRIPT>"_s});
        if (!loaded.wait(20000) || !loaded.last().value(0).toBool())
            QSKIP("the browser engine does not run in this environment");
        QTRY_COMPARE_WITH_TIMEOUT(list()->topLevelItemCount(), 1, 10000);
        QVERIFY(rows()[0].endsWith(u" | BODY, linia 2"_s));
        QTreeWidgetItem *item = list()->topLevelItem(0);
        QTRY_VERIFY(list()->viewport()->rect().contains(list()->visualItemRect(item).center()));
        const QPoint at = list()->visualItemRect(item).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::qWait(100);
        QCOMPARE(window->mainBook()->currentWidget(), previewPage());
    }
};

int main(int argc, char *argv[])
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPreviewConsole test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_console.moc"
