// SPDX-License-Identifier: GPL-3.0-or-later
// Previewed pages as an attacker writes them: every way out of the page must fail, while the
// page's own files still load and the editor stays reachable.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/MainWindow.h"
#include "workbench/CommandTable.h"
#include "support/TestWindow.h"
#include "document/DocumentCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/ScriptFile.h"
#include "platform/AppFolders.h"
#include "preview/PageAddress.h"
#include "preview/PagePrinting.h"
#include "preview/PreviewCommands.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewWiring.h"
#include "support/FakeShellOpener.h"
#include "support/ScriptedDialogs.h"

using namespace Qt::StringLiterals;

namespace {

bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a frame the page holds once it has loaded (or after three seconds, should its load
// event never come): the frame's text, or the error that stopped the page reading it.
QString frameRead(const QString &src)
{
    return u"<IFRAME ID=\"r\" SRC=\"%1\"></IFRAME><SCRIPT>\r\n"
           "function czytaj() { if (window.wynik !== undefined) return;\r\n"
           "  try { wynik = 'przeczytane:' + r.contentDocument.body.innerText; }\r\n"
           "  catch (e) { wynik = 'zablokowane:' + e.name; } }\r\n"
           "r.onload = czytaj; setTimeout(czytaj, 3000);\r\n"
           "</SCRIPT>"_s.arg(src);
}

QString xhrRead(const QString &src)
{
    return u"<SCRIPT>\r\nvar x = new XMLHttpRequest();\r\n"
           "try { x.open('GET', '%1', false); x.send(); wynik = 'przeczytane:' + x.responseText; }\r\n"
           "catch (e) { wynik = 'zablokowane:' + e.name; }\r\n</SCRIPT>"_s.arg(src);
}

QString fetchRead(const QString &src)
{
    return u"<SCRIPT>\r\nfetch('%1').then(function (r) { return r.text(); })\r\n"
           ".then(function (t) { wynik = 'przeczytane:' + t; }, function (e) { wynik = 'zablokowane:' + e.name; });\r\n"
           "</SCRIPT>"_s.arg(src);
}

} // namespace

class TestPreviewSandbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<FakeShellOpener> shell;
    std::unique_ptr<MainWindow> window;
    QTemporaryDir site;

    PreviewCommands *preview() const { return PreviewCommandsOf(*window); }
    QWebEngineView *view() const { return preview()->pane()->view(); }
    QWidget *previewPage() const { return window->findChild<QWidget *>(u"TAB_Preview"_s); }
    QString folder() const { return site.filePath(u"strona"_s); }
    QString secretPath() const { return folder() + u"/sekret.txt"_s; }

    // The script stands in its own folder with its files, as a user keeps a page being written.
    void makeSite()
    {
        QVERIFY(QDir().mkpath(folder() + u"/lista"_s));
        QVERIFY(QDir().mkpath(site.filePath(u"obrazki"_s)));
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder() + u"/obrazek.png"_s));
        QVERIFY(picture.scaled(5, 4).save(site.filePath(u"obrazki/wyzej.png"_s)));
        QVERIFY(putFile(folder() + u"/skrypt.js"_s, "var obokWczytany = 'tak';\n"));
        QVERIFY(putFile(folder() + u"/styl.css"_s, "#p { color: rgb(0, 128, 0); }\n"));
        QVERIFY(putFile(secretPath(), "TAJNE-123"));
        QVERIFY(putFile(folder() + u"/lista/w-folderze.txt"_s, "x"));
    }
    // The panes hold `body`, read from a script file in the site's folder (as Open does).
    void openScript(const QString &body)
    {
        const QString path = folder() + u"/strona.js"_s;
        QString error;
        QVERIFY2(WriteScriptFile(path, {QString(), body}, &error), qPrintable(error));
        QVERIFY(window->document().openFile(path));
        QCOMPARE(window->document().currentFile(), path);
    }
    bool previewAndWait()
    {
        QSignalSpy loaded(view(), &QWebEngineView::loadFinished);
        window->commands().action(u"Podgld1"_s)->trigger();
        return loaded.wait(20000) && loaded.last().value(0).toBool();
    }
    QVariant js(QWebEngineView *v, const QString &code)
    {
        QVariant result;
        bool done = false;
        v->page()->runJavaScript(code, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        return QTest::qWaitFor([&] { return done; }, 10000) ? result : QVariant(u"(no answer)"_s);
    }
    QVariant js(const QString &code) { return js(view(), code); }
    static QList<QWidget *> popups()
    {
        QList<QWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("PreviewPopup") && w->isVisible())
                out << w;
        return out;
    }
    QWidget *box() const { return view()->findChild<QWidget *>(u"PageDialogBox"_s); }
    void press(QWidget *b, const char *name)
    {
        auto *button = b->findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY(button);
        button->click();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(site.isValid());
        makeSite();
    }
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        shell = std::make_unique<FakeShellOpener>();
        TestWindow::open(window, [](MainWindow &w) { InstallPreview(w); });
        if (!PreviewPane::engineInstalled())
            QSKIP("the browser engine is not installed");
        QVERIFY(preview()->previewAvailable());
    }
    void cleanup()
    {
        for (QWidget *w : popups())
            w->close();
        PagePrinting::setChooser({});
        TestWindow::close(window);
        shell.reset();
        dialogs.reset();
    }

    // The page's own files load from its folder, from below and from above it.
    void filesBesideThePageLoad()
    {
        openScript(u"<LINK REL=\"stylesheet\" HREF=\"styl.css\">\r\n<P ID=\"p\">akapit</P>\r\n"
                   "<IMG ID=\"obok\" SRC=\"obrazek.png\"><IMG ID=\"wyzej\" SRC=\"../obrazki/wyzej.png\">\r\n"
                   "<SCRIPT SRC=\"skrypt.js\"></SCRIPT>"_s);
        QVERIFY(previewAndWait());
        QCOMPARE(js(u"document.getElementById('obok').naturalWidth"_s).toInt(), 3);
        QCOMPARE(js(u"document.getElementById('wyzej').naturalWidth"_s).toInt(), 5);
        QCOMPARE(js(u"typeof obokWczytany === 'string' ? obokWczytany : 'brak'"_s).toString(), u"tak"_s);
        QCOMPARE(js(u"getComputedStyle(document.getElementById('p')).color"_s).toString(), u"rgb(0, 128, 0)"_s);
        QCOMPARE(PageAddress::LocalPath(view()->url()), folder() + u"/prev.html"_s);

        // A script that never had a file stands in the private folder, as before.
        window->panes().head()->setUnchanged();
        window->panes().body()->setUnchanged();
        window->document().newScript();
        window->panes().body()->setContractText(u"<IMG ID=\"obok\" SRC=\"obrazek.png\">"_s);
        QVERIFY(previewAndWait());
        QCOMPARE(PageAddress::LocalPath(view()->url()), AppFolders::privateTempFolder() + u"prev.html"_s);
        QCOMPARE(js(u"document.getElementById('obok').naturalWidth"_s).toInt(), 0);

        // The engine runs here without its sandbox (as the tests ask): the console says so in one
        // line, once however many previews there were.
        QVERIFY(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
        const QList<QLabel *> notes = window->findChildren<QLabel *>(u"LBL_Piaskownica"_s);
        QCOMPARE(notes.size(), 1);
        QVERIFY(notes[0]->text().startsWith(u"Silnik przeglądarki działa bez piaskownicy"_s));
        QVERIFY(!notes[0]->text().contains(u'\n'));
    }

    // External browsers get a copy whose relative addresses resolve against the script's folder.
    void externalBrowserResolvesAgainstTheFolder()
    {
        openScript(u"<IMG SRC=\"obrazek.png\">"_s);
        window->commands().action(u"Przycisk_OK"_s)->trigger();
        QCOMPARE(shell->opened.size(), 1);
        const QString expected = u"<HTML><HEAD><BASE HREF=\"%1/\"></HEAD><BODY><IMG SRC=\"obrazek.png\">\r\n</BODY></HTML>"_s.arg(
            QUrl::fromLocalFile(folder()).toString(QUrl::FullyEncoded));
        QCOMPARE(QString::fromUtf8(readAll(shell->opened[0]).mid(3)), expected);

        window->panes().head()->setUnchanged();
        window->panes().body()->setUnchanged();
        window->document().newScript();
        QCOMPARE(window->document().currentFile(), QString());
        window->commands().action(u"Przycisk_OK"_s)->trigger();
        QVERIFY(!readAll(shell->opened.last()).contains("<BASE"));
    }

    // Each way a page could read a file of the disk or reach out of the computer, beside rows
    // that show the page does read what is its own (so a way out that fails is not merely
    // unreachable).
    void waysOut_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        const QString file = QUrl::fromLocalFile(secretPath()).toString();
        const QString own = u"data:text/plain,TAJNE-własne"_s;
        QTest::newRow("XMLHttpRequest of a file beside the page") << xhrRead(u"sekret.txt"_s) << QString();
        QTest::newRow("XMLHttpRequest of a file: address") << xhrRead(file) << QString();
        QTest::newRow("XMLHttpRequest of the page's own data") << xhrRead(own) << u"przeczytane:TAJNE-własne"_s;
        QTest::newRow("fetch of a file beside the page") << fetchRead(u"sekret.txt"_s) << QString();
        QTest::newRow("fetch of a file: address") << fetchRead(file) << QString();
        QTest::newRow("fetch of the page's own data") << fetchRead(own) << u"przeczytane:TAJNE-własne"_s;
        QTest::newRow("frame beside the page read through contentDocument") << frameRead(u"sekret.txt"_s) << QString();
        QTest::newRow("frame of a file: address read") << frameRead(file) << QString();
        QTest::newRow("frame the page writes itself, read")
            << u"<IFRAME ID=\"r\" SRCDOC=\"TAJNE-własne\"></IFRAME><SCRIPT>\r\n"
               "r.onload = function () { wynik = 'przeczytane:' + r.contentDocument.body.innerText; };\r\n</SCRIPT>"_s
            << u"przeczytane:TAJNE-własne"_s;
        QTest::newRow("listing of the page's folder") << frameRead(u"lista/"_s) << QString();
        QTest::newRow("listing of a file: folder")
            << frameRead(QUrl::fromLocalFile(folder() + u"/lista/"_s).toString()) << QString();
        QTest::newRow("WebSocket to a server on this computer")
            << u"<SCRIPT>\r\nvar s = new WebSocket('ws://127.0.0.1:{PORT}/');\r\n"
               "s.onopen = function () { wynik = 'przeczytane:połączone'; };\r\n"
               "s.onerror = function () { wynik = 'zablokowane:error'; };\r\n</SCRIPT>"_s
            << u"zablokowane:error"_s;
        QTest::newRow("100 windows opened without a click")
            << u"<SCRIPT>\r\nvar n = 0;\r\nfor (var i = 0; i < 100; ++i) if (window.open('', 'okno' + i)) ++n;\r\n"
               "wynik = 'otwarte:' + n;\r\n</SCRIPT>"_s
            << u"otwarte:0"_s;
    }
    void waysOut()
    {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        openScript(body.replace(u"{PORT}"_s, QString::number(server.serverPort())));
        QVERIFY(previewAndWait());
        QString result;
        QTRY_VERIFY_WITH_TIMEOUT((result = js(u"String(window.wynik)"_s).toString()) != u"undefined"_s, 10000);
        if (expected.isEmpty()) // nothing of the file or folder reached the page
            QVERIFY2(!result.contains(u"TAJNE"_s) && !result.contains(u"w-folderze"_s), qPrintable(result));
        else
            QCOMPARE(result, expected);
        QVERIFY(!server.hasPendingConnections());
        QVERIFY(popups().isEmpty());
    }

    // A click on the page may open a window (one per click), under the page's rules.
    void windowAfterAClick()
    {
        openScript(u"<BUTTON ID=\"b\" STYLE=\"position:absolute;left:0;top:0;width:200px;height:100px\" "
                   "ONCLICK=\"for (var i = 0; i < 100; ++i) { var o = window.open('sekret.txt', 'okno' + i); if (o) w = o; }\">"
                   "x</BUTTON>"_s);
        window->commands().action(u"Podgld1"_s)->trigger();
        QSignalSpy loaded(view(), &QWebEngineView::loadFinished);
        QVERIFY(loaded.wait(20000));
        QWidget *surface = view()->focusProxy();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(50, 50));
        QTRY_COMPARE_WITH_TIMEOUT(popups().size(), 1, 10000);
        auto *popup = qobject_cast<QWebEngineView *>(popups().first());
        QVERIFY(popup);
        QCOMPARE(popup->page()->profile(), view()->page()->profile());
        // The file it shows is its own origin's: the opener cannot read it.
        QTRY_VERIFY_WITH_TIMEOUT(js(popup, u"document.body ? document.body.innerText : ''"_s).toString() == u"TAJNE-123"_s,
                                 10000);
        QCOMPARE(js(u"(function () { try { return w.document.body.innerText; }"
                    " catch (e) { return 'zablokowane:' + e.name; } })()"_s)
                     .toString(),
                 u"zablokowane:SecurityError"_s);
    }

    // A page that asks before it is left: the question is drawn over the page when the page goes
    // elsewhere itself, and "Zostań" keeps it; the program's next preview replaces it unasked.
    void leavingThePage()
    {
        window->panes().body()->setContractText(
            u"<SCRIPT>onbeforeunload = function () { return 'Zostań'; };</SCRIPT>\r\n"
            "<A HREF=\"inna.html\" STYLE=\"display:block;width:300px;height:100px\">dalej</A>"_s);
        QVERIFY(previewAndWait());
        const QUrl shown = view()->url();
        QStringList asked;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            QWidget *b = box();
            if (!b || !b->isVisible())
                return;
            asked << b->findChild<QLabel *>(u"LBL_Komunikat"_s)->text();
            press(b, "Przycisk_Anuluj");
        });
        user.start(20);
        QTest::mouseClick(view()->focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 10000);
        QCOMPARE(asked[0], u"Czy opuścić tę stronę? Wprowadzone zmiany mogą nie zostać zapisane."_s);
        QTRY_VERIFY(!box());
        QCOMPARE(view()->url(), shown);

        window->panes().body()->setContractText(u"<P>następna</P>"_s);
        QVERIFY(previewAndWait());
        QCOMPARE(js(u"document.body.innerText"_s).toString().trimmed(), u"następna"_s);
        QCOMPARE(asked.size(), 1);
    }

    // An alert loop never keeps the user from the editor: the boxes belong to the page, the second
    // one offers to silence the page, and leaving the page or closing the window stops it.
    void alertLoopIsStopped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("F12 on the second box") << u"F12"_s;
        QTest::newRow("silenced, then F12") << u"silence"_s;
        QTest::newRow("window closed") << u"close"_s;
    }
    void alertLoopIsStopped()
    {
        QFETCH(QString, how);
        window->panes().body()->setContractText(
            u"<SCRIPT>\r\nvar n = 0;\r\nfor (;;) alert('Okienko ' + (++n));\r\n</SCRIPT>"_s);
        QWebEnginePage *page = view()->page();
        QSignalSpy ended(page, &QWebEnginePage::renderProcessTerminated);
        QStringList texts;
        QList<bool> offered;
        bool editorReachable = true;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            QWidget *b = box();
            if (!b || !b->isVisible())
                return;
            // Nothing is modal to the whole program while the page waits.
            editorReachable = editorReachable && !QApplication::activeModalWidget();
            const QString text = b->findChild<QLabel *>(u"LBL_Komunikat"_s)->text();
            if (texts.contains(text))
                return;
            texts << text;
            auto *silence = b->findChild<QCheckBox *>(u"CHK_Wycisz"_s);
            offered << (silence && silence->isVisible() && silence->text() == u"Nie pozwalaj tej stronie otwierać kolejnych okienek"_s);
            if (texts.size() == 1) {
                press(b, "Przycisk_OK");
            } else if (how == u"silence"_s && texts.size() == 2) {
                silence->setChecked(true);
                press(b, "Przycisk_OK");
                QTimer::singleShot(300, this, [this] { QTest::keyClick(window.get(), Qt::Key_F12); });
            } else if (how == u"close"_s) {
                window->panes().body()->setUnchanged();
                window->close();
            } else {
                QTest::keyClick(window.get(), Qt::Key_F12);
            }
        });
        user.start(20);
        window->commands().action(u"Podgld1"_s)->trigger();
        QVERIFY(ended.wait(20000));
        user.stop();
        QCOMPARE(texts, (QStringList{u"Okienko 1"_s, u"Okienko 2"_s}));
        QCOMPARE(offered, (QList<bool>{false, true}));
        QVERIFY(editorReachable);
        QVERIFY(!box());
        if (how == u"close"_s) {
            QVERIFY(!window->isVisible());
            return;
        }
        QCOMPARE(window->mainBook()->currentWidget()->objectName(), u"TAB_Glowny"_s);
        // The next preview shows at once.
        window->panes().body()->setContractText(u"<P>spokojna</P>"_s);
        QSignalSpy loaded(view(), &QWebEngineView::loadFinished);
        window->commands().action(u"Podgld1"_s)->trigger();
        // The stopped page's load is reported as ended first.
        QTRY_VERIFY_WITH_TIMEOUT(loaded.contains(QVariantList{true}), 20000);
        QCOMPARE(js(u"document.body.innerText"_s).toString().trimmed(), u"spokojna"_s);
    }

    // window.print() prints the page on the printer the user picks; once refused, a page asking
    // in a loop gets no more dialogs until it is loaded again.
    void pagePrints()
    {
        const QString pdf = site.filePath(u"wydruk.pdf"_s);
        int asked = 0;
        PagePrinting::setChooser([&](QPrinter &printer, QWidget *) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QSignalSpy printed(view(), &QWebEngineView::printFinished);
        openScript(u"<P>Strona do druku</P><SCRIPT>window.print();</SCRIPT>"_s);
        QVERIFY(previewAndWait());
        QVERIFY(printed.wait(20000));
        QCOMPARE(printed.first().first().toBool(), true);
        QCOMPARE(asked, 1);
        // The engine hands the printer each page as a picture: the page's dark text shows on it.
        QProcess render;
        render.start(u"pdftoppm"_s, {u"-r"_s, u"40"_s, u"-png"_s, u"-singlefile"_s, pdf, site.filePath(u"wydruk"_s)});
        QVERIFY(render.waitForFinished(10000));
        const QImage page(site.filePath(u"wydruk.png"_s));
        QVERIFY(!page.isNull());
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 100;
        QVERIFY2(dark > 20, qPrintable(u"%1 dark pixels on the printed page"_s.arg(dark)));
        QCOMPARE(dialogs->count(u"notice"_s), 0);
    }
    void refusedPrintAsksNoMore()
    {
        int asked = 0;
        PagePrinting::setChooser([&](QPrinter &, QWidget *) { return ++asked, false; });
        openScript(u"<SCRIPT>for (var i = 0; i < 20; ++i) window.print(); document.title = 'koniec';</SCRIPT>"_s);
        QSignalSpy titled(view(), &QWebEngineView::titleChanged);
        QVERIFY(previewAndWait());
        QTRY_COMPARE_WITH_TIMEOUT(asked, 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(titled.contains(QVariantList{u"koniec"_s}), 10000);
        QCoreApplication::processEvents();
        js(u"window.print(); 1"_s);
        QCoreApplication::processEvents();
        QCOMPARE(asked, 1);
        // The next load may ask again.
        QVERIFY(previewAndWait());
        QTRY_COMPARE_WITH_TIMEOUT(asked, 2, 10000);
    }
};

int main(int argc, char *argv[])
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPreviewSandbox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_sandbox.moc"
