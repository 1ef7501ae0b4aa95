// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/MainWindow.h"
#include "app/StatusPanels.h"
#include "document/DocumentCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "preview/LivePreview.h"
#include "preview/PreviewCommands.h"
#include "preview/PreviewConsole.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewWiring.h"
#include "support/FakeShellOpener.h"
#include "support/ScriptedDialogs.h"
#include "support/TestWindow.h"
#include "workbench/CommandTable.h"

using namespace Qt::StringLiterals;

class TestPreviewLive : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<FakeShellOpener> shell;
    std::unique_ptr<MainWindow> window;

    LivePreview *live() const { return LivePreviewOf(*window); }
    QAction *liveSwitch() const { return window->commands().action(u"MMNU_V_Zywo"_s); }
    QWidget *box() const { return window->findChild<QWidget *>(u"PNL_Zywo"_s); }
    QWebEngineView *view() const { return live()->pane()->view(); }
    EditorPane *body() const { return window->panes().body(); }

    void openWindow()
    {
        TestWindow::open(window, [](MainWindow &w) { InstallPreview(w); });
    }
    // The first paint has been and gone: what it restores is in place.
    void waitForFirstPaint() { QTRY_VERIFY(window->previewPageAvailable()); }

    // Runs `action` and waits until the live page has loaded after it; false when it never did.
    bool liveLoadAfter(const std::function<void()> &action)
    {
        int loaded = 0;
        QMetaObject::Connection watch;
        const auto watchLoads = [&] {
            watch = connect(view()->page(), &QWebEnginePage::loadingChanged, this, [&](const QWebEngineLoadingInfo &info) {
                loaded += info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
            });
        };
        // The page comes with the switch, or is there already.
        if (live()->pane())
            watchLoads();
        action();
        if (!live()->pane())
            return false;
        if (!watch)
            watchLoads();
        const bool ok = QTest::qWaitFor([&] { return loaded > 0; }, 20000);
        disconnect(watch);
        return ok;
    }
    bool switchOn()
    {
        return liveLoadAfter([this] { liveSwitch()->trigger(); });
    }
    // A value the page's script computes, once it has come back.
    QVariant inPage(const QString &script)
    {
        QVariant value;
        bool done = false;
        view()->page()->runJavaScript(script, [&](const QVariant &v) {
            value = v;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            return QVariant(u"(no answer)"_s);
        return value;
    }
    // Letters typed at the end of the BODY pane, as the user types them.
    void typeAtEnd(const QString &text)
    {
        body()->setFocus();
        body()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        QTest::keyClicks(body(), text);
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(u"Velmora Software/Notarion.ini"_s));
        dialogs = std::make_unique<ScriptedDialogs>();
        shell = std::make_unique<FakeShellOpener>();
        if (!PreviewPane::engineInstalled())
            QSKIP("the browser engine is not installed");
        openWindow();
        waitForFirstPaint();
    }
    void cleanup()
    {
        TestWindow::close(window);
        shell.reset();
        dialogs.reset();
    }

    // The switch as it was left comes back with the next start, in the menu and on the page.
    void switchIsRemembered_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("left on") << true;
        QTest::newRow("switched on and off again") << false;
    }
    void switchIsRemembered()
    {
        QFETCH(bool, on);
        QVERIFY(!liveSwitch()->isChecked());
        QVERIFY(!box());
        QVERIFY(switchOn());
        if (!on)
            liveSwitch()->trigger();
        TestWindow::close(window);

        openWindow();
        waitForFirstPaint();
        QCOMPARE(liveSwitch()->isChecked(), on);
        QCOMPARE(live()->isOn(), on);
        if (!on)
            return;
        // Beside the panes, on the editor page, with its page loading.
        QTRY_VERIFY(box() && box()->isVisible());
        const QPoint boxAt = box()->mapTo(window.get(), QPoint());
        const QPoint bodyAt = body()->mapTo(window.get(), QPoint());
        QVERIFY(boxAt.x() >= bodyAt.x() + body()->width());
        // Its first page may still be loading: the one after the change comes in the end.
        QVERIFY(liveLoadAfter([this] { TestWindow::setPanes(*window, QString(), u"<P>znowu</P>"_s); }));
        QTRY_COMPARE_WITH_TIMEOUT(inPage(u"document.body.innerText"_s).toString(), u"znowu"_s, 20000);
        // The preview bar of the "Podgląd" page carries the switch too.
        window->commands().action(u"Podgld1"_s)->trigger();
        auto *bar = window->previewPage()->findChild<QToolButton *>(u"BTN_IE_Zywo"_s);
        QVERIFY(bar);
        QVERIFY(bar->isChecked());
    }

    // A pause in typing brings the page up to date; the keys stay in the pane.
    void typingPauseRefreshes()
    {
        TestWindow::setPanes(*window, QString(), u"<B>stary</B>"_s);
        QVERIFY(switchOn());
        QCOMPARE(inPage(u"document.body.innerText"_s).toString(), u"stary"_s);
        QVERIFY(liveLoadAfter([this] { typeAtEnd(u" nowy"_s); }));
        QCOMPARE(inPage(u"document.body.innerText"_s).toString(), u"stary nowy"_s);
        QVERIFY(body()->hasFocus());
        QCOMPARE(body()->contractText(), u"<B>stary</B> nowy"_s);
    }

    // Each new page opens where the reader had scrolled the last one to, also when the script
    // now stands in another folder (a file opened), so that the page's address changed.
    void scrollPositionKept_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("typed") << false;
        QTest::newRow("opened from a file") << true;
    }
    void scrollPositionKept()
    {
        QFETCH(bool, opened);
        const QString tall = u"<DIV STYLE=\"height:5000px\">wysoka</DIV>"_s;
        TestWindow::setPanes(*window, QString(), tall);
        QVERIFY(switchOn());
        QCOMPARE(inPage(u"window.scrollTo(0, 700); window.scrollY"_s).toInt(), 700);
        QTRY_COMPARE(view()->page()->scrollPosition().y(), 700.0);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"wysoka.js"_s);
        if (opened) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write((u"<!-- fragment do sekcji HEAD -->\r\n\r\n<!-- fragment do sekcji BODY -->\r\n"_s + tall
                       + u"x\r\n"_s).toUtf8());
        }
        QVERIFY(liveLoadAfter([&] {
            if (opened)
                QVERIFY(window->document().openFile(file));
            else
                typeAtEnd(u"x"_s);
        }));
        QTRY_COMPARE(inPage(u"window.scrollY"_s).toInt(), 700);
        QCOMPARE(inPage(u"document.body.innerText.trim()"_s).toString(), u"wysoka\nx"_s);
    }

    // What the page reports is listed under it, at the pane's line; a script the page could not
    // run as meant says so instead of showing.
    void pageReportsUnderIt()
    {
        QVERIFY(switchOn());
        QVERIFY(liveLoadAfter([this] {
            TestWindow::setPanes(*window, QString(), u"<P>a</P>\r\n<SCRIPT>nieznana();</SCRIPT>"_s);
        }));
        auto *list = box()->findChild<QTreeWidget *>(u"LST_Konsola"_s);
        QVERIFY(list);
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 1, 10000);
        QCOMPARE(list->topLevelItem(0)->text(1), u"Uncaught ReferenceError: nieznana is not defined"_s);
        QCOMPARE(list->topLevelItem(0)->text(2), u"BODY, linia 2"_s);
        QVERIFY(list->isVisible());
        QVERIFY(list->mapTo(box(), QPoint()).y() >= view()->mapTo(box(), QPoint()).y() + view()->height());
        QCOMPARE(window->statusPanels()->panelText(4), u"Podpowiedź: Błędy skryptu: 1"_s);

        auto *note = box()->findChild<QLabel *>(u"LBL_Zywo"_s);
        QVERIFY(!note->isVisible());
        TestWindow::setPanes(*window, QString(), u"<SCRIPT>window.close();</SCRIPT>"_s);
        QTRY_VERIFY(note->isVisible());
        QCOMPARE(note->text(), PreviewCommands::refusalText());
        QVERIFY(dialogs->asked.isEmpty());
    }

    // A box the live page asks for waits over that page; the keys stay in the pane typed in.
    void boxLeavesTheKeysInThePane()
    {
        QVERIFY(switchOn());
        body()->setFocus();
        // The page waits in the box's own event loop: the user types and answers from inside it.
        bool keptKeys = false;
        bool answered = false;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            auto *box = view()->findChild<QWidget *>(u"PageDialogBox"_s);
            if (!box || !box->isVisible() || answered)
                return;
            keptKeys = body()->hasFocus();
            body()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
            QTest::keyClicks(QApplication::focusWidget(), u"ab"_s);
            answered = true;
            box->findChild<QPushButton *>(u"Przycisk_OK"_s)->click();
        });
        user.start(20);
        TestWindow::setPanes(*window, QString(), u"<SCRIPT>alert('pytanie');</SCRIPT>"_s);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QVERIFY(keptKeys);
        QCOMPARE(body()->contractText(), u"<SCRIPT>alert('pytanie');</SCRIPT>ab"_s);
    }

    // F11 and F12 work as before; the live page is loaded again when the editor page comes
    // back after the script changed behind the "Podgląd" page.
    void previewPageBesideLive()
    {
        QVERIFY(switchOn());
        PreviewCommands *preview = PreviewCommandsOf(*window);
        QSignalSpy tabLoaded(preview->pane()->view(), &QWebEngineView::loadFinished);
        window->commands().action(u"Podgld1"_s)->trigger();
        QVERIFY(tabLoaded.wait(20000));
        QCOMPARE(window->mainBook()->currentWidget(), window->previewPage());
        QVERIFY(!box()->isVisible());
        TestWindow::setPanes(*window, QString(), u"<P>w tle</P>"_s);
        // The pause passes while the editor page is hidden.
        QTest::qWait(2 * LivePreview::PauseMs);
        QVERIFY(liveLoadAfter([this] { window->commands().action(u"Showeditortab1"_s)->trigger(); }));
        QVERIFY(box()->isVisible());
        QCOMPARE(inPage(u"document.body.innerText"_s).toString(), u"w tle"_s);
    }
};

QTEST_MAIN(TestPreviewLive)
#include "tst_preview_live.moc"
