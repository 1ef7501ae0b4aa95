// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QWebEngineView>
#include <QWindow>

#include "workbench/CommandTable.h"
#include "workbench/LibraryPages.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"
#include "app/QtTranslations.h"
#include "app/StatusPanels.h"
#include "app/Startup.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/TIdzDoDlg.h"
#include "platform/AppFolders.h"
#include "platform/AppInfo.h"
#include "platform/SettingsStore.h"
#include "preview/PreviewPane.h"
#include "support/ScriptedDialogs.h"

namespace {
// Builds the settings file path under the directory named by XDG_CONFIG_HOME. init and cleanup
// delete this file, so no test sees values written by another test.
QString iniPath()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Velmora Software/Notarion.ini"));
}

// Notes whether a splash window was still on screen when each message was shown.
class SplashWatchingDialogs final : public DialogService
{
public:
    // Installs itself as the dialog service on construction and installs null on destruction, so
    // the service lasts only as long as this object's scope.
    SplashWatchingDialogs() { DialogService::install(this); }
    ~SplashWatchingDialogs() override { DialogService::install(nullptr); }
    QStringList texts;
    bool splashSeen = false;
    // For each notice, records the text and scans all top-level widgets. A visible widget named
    // TSplashForm at any notice sets splashSeen, and the |= keeps it true after that.
    void showNotice(Icon, const QString &, const QString &text) override
    {
        texts << text;
        for (QWidget *w : QApplication::topLevelWidgets())
            splashSeen |= w->objectName() == QLatin1String("TSplashForm") && w->isVisible();
    }
    // Every other request gets no answer: None, or an empty optional.
    Answer confirm(const QString &, const QString &) override { return Answer::None; }
    std::optional<QString> promptName(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> openFile(const FileRequest &) override { return {}; }
    std::optional<QString> saveFile(const FileRequest &) override { return {}; }
    std::optional<QColor> chooseColor(const QColor &) override { return {}; }
};
} // namespace

class TestWindowLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // Created in init before each test opens its window, and dropped in cleanup after the window
    // closes.
    std::unique_ptr<ScriptedDialogs> dialogs;

    // Look up actions and toolbars by their Latin-1 names in the window's command table.
    QAction *action(const char *name) const { return window->commands().action(QString::fromLatin1(name)); }
    QToolBar *toolbar(const char *name) const { return window->commands().toolbar(QString::fromLatin1(name)); }

    // Every test opens the window through here without activating it, so the short wait always
    // runs before any size is read.
    void openWindow()
    {
        TestWindow::open(window, {}, TestWindow::Activate::No);
        QTest::qWait(20); // the work left for after the first paint, the splitters' sizes
    }
    void closeWindow()
    {
        TestWindow::close(window);
    }
    // Opens a new SettingsStore on each call, so it reads the values the window wrote during
    // closeWindow.
    static QString stored(const QString &key)
    {
        SettingsStore store;
        return store.readString(key);
    }

private Q_SLOTS:
    // Removes the settings file and installs fresh scripted dialogs before the test opens its
    // window.
    void init()
    {
        QFile::remove(iniPath());
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    // Closes the window first, so its settings are written, then drops the dialogs and removes the
    // settings file again.
    void cleanup()
    {
        closeWindow();
        dialogs.reset();
        QFile::remove(iniPath());
    }

    // With no settings file the window opens maximized. Restoring it must give 550 by 400 at
    // 50,50, and the minimum size hint must not be wider than that.
    void firstStartRestoresTo550By400()
    {
        openWindow();
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        window->showNormal();
        QTRY_COMPARE(window->geometry(), QRect(50, 50, 550, 400));
        QVERIFY(window->minimumSizeHint().width() <= 550);
        QTest::qWait(20);
        // Both panes keep room for several lines; the library keeps its pages.
        const int line = window->panes().body()->fontMetrics().height();
        // The pane height goes into the failure message, so a split that is too small shows its
        // actual value.
        QVERIFY2(window->panes().head()->height() >= 4 * line, qPrintable(QString::number(window->panes().head()->height())));
        QVERIFY2(window->panes().body()->height() >= 4 * line, qPrintable(QString::number(window->panes().body()->height())));
        QVERIFY(window->libraryPages()->width() >= 100);
    }

    // After each of three close and reopen cycles, the stored State must be "0" and the window
    // must come back unmaximized at exactly the geometry that was set.
    void positionIsKeptAcrossRestarts()
    {
        openWindow();
        window->showNormal();
        const QRect wanted(120, 90, 640, 480);
        window->setGeometry(wanted);
        QTRY_COMPARE(window->geometry(), wanted);
        for (int run = 0; run < 3; ++run) {
            closeWindow();
            QCOMPARE(stored(QStringLiteral("View/KT_Quillet_MF/State")), QStringLiteral("0"));
            openWindow();
            QVERIFY(!(window->windowState() & Qt::WindowMaximized));
            QCOMPARE(window->geometry(), wanted);
        }
    }

    // Opening the preview for the first time must not recreate the native window: the WId taken
    // before must match the one after the page loads, and the window must stay maximized.
    void firstPreviewKeepsTheWindow()
    {
        if (!PreviewPane::engineInstalled())
            QSKIP("the browser engine is not installed");
        openWindow();
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        const WId before = window->winId();
        const QOpenGLContext *shared = QOpenGLContext::globalShareContext();
        // A display with OpenGL: the window has its surface from the start (not offscreen, which
        // may find a display's OpenGL but cannot show an OpenGL window).
        if (shared && shared->isValid() && QGuiApplication::platformName() != QLatin1String("offscreen"))
            QCOMPARE(window->windowHandle()->surfaceType(), QSurface::OpenGLSurface);
        action("Podgld1")->trigger(); // F11
        auto *view = window->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
        QVERIFY(view);
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        // Waits up to 30 seconds for the first page. processEvents then lets any queued window
        // change happen before the WId is compared.
        QVERIFY(loaded.wait(30000));
        QCoreApplication::processEvents();
        QCOMPARE(window->winId(), before);
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        closeWindow();
        // A window closed while maximized stores State "1", whereas after showNormal the restart
        // test expects "0".
        QCOMPARE(stored(QStringLiteral("View/KT_Quillet_MF/State")), QStringLiteral("1"));
    }

    // Library sizes set while the library is shown must be the ones stored after it is hidden, and
    // must come back when it is shown again.
    void hiddenPanelsKeepTheSizeTheyHadWhenShown()
    {
        openWindow();
        // The first section of the resource splitter gets 300 pixels and the second gets the rest,
        // so the total width is unchanged.
        window->resourceSplitter()->setSizes({300, window->resourceSplitter()->width() - 300});
        QTest::qWait(20); // the library pages have their new width
        QSplitter *libs = window->libraryPages()->librarySplitter();
        // total is the sum of the two library sections, so giving 200 to the first keeps the
        // splitter's full height.
        const int total = libs->sizes().value(0) + libs->sizes().value(1);
        libs->setSizes({200, total - 200});
        QTest::qWait(20);
        const int head = window->headPanel()->height();
        action("MMNU_View_Full_Screen")->trigger(); // F9 hides the library
        // Changing the page while the library is hidden must not alter the stored sizes checked
        // below.
        window->libraryPages()->setCurrentIndex(2);
        QTest::qWait(20);
        closeWindow();
        QCOMPARE(stored(QStringLiteral("View/Resource_size")), QStringLiteral("300"));
        QCOMPARE(stored(QStringLiteral("View/Libraries_size")), QStringLiteral("200"));
        QCOMPARE(stored(QStringLiteral("View/HEAD_Size")), QString::number(head));

        // Reopening restores the hidden state. Showing the library again and going back to page 0
        // must give 300 and 200 once more.
        openWindow();
        QVERIFY(window->libraryPages()->isHidden());
        action("MMNU_View_Full_Screen")->trigger();
        window->libraryPages()->setCurrentIndex(0);
        QTest::qWait(20);
        QCOMPARE(window->resourceSplitter()->sizes().value(0), 300);
        QCOMPARE(window->libraryPages()->builtInPanel()->height(), 200);
    }

    // On a first start the library pages are 250 wide, and closing stores that same width.
    void firstStartKeepsTheDefaultLibraryWidth()
    {
        openWindow();
        QCOMPARE(window->libraryPages()->width(), 250);
        closeWindow();
        QCOMPARE(stored(QStringLiteral("View/Resource_size")), QStringLiteral("250"));
    }

    // Every size and position key is set to INT_MAX and State to "0", so the window opens
    // unmaximized from these values.
    void absurdStoredSizesAreClamped()
    {
        {
            SettingsStore store;
            for (const char *key : {"View/HEAD_Size", "View/Resource_size", "View/Libraries_size",
                                    "View/KT_Quillet_MF/Left", "View/KT_Quillet_MF/Top",
                                    "View/KT_Quillet_MF/Width", "View/KT_Quillet_MF/Height"})
                store.writeString(QString::fromLatin1(key), QStringLiteral("2147483647"));
            store.writeString(QStringLiteral("View/KT_Quillet_MF/State"), QStringLiteral("0"));
            // sync is called before the store leaves scope, so the window reads the written
            // values.
            store.sync();
        }
        openWindow();
        const QRect screen = QGuiApplication::primaryScreen()->availableVirtualGeometry();
        // The frame must fit within the primary screen's available virtual desktop, and each pane
        // must keep at least two lines.
        QVERIFY(screen.contains(window->frameGeometry()));
        const int line = window->panes().body()->fontMetrics().height();
        QVERIFY(window->panes().head()->height() >= 2 * line);
        QVERIFY(window->panes().body()->height() >= 2 * line);
        // The library may take at most half of the resource splitter, and its built-in panel must
        // leave room for the second section.
        QVERIFY(window->libraryPages()->width() <= window->resourceSplitter()->width() / 2);
        QVERIFY(window->libraryPages()->builtInPanel()->height() < window->libraryPages()->height());
        QVERIFY(window->libraryPages()->librarySplitter()->widget(1)->height() > 2 * line);
        closeWindow();
        // The values written back on close must not exceed the larger screen dimension, so INT_MAX
        // is not stored again.
        for (const char *key : {"View/HEAD_Size", "View/Resource_size", "View/Libraries_size",
                                "View/KT_Quillet_MF/Width", "View/KT_Quillet_MF/Height"})
            QVERIFY2(stored(QString::fromLatin1(key)).toInt() <= qMax(screen.width(), screen.height()), key);
    }

    // The stored keys describe ScriptToolbar as visible, with DockedTo "+" and a position of
    // 300,200. It must open floating there, with a title bar, a close button and its menu tick
    // set.
    void floatingToolbarRoundTrip()
    {
        {
            SettingsStore store;
            const QString key = QStringLiteral("View/Toolbars/ScriptToolbar/");
            store.writeString(key + QStringLiteral("Visible"), QStringLiteral("1"));
            store.writeString(key + QStringLiteral("DockedTo"), QStringLiteral("+"));
            store.writeString(key + QStringLiteral("FloatLeft"), QStringLiteral("300"));
            store.writeString(key + QStringLiteral("FloatTop"), QStringLiteral("200"));
            store.sync();
        }
        openWindow();
        QToolBar *bar = toolbar("ScriptToolbar");
        QVERIFY(bar->isFloating());
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->pos(), QPoint(300, 200));
        QCOMPARE(bar->windowTitle(), QStringLiteral("Pasek Skryptowy"));
        QVERIFY(bar->windowFlags() & Qt::WindowTitleHint);
        QVERIFY(bar->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(bar->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(action("MMNU_W_ScriptToolbar")->isChecked());

        // Moving the toolbar to 340,260 must be stored on close and restored on the next open.
        bar->move(340, 260);
        closeWindow();
        QCOMPARE(stored(QStringLiteral("View/Toolbars/ScriptToolbar/DockedTo")), QStringLiteral("+"));
        QCOMPARE(stored(QStringLiteral("View/Toolbars/ScriptToolbar/FloatLeft")), QStringLiteral("340"));
        QCOMPARE(stored(QStringLiteral("View/Toolbars/ScriptToolbar/FloatTop")), QStringLiteral("260"));

        openWindow();
        bar = toolbar("ScriptToolbar");
        QVERIFY(bar->isFloating());
        QCOMPARE(bar->pos(), QPoint(340, 260));
        // Its own close button hides it and clears both ticks.
        QVERIFY(bar->close());
        QVERIFY(bar->isHidden());
        QVERIFY(!action("MMNU_W_ScriptToolbar")->isChecked());
        QVERIFY(!action("POP_E_PasekJS")->isChecked());
        closeWindow();
        QCOMPARE(stored(QStringLiteral("View/Toolbars/ScriptToolbar/Visible")), QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("View/Toolbars/ScriptToolbar/DockedTo")), QStringLiteral("+"));
    }

    // The same floating setup for MainMenu981 must give a title bar but no close button.
    void floatingMenuBarHasNoCloseButton()
    {
        {
            SettingsStore store;
            store.writeString(QStringLiteral("View/Toolbars/MainMenu981/Visible"), QStringLiteral("1"));
            store.writeString(QStringLiteral("View/Toolbars/MainMenu981/DockedTo"), QStringLiteral("+"));
            store.sync();
        }
        openWindow();
        QToolBar *menu = window->findChild<QToolBar *>(QStringLiteral("MainMenu981"));
        QVERIFY(menu->isFloating());
        QCOMPARE(menu->windowTitle(), QStringLiteral("Pasek menu"));
        QVERIFY(menu->windowFlags() & Qt::WindowTitleHint);
        QVERIFY(!(menu->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // The main window's title must be exactly AppInfo::title, and a TIdzDoDlg built with 64046 and
    // 1 must show "Max. 64046".
    void captionsAreExactlyTheirOwnTexts()
    {
        openWindow();
        QCOMPARE(window->windowHandle()->title(), AppInfo::title);
        TIdzDoDlg jump(64046, 1, window.get());
        jump.show();
        QVERIFY(QTest::qWaitForWindowExposed(&jump));
        QCOMPARE(jump.windowHandle()->title(), QStringLiteral("Max. 64046"));
    }

    // Each row gives a status panel index and a long text that the panel must fit.
    void statusPanelsFitTheirLongestTexts_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("text");
        QTest::newRow("changed") << 0 << QStringLiteral("zmodyfikowany");
        QTest::newRow("line") << 1 << QStringLiteral("linia 454036");
        QTest::newRow("column") << 2 << QStringLiteral("kol. 123456");
        QTest::newRow("overwrite") << 3 << QStringLiteral("nadpisywanie");
    }
    void statusPanelsFitTheirLongestTexts()
    {
        QFETCH(int, panel);
        QFETCH(QString, text);
        openWindow();
        StatusPanels *status = window->statusPanels();
        status->setPanelText(panel, text);
        QTest::qWait(10);
        auto *label = status->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(panel));
        QVERIFY(label);
        // On failure, the message shows the contents width against the text's advance.
        QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(text),
                 qPrintable(QStringLiteral("%1 < %2").arg(label->contentsRect().width())
                                .arg(label->fontMetrics().horizontalAdvance(text))));
        // The design widths stay the least.
        const int design[] = {90, 55, 55, 75};
        // design is indexed by the panel column, 0 to 3, from the data rows.
        QVERIFY(label->width() >= design[panel]);
    }

    // After the Polish translations are installed into the application, the standard Cancel and
    // Yes buttons must show the expected texts.
    void qtOwnTextsArePolish()
    {
        QVERIFY(QtTranslations::InstallPolish(*qApp));
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
        QMessageBox message;
        message.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(message.button(QMessageBox::Yes)->text(), QStringLiteral("&Tak"));
    }

    // Runs the real startup with a broken library file and checks that no notice appears while a
    // TSplashForm widget is visible.
    void startupMessagesWaitForTheSplash()
    {
        // The scripted dialogs are dropped first, so the watching service is the one installed.
        dialogs.reset();
        SplashWatchingDialogs watching;
        {
            QDir().mkpath(AppFolders::libraryFolder());
            QFile tree(QDir(AppFolders::libraryFolder()).filePath(QStringLiteral("uscripts.dat")));
            QVERIFY(tree.open(QIODevice::WriteOnly));
            // The file's first line has two leading tabs, and startup must report it with the
            // "Invalid TreeNode Level" notice.
            tree.write("\t\tSkrypty\r\n"); // a first node two levels deep
        }
        window = Startup::OpenMainWindow();
        // QTRY_VERIFY keeps processing events until the first notice arrives or it times out.
        QTRY_VERIFY(!watching.texts.isEmpty());
        QVERIFY(!watching.splashSeen);
        QVERIFY(watching.texts.contains(QStringLiteral("Invalid TreeNode Level")));
        // The data file and its .bak are removed, so later tests do not load them.
        for (const char *name : {"uscripts.dat", "uscripts.dat.bak"})
            QFile::remove(QDir(AppFolders::libraryFolder()).filePath(QString::fromLatin1(name)));
        closeWindow();
    }
};

// A custom main lets PrepareProcess run before the QApplication is constructed, which QTEST_MAIN
// would not allow.
int main(int argc, char **argv)
{
    // As the program starts: one OpenGL context shared by the window and the browser engine.
    Startup::PrepareProcess();
    QApplication app(argc, argv);
    TestWindowLayout test;
    // Lets QTest resolve test data paths relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowlayout.moc"
