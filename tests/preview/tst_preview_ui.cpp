// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <csignal>

#include "FakeBrowserRemote.h"
#include "workbench/CommandTable.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "platform/AppFolders.h"
#include "platform/SettingsStore.h"
#include "platform/TextCodec.h"
#include "preview/PageAddress.h"
#include "preview/SandboxedPage.h"
#include "workbench/LibraryPages.h"
#include "library/user/UserLibraryPanel.h"
#include "preview/HandOffCommands.h"
#include "preview/LocalSocketSibling.h"
#include "preview/PreviewCommands.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewWiring.h"
#include "preview/ScriptSources.h"
#include "support/FakeWorkbench.h"
#include "support/FakeShellOpener.h"
#include "support/PreviewWindow.h"
#include "support/ScriptedDialogs.h"
#include "wizards/WindowOpenCall.h"

using Icon = DialogService::Icon;
using Answer = DialogService::Answer;

namespace {

// Gives the whole file, or an empty array when it cannot be opened. A missing file therefore never
// equals pageBytes(), which always has at least its prefix and tags, so a preview that wrote
// nothing fails those comparisons.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every preview of panes or library writes its page to this one path. init removes the file so
// each test starts without it.
QString previewFile()
{
    return AppFolders::privateTempFolder() + QStringLiteral("prev.html");
}

// Builds the exact bytes a written preview must hold: a fixed three-byte prefix, then the head and
// body inside upper-case tags, encoded as UTF-8. For example head "h" and body "b" give the prefix
// followed by "<HTML><HEAD>h</HEAD><BODY>b</BODY></HTML>".
QByteArray pageBytes(const QString &head, const QString &body)
{
    return "\xEF\xBB\xBF"
           + (QStringLiteral("<HTML><HEAD>") + head + QStringLiteral("</HEAD><BODY>") + body
              + QStringLiteral("</BODY></HTML>"))
                 .toUtf8();
}

// The menus that menusEnabled() checks. Showing the preview page turns them off and going back to
// the editor turns them on again.
const QStringList EditingMenus{QStringLiteral("MMNU_Edit"), QStringLiteral("MMNU_Find"), QStringLiteral("MMNU_Tools"),
                               QStringLiteral("MMNU_HTML")};

// Messages a sibling stand-in recorded: "message <pid> <number> <second> <path>".
class SiblingLog
{
public:
    explicit SiblingLog(const QString &path)
        : m_path(path)
    {
        qputenv("FAKE_SIBLING_LOG", QFile::encodeName(path));
    }
    ~SiblingLog() { qunsetenv("FAKE_SIBLING_LOG"); }
    // Rereads the whole file on each call and keeps the lines that begin with the kind and a
    // space, without that prefix. For example "listening 4242" read with kind "listening" gives
    // "4242". A missing file gives an empty list, because the single empty element never matches.
    QList<QByteArray> lines(const QByteArray &kind) const
    {
        QList<QByteArray> result;
        for (const QByteArray &line : readAll(m_path).split('\n'))
            if (line.startsWith(kind + ' '))
                result.append(line.mid(kind.size() + 1));
        return result;
    }

private:
    QString m_path;
};

// Sibling windows for tests: records what each was sent.
class FakeSiblings final : public SiblingTransport
{
public:
    // Returned unchanged by windows(). librarySourceByFocus lists "a" then "b" and expects the
    // message to go to "b".
    QStringList running;
    // Each send is appended in call order, so tests can check both the count and the receiving
    // window.
    QList<std::pair<QString, SiblingLink::Message>> sent;

    QStringList windows() override { return running; }
    // Always reports success, so a test using this fake sees only the path where sending worked.
    bool send(const QString &window, const SiblingLink::Message &message) override
    {
        sent.append({window, message});
        return true;
    }
};

} // namespace

// Tests of the preview page, the external browsers and the hand-off to the sibling program.
// window, preview(), previewPage(), setPanes, openWindow, closeWindow, shell and dialogs are not
// declared here and come from the PreviewWindow base. init gives each test a fresh window with no
// program paths and no preview file.
class TestPreviewUi : public QObject, public PreviewWindow
{
    Q_OBJECT

    QTemporaryDir dir;

    // Looks up a command of the window's command table by its object name, given as a Latin-1
    // literal.
    QAction *action(const char *name) const { return window->commands().action(QString::fromLatin1(name)); }
    // True when the main book's current page is the preview page.
    bool previewInFront() const { return window->mainBook()->currentWidget() == previewPage(); }
    // True only when every menu in EditingMenus has its menu action enabled. So !menusEnabled()
    // means at least one is off, not that all four are.
    bool menusEnabled() const
    {
        bool all = true;
        for (const QString &name : EditingMenus)
            all = all && window->commands().menu(name)->menuAction()->isEnabled();
        return all;
    }

    // Writes the three program paths through a fresh store and syncs it. init passes three empty
    // strings. browserItems closes the window before calling this and reopens it after, so the
    // checked items belong to a window opened with these paths.
    static void setAppPaths(const QString &ie, const QString &nn, const QString &sibling)
    {
        SettingsStore store;
        store.setAppPath(QStringLiteral("IEXPLORE.EXE"), ie);
        store.setAppPath(QStringLiteral("Netscape.exe"), nn);
        store.setAppPath(QStringLiteral("MODRZYK.EXE"), sibling);
        store.sync();
    }

    // Adds 35 top-level items to the built-in script tree. A selected value of -1 leaves no item
    // current. refusal expects item 14 alone to make even a harmless body refused.
    void fillBuiltInTree(int selected)
    {
        auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("TRE_Skrypty"));
        for (int i = 0; i < 35; ++i)
            tree->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Skrypt %1").arg(i)}));
        if (selected >= 0)
            tree->setCurrentItem(tree->topLevelItem(selected));
    }
    // A user's click on the page, which lets it open a window.
    void clickPage()
    {
        // The focus proxy is the widget that receives the view's input. A QVERIFY failure here
        // marks the test failed but returns only from this helper.
        QWidget *surface = preview()->pane()->view()->focusProxy();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
    }
    // Reads the text the page renders, not its markup. runScript comes from the base.
    static QString bodyText(QWebEngineView *view)
    {
        return runScript(view, QStringLiteral("document.body.innerText")).toString();
    }

private Q_SLOTS:
    void init()
    {
        // Sockets left by stand-ins killed earlier: a reused process number must not revive one.
        const QDir run(AppFolders::privateTempFolder());
        // Sockets are listed only with QDir::System, so Files alone would miss them.
        for (const QString &name : run.entryList({QStringLiteral("TMainFormx-*")}, QDir::System | QDir::Files))
            QFile::remove(run.filePath(name));
        // Clears all three program paths so a test sees only the browsers and sibling it names
        // itself.
        setAppPaths({}, {}, {});
        // A file left by an earlier test would hide a preview that wrote nothing.
        QFile::remove(previewFile());
        // Each test gets a new window. A test that needs other settings or environment closes it
        // or opens another.
        openWindow();
    }
    // Closes whatever window the test left open, including one the test reopened itself.
    void cleanup()
    {
        closeWindow();
    }

    // The preview commands need no more of the window than its workbench: without the page the
    // panes go to the default browser; with it they are shown there, or refused back to the editor.
    void panesPreviewOnAWorkbench_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("refused");
        // A javascript: link calling self.close() is the case the preview refuses.
        QTest::newRow("shown") << QStringLiteral("<B>x</B>") << false;
        QTest::newRow("refused") << QStringLiteral("<A HREF=\"javascript:self.close()\">x</A>") << true;
    }
    void panesPreviewOnAWorkbench()
    {
        QFETCH(QString, body);
        QFETCH(bool, refused);
        // A bench built without the main window. The commands need only this bench and a
        // ScriptSources built on it.
        FakeWorkbench bench;
        bench.makePanes();
        bench.body->setContractText(body);
        ScriptSources sources(bench);
        PreviewCommands commands(bench, sources);

        // Before createPane there is no page, so the panes go to the default browser through the
        // shell fake and the bench records no calls.
        commands.POP_PodgladClick();
        QCOMPARE(shell->opened, QStringList{previewFile()});
        QVERIFY(bench.calls.isEmpty());
        QVERIFY(!bench.previewAvailable);

        // The rest of the test needs a pane, so it is skipped where the engine cannot run.
        if (!PreviewPane::engineInstalled())
            QSKIP("the web engine is not installed");
        commands.createPane();
        QVERIFY(bench.previewAvailable);
        QVERIFY(commands.previewAvailable());
        QVERIFY(commands.pane() && commands.pane()->parentWidget() == bench.page);
        // Removed so the comparison below proves that the second preview wrote the file.
        QFile::remove(previewFile());
        commands.POP_PodgladClick();
        QCOMPARE(readAll(previewFile()), pageBytes(QString(), body));
        const QStringList shown{QStringLiteral("showPreviewPage")};
        // A refused preview first shows the preview page and then the editor page, so the order of
        // the two calls is part of the check.
        QCOMPARE(bench.calls, refused ? shown + QStringList{QStringLiteral("showEditorPage")} : shown);
        QCOMPARE(bench.front, refused ? QStringLiteral("editor") : QStringLiteral("preview"));
        QCOMPARE(dialogs->asked.size(), refused ? 1 : 0);
        // Still the single opening from the first click: a preview on the page never opens the
        // browser.
        QCOMPARE(shell->opened.size(), 1);
    }

    // The engine and the renderer of the pane's page start once the window is up, before any
    // preview; the page stays hidden behind the editor page.
    // The engine costs a few hundred MB for the whole run: it starts when the user shows the
    // intent to preview (here the pointer on the F11 button), not with the window, and is ready
    // before the first preview.
    void engineStartsOnIntent_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("F11") << QStringLiteral("Podgld1");
        QTest::newRow("menu item") << QStringLiteral("POP_Podglad");
    }
    void engineStartsOnIntent()
    {
        QFETCH(QString, command);
        // The tab is visible before any pane exists.
        QVERIFY(window->mainBook()->isTabVisible(window->mainBook()->indexOf(previewPage())));
        QVERIFY(!preview()->pane());
        // No web view exists anywhere in the window yet.
        QVERIFY(!window->findChild<QWebEngineView *>());
        // Only hovering the command, without triggering it, is what creates the pane.
        action(command.toLatin1().constData())->hover();
        QVERIFY(preview()->pane());
        QWebEngineView *view = preview()->pane()->view();
        // Starting the renderer can take long on a cold machine, so the wait allows up to 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(view->page()->renderProcessPid() > 0, 20000);
        QVERIFY(!previewInFront());
        QVERIFY(!view->page()->isVisible());
        // An empty address and no history show that starting the engine loaded no page.
        QCOMPARE(view->url(), QUrl());
        QVERIFY(!view->history()->canGoBack());
    }

    // F11 writes the page and shows it on the "Podgląd" page with the editing menus off.
    void previewOfPanes()
    {
        QVERIFY(preview()->previewAvailable());
        QVERIFY(window->mainBook()->isTabVisible(window->mainBook()->indexOf(previewPage())));
        // Non-ASCII text in both panes checks that the written bytes are UTF-8, byte for byte.
        setPanes(QStringLiteral("<SCRIPT>var t = 'Zażółć';</SCRIPT>\r\n"),
                 QStringLiteral("<P ID=\"p\">gęślą jaźń</P>\r\n"));
        window->panes().body()->setFocus();
        // F11 on the body pane, as a user would press it, rather than triggering the action.
        QTest::keyClick(window->panes().body(), Qt::Key_F11);
        QCOMPARE(readAll(previewFile()), pageBytes(QStringLiteral("<SCRIPT>var t = 'Zażółć';</SCRIPT>\r\n"),
                                                   QStringLiteral("<P ID=\"p\">gęślą jaźń</P>\r\n")));
        QVERIFY(previewInFront());
        QVERIFY(!menusEnabled());
        QWebEngineView *shown = preview()->pane()->view();
        // Focus may land on an inner child of the view, so both cases pass.
        QVERIFY(QApplication::focusWidget() == shown || shown->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(dialogs->asked.isEmpty());
        QVERIFY(shell->opened.isEmpty());

        QWebEngineView *view = preview()->pane()->view();
        // waitForPage comes from the base. A page that never loads fails the test instead of
        // hanging it.
        if (!waitForPage(view))
            QFAIL("the preview page did not load");
        // The pane loads the address that PageAddress builds for the temp folder, not a plain file
        // URL.
        QCOMPARE(view->url(), PageAddress::PageUrl(AppFolders::privateTempFolder()));
        QCOMPARE(bodyText(view).trimmed(), QStringLiteral("gęślą jaźń"));
        // The same file again: the pane shows the new page, not the one it had.
        setPanes(QString(), QStringLiteral("drugi"));
        action("Podgld1")->trigger();
        QVERIFY(waitForPage(view));
        QCOMPARE(bodyText(view).trimmed(), QStringLiteral("drugi"));

        // Going back to the editor turns the editing menus on again.
        window->commands().action(QStringLiteral("Showeditortab1"))->trigger();
        QVERIFY(!previewInFront());
        QVERIFY(menusEnabled());
    }

    // A window the page opens on a click appears as a window of its own and goes when its script
    // closes it (called by name: a call of close in the text would be refused).
    void pageOpensWindow()
    {
        // A click opens a window named 'okno' and closes it 300 ms later.
        setPanes(QString(), QStringLiteral("<SCRIPT>document.onclick = function () {\r\n"
                                           "var w = window.open('', 'okno');\r\n"
                                           "setTimeout(function () { w['close'](); }, 300); };</SCRIPT>"));
        action("POP_Podglad")->trigger();
        if (!waitForPage(preview()->pane()->view()))
            QFAIL("the preview page did not load");
        // Needed because the page may open a window only after a user's click.
        clickPage();
        // Counts the visible top-level windows named PreviewPopup. Each bool adds 0 or 1.
        const auto popups = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += w->objectName() == QLatin1String("PreviewPopup") && w->isVisible();
            return n;
        };
        // First waits for the window to appear, then for it to go, each for up to 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(popups(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(popups(), 0, 10000);
    }

    // A window opened by a call the window.open wizard wrote takes the size the call asks for
    // and the title of its page; a call that asks for no size gets 640 × 480.
    void pageOpensWindowOfRequestedSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("size asked for") << 300 << 200 << QSize(300, 200);
        QTest::newRow("no size asked for") << 0 << 0 << QSize(640, 480);
    }
    void pageOpensWindowOfRequestedSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, expected);
        // Width and height 0 stand for a call that asks for no size, and the test then expects 640
        // × 480.
        WindowOpenValues values;
        values.title = QStringLiteral("okno");
        values.width = width;
        values.height = height;
        // The click opens the window with the call the wizard builds, then sets the new document's
        // title. The test expects that title on the window.
        setPanes(QString(), QStringLiteral("<SCRIPT>\r\ndocument.onclick = function () {\r\nvar w = ") + windowOpenCall(values)
                                + QStringLiteral("\r\nw.document.title = 'Małe okno';\r\n};\r\n</SCRIPT>"));
        action("POP_Podglad")->trigger();
        if (!waitForPage(preview()->pane()->view()))
            QFAIL("the preview page did not load");
        clickPage();
        // Returns the first visible popup, or null. The cast gives both returns the same type, so
        // the lambda's return type can be deduced.
        const auto popup = [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String("PreviewPopup") && w->isVisible())
                    return w;
            }
            return static_cast<QWidget *>(nullptr);
        };
        QTRY_VERIFY_WITH_TIMEOUT(popup(), 10000);
        // The size is retried because it may settle only after the window is shown.
        QTRY_COMPARE_WITH_TIMEOUT(popup()->size(), expected, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(popup()->windowTitle(), QStringLiteral("Małe okno"), 5000);
        // Closes the window and waits until it is gone, so it does not linger into the next test.
        popup()->close();
        QTRY_VERIFY_WITH_TIMEOUT(!popup(), 5000);
    }

    // The page's alert, confirm and prompt show as boxes over the page, as in a browser: the page
    // waits for the answer, the rest of the program does not.
    void pageBoxes_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("alert") << QStringLiteral("alert('Komunikat strony')") << QStringLiteral("Przycisk_OK") << QString()
                               << QStringLiteral("undefined");
        QTest::newRow("confirm, OK") << QStringLiteral("confirm('Komunikat strony')") << QStringLiteral("Przycisk_OK")
                                     << QString() << QStringLiteral("true");
        QTest::newRow("confirm, Anuluj") << QStringLiteral("confirm('Komunikat strony')")
                                         << QStringLiteral("Przycisk_Anuluj") << QString() << QStringLiteral("false");
        QTest::newRow("prompt, answered") << QStringLiteral("prompt('Komunikat strony', 'propozycja')")
                                          << QStringLiteral("Przycisk_OK") << QStringLiteral("żółw")
                                          << QStringLiteral("żółw");
        // No text is typed, so the line edit keeps the page's proposal and prompt returns it.
        QTest::newRow("prompt, proposal kept") << QStringLiteral("prompt('Komunikat strony', 'propozycja')")
                                               << QStringLiteral("Przycisk_OK") << QString()
                                               << QStringLiteral("propozycja");
        // Text is typed, but Anuluj makes prompt return null all the same.
        QTest::newRow("prompt, Anuluj") << QStringLiteral("prompt('Komunikat strony', 'propozycja')")
                                        << QStringLiteral("Przycisk_Anuluj") << QStringLiteral("x")
                                        << QStringLiteral("null");
        // The markup must reach the label as characters, not as bold text.
        QTest::newRow("markup is shown as text") << QStringLiteral("alert('<b>Komunikat strony</b>')")
                                                 << QStringLiteral("Przycisk_OK") << QString()
                                                 << QStringLiteral("undefined");
    }
    void pageBoxes()
    {
        QFETCH(QString, call);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        setPanes(QString(), QStringLiteral("<B>x</B>"));
        action("POP_Podglad")->trigger();
        QWebEngineView *view = preview()->pane()->view();
        if (!waitForPage(view))
            QFAIL("the preview page did not load");
        // The page waits in the box's own event loop: it is read and answered from inside that loop.
        QString shown;
        bool modal = false;
        bool plain = false;
        // Plays the user: every 20 ms it looks for the box. It runs while the box's own loop is
        // running.
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            QWidget *box = view->findChild<QWidget *>(QStringLiteral("PageDialogBox"));
            if (!box || !box->isVisible() || !shown.isEmpty())
                return;
            // No active modal widget means the box blocks only the page, not the program.
            modal = QApplication::activeModalWidget() != nullptr;
            const auto *label = box->findChild<QLabel *>(QStringLiteral("LBL_Komunikat"));
            shown = label->text();
            plain = label->textFormat() == Qt::PlainText;
            if (!typed.isEmpty())
                box->findChild<QLineEdit *>(QStringLiteral("EDT_Odpowiedz"))->setText(typed);
            box->findChild<QPushButton *>(button)->click();
        });
        user.start(20);
        QString answer;
        // String() makes undefined and null come back as non-empty text. Without it, alert's
        // undefined would become an empty answer and the wait below could never end.
        view->page()->runJavaScript(QStringLiteral("String(%1)").arg(call),
                                    [&](const QVariant &value) { answer = value.toString(); });
        QTRY_VERIFY_WITH_TIMEOUT(!answer.isEmpty(), 10000);
        QCOMPARE(answer, result);
        QVERIFY(shown.contains(QStringLiteral("Komunikat strony")));
        // The shown text holds '<' exactly when the call had it, so markup is neither dropped nor
        // rendered.
        QCOMPARE(shown.contains(QLatin1Char('<')), call.contains(QLatin1Char('<')));
        QVERIFY(plain);
        QVERIFY(!modal);
        // The box no longer exists once it has been answered.
        QVERIFY(!view->findChild<QWidget *>(QStringLiteral("PageDialogBox")));
    }

    // Choosing the page by hand previews the panes; each preview replaces the file.
    void pageChosenByHand()
    {
        setPanes(QStringLiteral("first"), QString());
        // Only choosing the tab writes the file; no preview command is triggered.
        window->mainBook()->setCurrentWidget(previewPage());
        QCOMPARE(readAll(previewFile()), pageBytes(QStringLiteral("first"), QString()));
        QVERIFY(!menusEnabled());
        // Back to the editor first, so the second choice is a real switch to the page again.
        window->showEditorPage();
        setPanes(QString(), QStringLiteral("second"));
        window->mainBook()->setCurrentWidget(previewPage());
        QCOMPARE(readAll(previewFile()), pageBytes(QString(), QStringLiteral("second")));
        QVERIFY(dialogs->asked.isEmpty());
    }

    void refusal_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("library");
        // Even the capitalized Close is refused.
        QTest::newRow("panes closing the window") << QStringLiteral("<A HREF=\"#\" onClick=\"window.Close()\">x</A>") << -1 << false;
        // A harmless body, yet it is refused because tree item 14 is selected.
        QTest::newRow("panes with the exit script selected") << QStringLiteral("<B>x</B>") << 14 << false;
        QTest::newRow("built-in script closing the window") << QStringLiteral("<SCRIPT>top.close()</SCRIPT>") << 3 << true;
        QTest::newRow("built-in exit script") << QStringLiteral("<B>x</B>") << 14 << true;
    }
    void refusal()
    {
        QFETCH(QString, body);
        QFETCH(int, selected);
        QFETCH(bool, library);
        fillBuiltInTree(selected);
        if (library) {
            // Library rows skip the panes and go straight to the library path with an empty head.
            PreviewFragments(*window, ScriptFragments{QString(), body});
        } else {
            setPanes(QString(), body);
            action("POP_Podglad")->trigger();
        }
        // Exactly one warning, with its icon, caption and text checked below.
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].icon, Icon::Warning);
        QCOMPARE(dialogs->asked[0].caption, QStringLiteral("Uwaga!"));
        QCOMPARE(dialogs->asked[0].text, QStringLiteral("Ten skrypt powinien być oglądany przy pomocy zewnętrznej przeglądarki!"));
        QVERIFY(!previewInFront());
        QVERIFY(menusEnabled());
        QCOMPARE(readAll(previewFile()), pageBytes(QString(), body)); // written all the same
    }

    // A library preview shows the library's script; one the generator refuses leaves the page
    // in front with no new file.
    void libraryPreview()
    {
        // Selects built-in item 2, which is not the one whose selection alone causes a refusal.
        fillBuiltInTree(2);
        PreviewFragments(*window, ScriptFragments{QStringLiteral("h"), QStringLiteral("b")});
        QVERIFY(previewInFront());
        QCOMPARE(readAll(previewFile()), pageBytes(QStringLiteral("h"), QStringLiteral("b")));
        window->showEditorPage();
        // Removed so the check at the end proves the refused generator wrote nothing.
        QFile::remove(previewFile());
        // An empty optional is how a generator refuses.
        PreviewFragments(*window, [] { return std::optional<ScriptFragments>(); });
        QVERIFY(previewInFront());
        QVERIFY(!menusEnabled());
        QVERIFY(!QFile::exists(previewFile()));
    }

    // A library command takes the script of the library whose tree has the focus; when the
    // generator refuses, nothing is opened or handed over.
    void librarySourceByFocus_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("generated");
        QTest::newRow("default browser") << QStringLiteral("POP_PRev_System") << true;
        QTest::newRow("default browser, refused") << QStringLiteral("POP_PRev_System") << false;
        QTest::newRow("hand-off") << QStringLiteral("PMNU_Mod_Bibl") << true;
        QTest::newRow("hand-off, refused") << QStringLiteral("PMNU_Mod_Bibl") << false;
    }
    void librarySourceByFocus()
    {
        QFETCH(QString, command);
        QFETCH(bool, generated);
        // A sibling path is set so the hand-off does not stop at the not-installed warning.
        setAppPaths({}, {}, QStringLiteral("/opt/modrzyk/modrzyk"));
        const QString handOff = AppFolders::handOffFolder() + QStringLiteral("~mod$30j.tmp");
        QFile::remove(handOff);
        auto fake = std::make_unique<FakeSiblings>();
        FakeSiblings *siblings = fake.get();
        siblings->running = {QStringLiteral("a"), QStringLiteral("b")};
        // The window's hand-off commands send through this fake, with two windows listed as
        // running.
        HandOffCommandsOf(*window)->setTransport(std::move(fake));
        int generations = 0;
        // Counts how many times the script is generated. It must be exactly once, whether it
        // succeeds or is refused.
        SetBuiltInScriptSource(*window, [&generations, generated] {
            ++generations;
            return generated ? std::optional(ScriptFragments{QStringLiteral("lh"), QStringLiteral("lb")}) : std::nullopt;
        });
        // The panes hold different text from the library, so the written files show which source
        // was used.
        setPanes(QStringLiteral("ph"), QStringLiteral("pb"));
        fillBuiltInTree(4);
        // The focused tree is what makes the commands take the library's script instead of the
        // panes.
        window->findChild<QTreeWidget *>(QStringLiteral("TRE_Skrypty"))->setFocus();
        window->commands().action(command)->trigger();
        QCOMPARE(generations, 1);
        QVERIFY(dialogs->asked.isEmpty());
        const bool browser = command == QLatin1String("POP_PRev_System");
        QCOMPARE(shell->opened, browser && generated ? QStringList{previewFile()} : QStringList());
        QCOMPARE(QFile::exists(previewFile()), browser && generated);
        QCOMPARE(siblings->sent.size(), !browser && generated ? 1 : 0);
        if (browser && generated)
            QCOMPARE(readAll(previewFile()), pageBytes(QStringLiteral("lh"), QStringLiteral("lb")));
        if (!browser && generated) {
            QCOMPARE(siblings->sent[0].first, QStringLiteral("b"));
            // The message carries the fixed values the sibling expects and the hand-off file's
            // path.
            QCOMPARE(siblings->sent[0].second, (SiblingLink::Message{1146, handOff, 0}));
            // Markers and CRLFs separate head and body. Nothing follows the body, as
            // handOffToNewestSibling's empty body also shows.
            QCOMPARE(readAll(handOff), QByteArray("<!-- Do head -->\r\nlh\r\n<!-- Do body -->\r\nlb"));
        }
    }

    // The user library's preview, asked for by its panel, warns in its own words.
    void userScriptPreview_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("refused");
        QTest::newRow("shown") << QStringLiteral("<B>moje</B>") << false;
        QTest::newRow("refused") << QStringLiteral("<A HREF=\"javascript:self.close()\">x</A>") << true;
    }
    void userScriptPreview()
    {
        QFETCH(QString, body);
        QFETCH(bool, refused);
        UserLibraryIo io;
        io.readText = [](const QString &, QString &, QString *, QString *) { return false; }; // no tree file yet
        io.writeText = [](const QString &, const QString &, QString *) { return true; };
        io.writeScript = [](const QString &, const ScriptFragments &, QString *) { return true; };
        // Each read gives head "uh" and the row's body, whatever path is asked for.
        io.readScript = [body](const QString &, ScriptFragments &out, QString *, QString *) {
            out = {QStringLiteral("uh"), body};
            return true;
        };
        UserLibraryPanel *panel = nullptr;
        // The window is opened with this hook, which adds the user panel and routes its preview
        // request to PreviewUserScript.
        openWindow([&](MainWindow &w) {
            panel = new UserLibraryPanel(dir.path() + u'/', io, &w);
            w.libraryPages()->setUserPanel(panel);
            QObject::connect(panel, &UserLibraryPanel::previewScriptRequested, &w,
                             [&w](const QString &path) { PreviewUserScript(w, path); });
        });
        // Emitted directly, as the panel would emit it.
        Q_EMIT panel->previewScriptRequested(dir.filePath(QStringLiteral("moj.js")));
        QCOMPARE(readAll(previewFile()), pageBytes(QStringLiteral("uh"), body));
        QCOMPARE(previewInFront(), !refused);
        if (refused) {
            QCOMPARE(dialogs->asked.size(), 1);
            // This warning is worded differently from the one refusal checks.
            QCOMPARE(dialogs->asked[0].text, QStringLiteral("Ten skrypt powinien być oglądany przy użyciu zewnętrznej przeglądarki!"));
        } else {
            QVERIFY(dialogs->asked.isEmpty());
        }
    }

    void browserItems_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("no browser named") << QString() << QString();
        QTest::newRow("first browser") << QStringLiteral("/opt/web/iexplore") << QString();
        QTest::newRow("second browser") << QString() << QStringLiteral("/opt/nav/netscape");
        QTest::newRow("both") << QStringLiteral("/opt/web/iexplore") << QStringLiteral("/opt/nav/netscape");
    }
    void browserItems()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        closeWindow();
        setAppPaths(first, second, {});
        openWindow();
        // Each browser's two items are visible only when that browser's path is set.
        for (const char *name : {"PMNU_Prev_MSIE", "POP_Prev_Ed_Msie"})
            QCOMPARE(action(name)->isVisible(), !first.isEmpty());
        for (const char *name : {"PMNU_Prev_NN", "POP_Prev_Ed_NN"})
            QCOMPARE(action(name)->isVisible(), !second.isEmpty());
        // The default browser's item is always visible.
        QVERIFY(action("POP_Prev_Ed_System")->isVisible());
        for (const char *menu : {"Pop_Prev", "POP_PRev_Ed"}) {
            const QList<QAction *> actions = window->commands().menu(QString::fromLatin1(menu))->actions();
            // Takes the first separator of each menu. It is shown only when at least one browser
            // item is.
            const auto separator = std::find_if(actions.begin(), actions.end(), [](QAction *a) { return a->isSeparator(); });
            QVERIFY(separator != actions.end());
            QVERIFY((*separator)->objectName().endsWith(QStringLiteral("_Kreska")));
            QCOMPARE((*separator)->isVisible(), !first.isEmpty() || !second.isEmpty());
        }
    }

    void defaultBrowser_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("code");
        QTest::newRow("button, opened") << QStringLiteral("Przycisk_OK") << 0;
        QTest::newRow("button, opener fails") << QStringLiteral("Przycisk_OK") << 2;
        QTest::newRow("menu item, browser fails") << QStringLiteral("POP_Prev_Ed_System") << 4;
        // With no library focused, the library item falls back to the panes, as the file's content
        // shows.
        QTest::newRow("library menu without a library focused") << QStringLiteral("POP_PRev_System") << 3;
    }
    void defaultBrowser()
    {
        QFETCH(QString, command);
        QFETCH(int, code);
        // The code the shell fake returns. Any non-zero code makes an error box that quotes it.
        shell->code = code;
        setPanes(QStringLiteral("h"), QStringLiteral("b"));
        window->panes().body()->setFocus();
        window->commands().action(command)->trigger();
        QCOMPARE(shell->opened, QStringList{previewFile()});
        QCOMPARE(readAll(previewFile()), pageBytes(QStringLiteral("h"), QStringLiteral("b")));
        if (code == 0) {
            QVERIFY(dialogs->asked.isEmpty());
        } else {
            QCOMPARE(dialogs->asked.size(), 1);
            QCOMPARE(dialogs->asked[0].icon, Icon::Error);
            QCOMPARE(dialogs->asked[0].caption, QStringLiteral("Błąd!"));
            QCOMPARE(dialogs->asked[0].text, QStringLiteral("Nie można uruchomić domyślnej przeglądarki - kod błędu %1").arg(code));
        }
        // Neither success nor failure brings the preview page to the front.
        QVERIFY(!previewInFront());
    }

    // Without the browser engine there is no "Podgląd" page: every preview goes to the default
    // browser, a library preview included (it shows the editor's script).
    void withoutBrowserPane()
    {
        // Pointing the engine's helper process at a path that does not exist keeps the engine from
        // starting. isNull() tells an unset variable from an empty one, so restoring brings back
        // the same state.
        const QByteArray saved = qgetenv("QTWEBENGINEPROCESS_PATH");
        qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
        // A second window is opened over init's, and it sees the bad path.
        openWindow();
        // Restored right after opening, so only this window is affected.
        saved.isNull() ? qunsetenv("QTWEBENGINEPROCESS_PATH") : qputenv("QTWEBENGINEPROCESS_PATH", saved);
        QVERIFY(!preview()->previewAvailable());
        QVERIFY(!window->mainBook()->isTabVisible(window->mainBook()->indexOf(previewPage())));
        // Text that would be refused on the page gives no warning when it goes to the default
        // browser.
        setPanes(QString(), QStringLiteral("window.close()"));
        action("Podgld1")->trigger();
        PreviewFragments(*window, ScriptFragments{QStringLiteral("lib"), QStringLiteral("lib")});
        // Both previews open the same file in the default browser.
        QCOMPARE(shell->opened, (QStringList{previewFile(), previewFile()}));
        // The last write holds the editor's text, not "lib".
        QCOMPARE(readAll(previewFile()), pageBytes(QString(), QStringLiteral("window.close()")));
        QVERIFY(dialogs->asked.isEmpty());
    }

    // The browser items drive the browser named for their tag; activation runs once by the
    // command and once more inside opening the address; a browser that is not running is
    // started once for both.
    void remoteBrowser_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("connects");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("starts");
        QTest::newRow("first browser answers") << QStringLiteral("POP_Prev_Ed_Msie") << 0 << QStringLiteral("iexplore") << 3 << false << 0;
        QTest::newRow("second browser answers") << QStringLiteral("PMNU_Prev_NN") << 0 << QStringLiteral("netscape") << 3 << false << 0;
        // A refusal count of -1 means the browser never answers. The command then starts it once
        // and keeps connecting.
        QTest::newRow("browser never answers") << QStringLiteral("PMNU_Prev_MSIE") << -1 << QStringLiteral("iexplore") << 13 << true << 1;
    }
    void remoteBrowser()
    {
        QFETCH(QString, command);
        QFETCH(int, refusals);
        QFETCH(QString, service);
        QFETCH(bool, failed);
        // Both browser paths are set, so either item can be triggered.
        setAppPaths(QStringLiteral("/opt/web/iexplore.exe"), QStringLiteral("/opt/nav/netscape"), {});
        auto fake = std::make_unique<FakeBrowserRemote>();
        FakeBrowserRemote *remote = fake.get();
        remote->refusals = refusals;
        // Browser connections go through this fake, which counts connects and starts.
        preview()->setBrowserTransport(std::move(fake));
        setPanes(QStringLiteral("h"), QStringLiteral("b"));
        window->commands().action(command)->trigger();
        // QTEST compares against the data column with that name.
        QTEST(int(remote->connects.size()), "connects");
        QTEST(int(remote->starts.size()), "starts");
        // Each connect names the service of the browser the item belongs to.
        for (const QString &c : std::as_const(remote->connects))
            QVERIFY(c.startsWith(service + u'|'));
        QCOMPARE(readAll(previewFile()), pageBytes(QStringLiteral("h"), QStringLiteral("b")));
        if (failed) {
            QCOMPARE(dialogs->asked.size(), 1);
            QCOMPARE(dialogs->asked[0].caption, QStringLiteral("Błąd!"));
            QCOMPARE(dialogs->asked[0].text, QStringLiteral("Nie można uruchomić przeglądarki!"));
        } else {
            QVERIFY(dialogs->asked.isEmpty());
            // The last item sent begins with the quoted, encoded file address, followed by fixed
            // fields.
            QCOMPARE(remote->items.last(), '"' + QUrl::fromLocalFile(previewFile()).toEncoded() + "\",,0xFFFFFFFF,0x0,,,,");
        }
        // The wait cursor is gone after success and after failure alike.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void browserBar()
    {
        QVERIFY(preview()->previewAvailable()); // the bar comes with the pane
        const struct {
            const char *name;
            const char *hint;
        } buttons[] = {{"BTN_IE_BAck", "W tył"}, {"ToolbarButton973", "Naprzód"}, {"BTN_IE_Stop", "Stop"}, {"BTN_IE_Refresh", "Odśwież"}};
        for (const auto &b : buttons) {
            auto *button = previewPage()->findChild<QToolButton *>(QString::fromLatin1(b.name));
            QVERIFY2(button, b.name);
            QCOMPARE(button->toolTip(), QString::fromUtf8(b.hint));
        }
        auto *url = previewPage()->findChild<QLineEdit *>(QStringLiteral("EDT_IE_URL"));
        QVERIFY(url);
        // A page outside the preview file, written in the test's own temp dir.
        const QString page = dir.filePath(QStringLiteral("typed.html"));
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<P>typed</P>");
        file.close();
        window->mainBook()->setCurrentWidget(previewPage());
        url->setText(page);
        // Return in the address field loads the typed path.
        QTest::keyClick(url, Qt::Key_Return);
        QWebEngineView *view = preview()->pane()->view();
        // Shown through the program's scheme, under the same rules as every previewed page.
        QTRY_COMPARE_WITH_TIMEOUT(PageAddress::LocalPath(view->url()), page, 10000);
        QCOMPARE(view->url().scheme(), QStringLiteral("notarion"));
        QTRY_COMPARE_WITH_TIMEOUT(bodyText(view).trimmed(), QStringLiteral("typed"), 10000);
        // The field keeps the typed path, not the address with the scheme.
        QCOMPARE(url->text(), page);
    }

    void handOffNotInstalled()
    {
        // init set no sibling path, so the command must warn and must not write this file.
        QFile::remove(AppFolders::handOffFolder() + QStringLiteral("~mod$30j.tmp"));
        action("BTN_DoMod")->trigger();
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].icon, Icon::Warning);
        QCOMPARE(dialogs->asked[0].text, QStringLiteral("Nie można odnaleźć programu Modrzyk!"));
        QVERIFY(!QFile::exists(AppFolders::handOffFolder() + QStringLiteral("~mod$30j.tmp")));
    }

    // A hand-off folder that cannot be made: its error, then the write's, and nothing is sent.
    void handOffFolderBlocked()
    {
        setAppPaths({}, {}, QStringLiteral("/opt/modrzyk/modrzyk"));
        const QString folder = QDir::cleanPath(AppFolders::handOffFolder());
        // Turns the folder into a plain file, so the folder cannot be made.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto fake = std::make_unique<FakeSiblings>();
        FakeSiblings *siblings = fake.get();
        siblings->running = {QStringLiteral("a")};
        HandOffCommandsOf(*window)->setTransport(std::move(fake));
        action("PPMU_Mod_Edytor")->trigger();
        // Removed before the checks, so a failed check does not leave the file to block later
        // tests.
        QFile::remove(folder);
        QCOMPARE(dialogs->asked.size(), 2);
        QCOMPARE(dialogs->asked[0].icon, Icon::Error);
        QCOMPARE(dialogs->asked[0].caption, QStringLiteral("BŁĄD!"));
        QCOMPARE(dialogs->asked[0].text, QStringLiteral("Nie można utworzyć katalogu tymczasowego \"%1\"!").arg(folder));
        QCOMPARE(dialogs->asked[1].icon, Icon::Error);
        // The second error comes from the write and names the hand-off file.
        QVERIFY(dialogs->asked[1].text.contains(QStringLiteral("~mod$30j.tmp")));
        QVERIFY(siblings->sent.isEmpty());
    }

    void handOffLibraryNeedsFocus()
    {
        setAppPaths({}, {}, QStringLiteral("/opt/modrzyk/modrzyk"));
        // With the body focused, the library hand-off has no script to take and asks for one.
        window->panes().body()->setFocus();
        action("PMNU_Mod_Bibl")->trigger();
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].caption, QStringLiteral("Informacja!"));
        QCOMPARE(dialogs->asked[0].text, QStringLiteral("Proszę wybrać skrypt z biblioteki!"));
    }

    // Two sibling windows running: the newest gets the message with the hand-off file's path.
    void handOffToNewestSibling()
    {
        setAppPaths({}, {}, QStringLiteral("/opt/modrzyk/modrzyk"));
        SiblingLog log(dir.filePath(QStringLiteral("siblings.log")));
        QProcess older, newer;
        older.start(QStringLiteral(FAKE_SIBLING), {QStringLiteral("60")});
        // Waits until the older one is listening before starting the newer one.
        QTRY_COMPARE(log.lines("listening").size(), 1);
        QTest::qWait(20); // the newer socket gets a later stamp
        newer.start(QStringLiteral(FAKE_SIBLING), {QStringLiteral("60")});
        QTRY_COMPARE(log.lines("listening").size(), 2);
        setPanes(QStringLiteral("głowa"), QString());
        action("PPMU_Mod_Edytor")->trigger();
        const QString path = AppFolders::handOffFolder() + QStringLiteral("~mod$30j.tmp");
        const QList<QByteArray> messages = log.lines("message");
        const qint64 newest = newer.processId();
        older.kill();
        newer.kill();
        older.waitForFinished();
        newer.waitForFinished();
        QVERIFY(dialogs->asked.isEmpty());
        // Exactly one message, sent to the newer process, with the fixed values and the file's
        // path.
        QCOMPARE(messages, QList<QByteArray>{QByteArray::number(newest) + " 1146 0 " + path.toUtf8()});
        // The head holds non-ASCII text, so the expected bytes go through TextCodec.
        QCOMPARE(readAll(path), TextCodec::encode(QStringLiteral("<!-- Do head -->\r\ngłowa\r\n<!-- Do body -->\r\n")));
    }

    // No sibling running: the question, and on Yes the sibling program is started.
    void handOffStartsSibling_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("no") << Answer::No;
        QTest::newRow("yes") << Answer::Yes;
    }
    void handOffStartsSibling()
    {
        QFETCH(Answer, answer);
        setAppPaths({}, {}, QStringLiteral(FAKE_SIBLING));
        // Each row has its own log, so one row cannot see the other's lines.
        SiblingLog log(dir.filePath(QStringLiteral("started-%1.log").arg(int(answer))));
        // No sibling is listening beforehand, so the command must ask.
        QVERIFY(LocalSocketSibling().windows().isEmpty());
        // The scripted dialogs answer the confirmation with this row's answer.
        dialogs->confirmAnswers.enqueue(answer);
        action("BTN_DoMod")->trigger();
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].kind, QStringLiteral("confirm"));
        QCOMPARE(dialogs->asked[0].caption, QStringLiteral("Konieczne potwierdzenie!"));
        QCOMPARE(dialogs->asked[0].text, QStringLiteral("Program Modrzyk musi być uruchomiony!\r\nUruchomić?"));
        if (answer == Answer::Yes) {
            // The command started the sibling, so the test has no QProcess for it and stops it by
            // the pid from its log.
            QTRY_COMPARE(log.lines("listening").size(), 1);
            ::kill(pid_t(log.lines("listening")[0].toLongLong()), SIGTERM);
        } else {
            // A stand-in started now, after the command would have started its own: once this
            // one is listening, a sibling the command started would have said so first.
            QProcess later;
            later.start(QStringLiteral(FAKE_SIBLING), {QStringLiteral("60")});
            const QByteArray laterPid = QByteArray::number(later.processId());
            QTRY_VERIFY(log.lines("listening").contains(laterPid));
            QCOMPARE(log.lines("listening"), QList<QByteArray>{laterPid});
            later.kill();
            later.waitForFinished();
        }
        // The hand-off file is written whichever answer is given.
        QVERIFY(QFile::exists(AppFolders::handOffFolder() + QStringLiteral("~mod$30j.tmp")));
    }
};

int main(int argc, char *argv[])
{
    // Turns off the engine's sandbox for the test run.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    // Must be set before the QApplication is constructed for the web engine to work.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // One fixture object runs every test slot. init and cleanup run around each of them.
    TestPreviewUi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_ui.moc"
