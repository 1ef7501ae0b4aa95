// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

#include "FakeBrowserRemote.h"
#include "platform/AppFolders.h"
#include "platform/TextCodec.h"
#include "preview/HandOffFile.h"
#include "preview/PopupPlacement.h"
#include "preview/PreviewPage.h"
#include "preview/ProcBrowserRemote.h"
#include "preview/SiblingLink.h"
#include "preview/WwwDde.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected content instead of aborting the test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only when the file opens and every byte is written; a short write counts as failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The tests run without a GUI and talk to no real browser except in remoteEndToEnd, which starts a
// script given by the build through FAKE_BROWSER.
class TestPreviewCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // PageText wraps the head and body panes in a fixed HTML skeleton and copies the fragments
    // byte for byte, CRLFs and non-ASCII text included.
    void pageText_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("page");
        QTest::newRow("empty panes") << QString() << QString()
                                     << QStringLiteral("<HTML><HEAD></HEAD><BODY></BODY></HTML>");
        QTest::newRow("fragments kept as they are")
            << QStringLiteral("<SCRIPT>\r\nvar a;\r\n</SCRIPT>\r\n") << QStringLiteral("Zażółć\r\n")
            << QStringLiteral("<HTML><HEAD><SCRIPT>\r\nvar a;\r\n</SCRIPT>\r\n</HEAD><BODY>Zażółć\r\n</BODY></HTML>");
    }
    void pageText()
    {
        QFETCH(QString, head);
        QFETCH(QString, body);
        QFETCH(QString, page);
        QCOMPARE(PreviewPage::PageText({head, body}), page);
        // The bare skeleton is 6+6+7+6+7+7 = 39 characters, so an empty preview has a known fixed
        // length.
        if (head.isEmpty() && body.isEmpty())
            QCOMPARE(page.size(), 39);
    }

    // A preview is refused in the internal pane when the page would call the window's own close(),
    // or when the exit script is selected, whatever the panes hold.
    void refusal_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("exitSelected");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << QStringLiteral("var x;") << QStringLiteral("<B>x</B>") << false << false;
        QTest::newRow("close in body") << QString() << QStringLiteral("<A HREF=\"javascript:window.close()\">") << false << true;
        QTest::newRow("Close in head, any case") << QStringLiteral("<SCRIPT>top.CLOSE( )</SCRIPT>") << QString() << false << true;
        // "closed" has no call parentheses and "close ()" sits in page text, not script, so
        // neither counts.
        QTest::newRow("closed is not a call") << QStringLiteral("closed") << QStringLiteral("close ()") << false << false;
        // Empty panes with exitSelected true show that the flag alone is enough to refuse.
        QTest::newRow("exit script selected") << QString() << QString() << true << true;
        // Only the window's own close() in script code: what else says "close(" previews.
        const auto js = [](const char *code) { return QStringLiteral("<SCRIPT>\r\n%1\r\n</SCRIPT>").arg(QLatin1String(code)); };
        QTest::newRow("window.close()") << js("function end() { window.close(); }") << QString() << false << true;
        QTest::newRow("self.close()") << QString() << js("setTimeout(function () { self.close() }, 10);") << false << true;
        QTest::newRow("bare close()") << QString() << js("if (done) close();") << false << true;
        QTest::newRow("handler calling close") << QString() << QStringLiteral("<INPUT TYPE=button onClick=\"top.close()\">")
                                               << false << true;
        // document.close() ends document output; it does not close the window, so the page still
        // previews.
        QTest::newRow("document.close()") << js("document.write('<P>x</P>');\r\ndocument.close();") << QString() << false
                                          << false;
        // A close() called on another object, such as menu or w, is not the window's own close.
        QTest::newRow("own object's close") << QString() << js("menu.close(); w.close();") << false << false;
        // A declaration named close is not a call on the window.
        QTest::newRow("own function named close") << js("function close(a) { a.x = 0; }") << QString() << false << false;
        QTest::newRow("in a comment") << QString() << js("// window.close();\r\n/* self.close() */") << false << false;
        QTest::newRow("in a string") << QString() << js("alert(\"window.close()\");") << false << false;
        QTest::newRow("in page text") << QString() << QStringLiteral("<P>Kliknij, aby wywołać close() okna.</P>") << false
                                      << false;
    }
    void refusal()
    {
        QFETCH(QString, head);
        QFETCH(QString, body);
        QFETCH(bool, exitSelected);
        QFETCH(bool, refused);
        QCOMPARE(PreviewPage::RefusesInternalPane({head, body}, exitSelected), refused);
    }

    // A whole document in the BODY, with nothing in the HEAD, is the page as it is.
    void wholeDocument_data()
    {
        // asItIs marks a body that is sent unwrapped; only leading whitespace and complete
        // comments may come before the DOCTYPE or HTML tag.
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("asItIs");
        const QString doc = QStringLiteral("<!DOCTYPE html>\r\n<html><body>x</body></html>");
        QTest::newRow("DOCTYPE") << QString() << doc << true;
        QTest::newRow("lower-case doctype after blanks") << QString() << QStringLiteral("\r\n  <!doctype html><p>x") << true;
        QTest::newRow("HTML tag with attributes") << QString() << QStringLiteral("<HTML LANG=\"pl\"><BODY>x</BODY></HTML>")
                                                  << true;
        QTest::newRow("after comments") << QString() << QStringLiteral("<!-- a -->\r\n<!--b--><HTML>") << true;
        // A head of whitespace only counts as empty, so the body still stands as the whole page.
        QTest::newRow("blank head") << QStringLiteral(" \r\n") << doc << true;
        QTest::newRow("head given") << QStringLiteral("<TITLE>t</TITLE>") << doc << false;
        QTest::newRow("text first") << QString() << QStringLiteral("x<HTML>") << false;
        // The tag name must end after HTML; a longer name such as HTMLX is a different tag.
        QTest::newRow("HTMLX is another tag") << QString() << QStringLiteral("<HTMLX>") << false;
        // An unclosed comment hides everything after it, so the HTML tag inside it is not seen.
        QTest::newRow("unclosed comment") << QString() << QStringLiteral("<!-- <HTML>") << false;
        QTest::newRow("fragment") << QString() << QStringLiteral("<P>x</P>") << false;
    }
    void wholeDocument()
    {
        QFETCH(QString, head);
        QFETCH(QString, body);
        QFETCH(bool, asItIs);
        QCOMPARE(PreviewPage::IsWholeDocument({head, body}), asItIs);
        const QString page = PreviewPage::PageText({head, body});
        // PageText and IsWholeDocument must agree: a whole document is returned unchanged,
        // anything else gets the same skeleton as in pageText.
        QCOMPARE(page, asItIs ? body : QStringLiteral("<HTML><HEAD>") + head + QStringLiteral("</HEAD><BODY>") + body
                                           + QStringLiteral("</BODY></HTML>"));
    }

    // The file is the page in UTF-8 behind a byte-order mark; every preview replaces it.
    void previewFile()
    {
        QString error;
        // The first write goes to the fixed name prev.html in the private temp folder, and every
        // later preview overwrites that same file.
        const QString path = PreviewPage::WriteFile({QStringLiteral("a"), QStringLiteral("ąę")}, &error);
        QVERIFY2(!path.isEmpty(), qPrintable(error));
        QCOMPARE(path, AppFolders::privateTempFolder() + QStringLiteral("prev.html"));
        QVERIFY(!PreviewPage::WriteFile({QStringLiteral("second"), QString()}).isEmpty());
        // The second write replaces the first completely; nothing of "a" or "ąę" is left behind
        // the UTF-8 byte-order mark.
        QCOMPARE(readAll(path), QByteArray("\xEF\xBB\xBF<HTML><HEAD>second</HEAD><BODY></BODY></HTML>"));
        QVERIFY(!PreviewPage::WriteFile({QString(), QStringLiteral("Łódź")}).isEmpty());
        QCOMPARE(readAll(path), QByteArray("\xEF\xBB\xBF<HTML><HEAD></HEAD><BODY>") + QStringLiteral("Łódź").toUtf8()
                                    + QByteArray("</BODY></HTML>"));
        QCOMPARE(PreviewPage::FileUrl(QStringLiteral("/run/a b/prev.html")), QStringLiteral("file:///run/a%20b/prev.html"));
    }

    // A link planted in place of the program's temporary files is replaced, never written through.
    void plantedLinksReplaced()
    {
        // Both links point to one outside file holding "cudzy"; if either write followed its link,
        // that content would change.
        QTemporaryDir dir;
        const QString outside = dir.filePath(QStringLiteral("cel.txt"));
        QFile target(outside);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("cudzy");
        target.close();
        const QString page = dir.filePath(QStringLiteral("prev.html"));
        const QString handOff = HandOffFile::PathIn(dir.path() + u'/');
        QVERIFY(QFile::link(outside, page));
        QVERIFY(QFile::link(outside, handOff));

        QCOMPARE(PreviewPage::WriteFileTo(page, {QStringLiteral("h"), QStringLiteral("b")}), page);
        QVERIFY(HandOffFile::Write(handOff, {QStringLiteral("h"), QStringLiteral("b")}));
        // The outside file is untouched, and both paths are now regular files holding the new
        // content.
        QCOMPARE(readAll(outside), QByteArray("cudzy"));
        QVERIFY(!QFileInfo(page).isSymLink() && !QFileInfo(handOff).isSymLink());
        QVERIFY(readAll(page).contains("<HEAD>h</HEAD>"));
        QVERIFY(readAll(handOff).startsWith("<!-- Do head -->"));
    }

    // A path whose folder does not exist makes WriteFileTo return an empty path and name the file
    // in the error text.
    void previewFileUnwritable()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(PreviewPage::WriteFileTo(dir.filePath(QStringLiteral("missing/prev.html")), {}, &error).isEmpty());
        QVERIFY(error.contains(QStringLiteral("prev.html")));
    }

    // The scheme is lower-cased and the rest kept; an address with a host but no path gains a
    // trailing slash, and one without a host gets "///".
    void normaliseUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("preview file") << QStringLiteral("file:///C|\\WINDOWS\\TEMP\\prev.html")
                                      << QStringLiteral("file:///C|\\WINDOWS\\TEMP\\prev.html");
        QTest::newRow("scheme lower-cased") << QStringLiteral("FILE:///run/user/0/prev.html")
                                            << QStringLiteral("file:///run/user/0/prev.html");
        QTest::newRow("host and path") << QStringLiteral("HTTP://www.example.pl/a/b.html")
                                       << QStringLiteral("http://www.example.pl/a/b.html");
        QTest::newRow("host alone") << QStringLiteral("http://host") << QStringLiteral("http://host/");
        QTest::newRow("no scheme, no host") << QStringLiteral("www.example.pl")
                                            << QStringLiteral("http:///www.example.pl");
        QTest::newRow("scheme without host") << QStringLiteral("mailto:a@b.pl") << QStringLiteral("mailto:///a@b.pl");
        // A colon at the very start does not make an empty scheme, so ":x" gets http as well.
        QTest::newRow("leading colon is no scheme") << QStringLiteral(":x") << QStringLiteral("http:///:x");
    }
    void normaliseUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, normalised);
        QCOMPARE(TWwwDde::NormaliseUrl(url), normalised);
    }

    // Each reply byte is printed in order in hex without leading zeros: FF, A, 0 and 1 give
    // "FFA01".
    void errorText_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("all set") << QByteArray("\xFF\xFF\xFF\xFF", 4) << QStringLiteral("Error FFFFFFFF");
        QTest::newRow("no leading zeros") << QByteArray("\xFF\x0A\x00\x01", 4) << QStringLiteral("Error FFA01");
    }
    void errorText()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        QCOMPARE(TWwwDde::ErrorText(reply), text);
    }

    // The service name is the application's file name cut at its first dot; backslashes are not
    // path separators here, so the whole Windows path stays, minus ".EXE".
    void serviceName()
    {
        FakeBrowserRemote remote;
        TWwwDde dde(remote);
        dde.setServiceApplication(QStringLiteral("C:\\Program Files\\IE\\IEXPLORE.EXE"));
        QCOMPARE(dde.serviceName(), QStringLiteral("C:\\Program Files\\IE\\IEXPLORE"));
        dde.setServiceApplication(QStringLiteral("/usr/lib/browser/web.browser.sh"));
        QCOMPARE(dde.serviceName(), QStringLiteral("web"));
    }

    // Each attempt connects; the first one that fails starts the program and connects once more,
    // later ones only connect again (a program that could not be started is tried again).
    void activate_data()
    {
        // refusals is how many connects the fake refuses, with -1 meaning every one; connects and
        // starts are the counts expected after a single Activate.
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("startSucceeds");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("connects");
        QTest::addColumn<int>("starts");
        QTest::newRow("running browser") << QStringLiteral("/b/web") << 0 << true << true << 1 << 0;
        QTest::newRow("started on the first attempt") << QStringLiteral("/b/web") << 1 << true << true << 2 << 1;
        QTest::newRow("third attempt") << QStringLiteral("/b/web") << 3 << true << true << 4 << 1;
        // Six refusals still succeed: 2 connects on the first attempt and 1 on each of five more
        // make 7, the same total as a browser that never answers.
        QTest::newRow("sixth attempt") << QStringLiteral("/b/web") << 6 << true << true << 7 << 1;
        QTest::newRow("never answers") << QStringLiteral("/b/web") << -1 << true << false << 7 << 1;
        // When starting fails nothing reconnects, so each of the six attempts makes one connect
        // and one start.
        QTest::newRow("cannot be started") << QStringLiteral("/b/web") << -1 << false << false << 6 << 6;
        // With no program set, Activate fails before any connect or start.
        QTest::newRow("no browser known") << QString() << -1 << true << false << 0 << 0;
    }
    void activate()
    {
        QFETCH(QString, program);
        QFETCH(int, refusals);
        QFETCH(bool, startSucceeds);
        FakeBrowserRemote remote;
        remote.refusals = refusals;
        remote.startSucceeds = startSucceeds;
        TWwwDde dde(remote);
        dde.setServiceApplication(program);
        // The no-op pause hook keeps the retries from waiting between attempts.
        dde.setPauseHook([](int) {});
        int busy = 0;
        QList<bool> busyCalls;
        // Each busy-on must be matched by a busy-off, so the counter returns to 0 whether Activate
        // succeeds or fails.
        dde.setBusyHook([&](bool on) {
            busy += on ? 1 : -1;
            busyCalls.append(on);
        });
        QTEST(dde.Activate(), "result");
        QTEST(int(remote.connects.size()), "connects");
        QTEST(int(remote.starts.size()), "starts");
        QCOMPARE(busy, 0);
        for (const QString &c : std::as_const(remote.connects))
            QCOMPARE(c, QStringLiteral("web|WWW_Activate"));
        // A second Activate is used to check the item and timeout sent to a browser that answers
        // at once.
        if (dde.Activate() && remote.refusals == 0) {
            QCOMPARE(remote.items.value(0), QByteArray("0xFFFFFFFF,0x0"));
            QCOMPARE(remote.timeouts.value(0), TWwwDde::TimeoutMs);
        }
    }

    void openUrl_data()
    {
        QTest::addColumn<QStringList>("served");
        // An empty optional stands for a browser that gives no reply to WWW_OpenURL.
        QTest::addColumn<std::optional<QByteArray>>("reply");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("error");
        const QStringList both{QStringLiteral("WWW_Activate"), QStringLiteral("WWW_OpenURL")};
        // Any non-error reply is accepted, including window number 0.
        QTest::newRow("accepted") << both << std::optional(QByteArray("\x01\x00\x00\x00", 4)) << true << QString();
        QTest::newRow("window number 0 is accepted") << both << std::optional(QByteArray("\x00\x00\x00\x00", 4)) << true << QString();
        QTest::newRow("no reply") << both << std::optional<QByteArray>() << false << QString();
        QTest::newRow("error reply") << both << std::optional(QByteArray("\xFF\x0A\x00\x01", 4)) << false
                                     << QStringLiteral("Error FFA01");
        // When the browser serves only WWW_Activate, OpenURL fails without reporting an error
        // text.
        QTest::newRow("topic not served") << QStringList{QStringLiteral("WWW_Activate")}
                                          << std::optional(QByteArray("\x01", 1)) << false << QString();
    }
    // A running browser is never started again, whatever it answers.
    void openUrl()
    {
        QFETCH(QStringList, served);
        QFETCH(std::optional<QByteArray>, reply);
        FakeBrowserRemote remote;
        remote.served = served;
        remote.openReply = reply;
        TWwwDde dde(remote);
        dde.setServiceApplication(QStringLiteral("/usr/bin/web"));
        QStringList errors;
        // The error hook collects texts, so only an error reply is reported and a missing reply
        // stays silent.
        dde.setErrorHook([&](const QString &text) { errors.append(text); });
        QTEST(dde.OpenURL(QStringLiteral("FILE:///run/notarion/prev.html")), "result");
        QFETCH(QString, error);
        QCOMPARE(errors, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(remote.connects.value(0), QStringLiteral("web|WWW_Activate"));
        // A browser that is connected is never started, whatever OpenURL later receives.
        QCOMPARE(remote.starts, QStringList());
        if (served.contains(QStringLiteral("WWW_OpenURL"))) {
            // The item holds the normalised, quoted address followed by fixed fields, and is sent
            // with a 1000 ms timeout.
            QCOMPARE(remote.items.last(), QByteArray("\"file:///run/notarion/prev.html\",,0xFFFFFFFF,0x0,,,,"));
            QCOMPARE(remote.timeouts.last(), 1000);
        }
    }

    // With no service application set, OpenURL fails without even trying to connect.
    void openUrlWithoutBrowser()
    {
        FakeBrowserRemote remote;
        TWwwDde dde(remote);
        QVERIFY(!dde.OpenURL(QStringLiteral("file:///x")));
        QVERIFY(remote.connects.isEmpty());
    }

    // urlOfItem takes the address from the leading quote up to the quote that closes the field, so
    // a quote inside the path stays in the URL.
    void urlOfItem_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("url");
        QTest::newRow("open item") << QByteArray("\"file:///a b/prev.html\",,0xFFFFFFFF,0x0,,,,")
                                   << QStringLiteral("file:///a b/prev.html");
        QTest::newRow("quote in the path") << QByteArray("\"file:///a\"b/prev.html\",,0xFFFFFFFF,0x0,,,,")
                                           << QStringLiteral("file:///a\"b/prev.html");
        // A field with no opening quote, or no closing one, yields an empty URL.
        QTest::newRow("unquoted") << QByteArray("file:///x,,") << QString();
        QTest::newRow("unterminated") << QByteArray("\"file:///x") << QString();
    }
    void urlOfItem()
    {
        QFETCH(QByteArray, item);
        QTEST(ProcBrowserRemote::urlOfItem(item), "url");
    }

    // A process counts when its executable or first argument is the program (or bears its
    // name), or when the program is the script it runs.
    void runningProgram_data()
    {
        // exe names the file the fake process's exe link points to; args becomes its NUL-separated
        // command line.
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QByteArrayList>("args");
        QTest::addColumn<bool>("running");
        QTest::newRow("executable") << QStringLiteral("browser") << QByteArrayList{"x"} << true;
        QTest::newRow("first argument by name") << QStringLiteral("other") << QByteArrayList{"/opt/b/browser", "-x"} << true;
        QTest::newRow("script path") << QStringLiteral("other") << QByteArrayList{"/bin/sh", "@program"} << true;
        // A matching name after the first argument does not count, so a search for the browser is
        // not mistaken for the browser.
        QTest::newRow("name as second argument") << QStringLiteral("other") << QByteArrayList{"grep", "browser"} << false;
        QTest::newRow("another program") << QStringLiteral("other") << QByteArrayList{"other"} << false;
    }
    void runningProgram()
    {
        QFETCH(QString, exe);
        QFETCH(QByteArrayList, args);
        QTemporaryDir dir;
        // Both the program and the other file exist, so the exe links resolve to real files.
        const QString program = dir.filePath(QStringLiteral("browser"));
        QVERIFY(writeAll(program, "#!/bin/sh\n"));
        QVERIFY(writeAll(dir.filePath(QStringLiteral("other")), "#!/bin/sh\n"));
        const QString proc = dir.filePath(QStringLiteral("proc"));
        QVERIFY(QDir().mkpath(proc + QStringLiteral("/4242")));
        // A non-numeric entry in the fake proc folder must be skipped rather than read as a
        // process.
        QVERIFY(QDir().mkpath(proc + QStringLiteral("/self-not-a-pid")));
        QVERIFY(QFile::link(dir.filePath(exe), proc + QStringLiteral("/4242/exe")));
        QByteArray cmdline;
        for (const QByteArray &a : std::as_const(args))
            cmdline += (a == "@program" ? QFile::encodeName(program) : a) + '\0';
        QVERIFY(writeAll(proc + QStringLiteral("/4242/cmdline"), cmdline));
        // The proc folder is passed to ProcBrowserRemote, so only the fake entry is examined.
        QTEST(ProcBrowserRemote(proc).isRunning(program), "running");
    }

    // The real transport against a fake browser program: started once when not running, then
    // given the address, also when its launcher replaced itself by a program of another name.
    void remoteEndToEnd_data()
    {
        QTest::addColumn<bool>("launcher");
        QTest::newRow("browser script") << false;
        QTest::newRow("launcher") << true;
    }
    // The fake browser logs "url <address>" and "started <pid>" lines to the file named by
    // FAKE_BROWSER_LOG; FAKE_BROWSER_EXEC makes it act as a launcher.
    void remoteEndToEnd()
    {
        QFETCH(bool, launcher);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("urls.txt"));
        const QString program = dir.filePath(QStringLiteral("fake-browser.sh"));
        QVERIFY(QFile::copy(QStringLiteral(FAKE_BROWSER), program));
        // The copy needs the owner execute bit, or it cannot be started as a program.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("FAKE_BROWSER_LOG", QFile::encodeName(log));
        if (launcher)
            qputenv("FAKE_BROWSER_EXEC", "1");

        ProcBrowserRemote remote;
        TWwwDde dde(remote);
        dde.setServiceApplication(program);
        // The program must not be running beforehand, otherwise no start would be expected.
        QVERIFY(!remote.isRunning(program));
        const bool opened = dde.OpenURL(QStringLiteral("file:///run/notarion/prev.html"));
        // QTRY_VERIFY polls because the browser runs on its own and logs after OpenURL returns.
        QTRY_VERIFY(readAll(log).contains("url file:///run/notarion/prev.html"));
        QTRY_VERIFY(readAll(log).contains("started "));
        int started = 0;
        for (const QByteArray &line : readAll(log).split('\n'))
            if (line.startsWith("started ")) {
                ++started;
                ::kill(pid_t(line.mid(8).toLongLong()), SIGTERM);
            }
        // The variables are cleared before the final checks, so a failing check there does not
        // leave them set for later tests.
        qunsetenv("FAKE_BROWSER_LOG");
        qunsetenv("FAKE_BROWSER_EXEC");
        QVERIFY(opened);
        // Exactly one start proves the running launcher was found again and not started a second
        // time.
        QCOMPARE(started, 1);
    }

    // Text puts a marker line before each pane and a CRLF after the head; with empty panes that
    // leaves a blank line before the body marker.
    void handOffText_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty panes") << QString() << QString()
                                     << QStringLiteral("<!-- Do head -->\r\n\r\n<!-- Do body -->\r\n");
        QTest::newRow("fragments") << QStringLiteral("a\r\n") << QStringLiteral("b")
                                   << QStringLiteral("<!-- Do head -->\r\na\r\n\r\n<!-- Do body -->\r\nb");
    }
    void handOffText()
    {
        QFETCH(QString, head);
        QFETCH(QString, body);
        QTEST(HandOffFile::Text({head, body}), "text");
    }

    void handOffFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("temp/"));
        QVERIFY(HandOffFile::EnsureFolder(folder));
        const QString path = HandOffFile::PathIn(folder);
        // PathIn joins the folder and a fixed file name, so the hand-off file is always found at
        // the same place.
        QVERIFY(path.endsWith(QStringLiteral("/temp/~mod$30j.tmp")));
        QVERIFY(HandOffFile::Write(path, {QStringLiteral("ą"), QStringLiteral("b")}));
        // The file is written with TextCodec::encode, not the UTF-8 with a byte-order mark used
        // for prev.html.
        QCOMPARE(readAll(path), TextCodec::encode(QStringLiteral("<!-- Do head -->\r\ną\r\n<!-- Do body -->\r\nb")));
        // EnsureFolder fails when a regular file stands where a parent folder is needed.
        QVERIFY(!HandOffFile::EnsureFolder(path + QStringLiteral("/sub/")));
    }

    void frames_data()
    {
        QTest::addColumn<QString>("path");
        // The paths check that spaces, non-ASCII letters and an empty path all survive encoding
        // and decoding.
        QTest::newRow("plain") << QStringLiteral("/home/u/.local/share/Velmora Software/Notarion/temp/~mod$30j.tmp");
        QTest::newRow("Polish and empty") << QStringLiteral("/dane/źródła/~mod$30j.tmp");
        QTest::newRow("empty") << QString();
    }
    void frames()
    {
        QFETCH(QString, path);
        const SiblingLink::Message message{SiblingLink::HandOffMessage, path, 0};
        const QByteArray frame = SiblingLink::EncodeFrame(message);
        // Every frame starts with the same four header bytes, whatever the path.
        QCOMPARE(frame.left(4), QByteArray("\x7A\x04\x00\x00", 4));
        // Extra bytes after a frame are left alone: the decoded length equals the frame size, so
        // "next" stays for the next read.
        const auto decoded = SiblingLink::DecodeFrame(frame + "next");
        QVERIFY(decoded);
        QCOMPARE(decoded->first, message);
        QCOMPARE(decoded->second, frame.size());
        // Every cut-off prefix, the empty one included, must decode to nothing rather than a
        // partial message.
        for (qsizetype cut = 0; cut < frame.size(); ++cut)
            QVERIFY(!SiblingLink::DecodeFrame(frame.left(cut)));
    }

    void hostileFrame()
    {
        // The length field claims far more data than follows, so DecodeFrame must reject the frame
        // rather than read past its end.
        QByteArray frame("\x7A\x04\x00\x00\xFF\xFF\xFF\x7F", 8);
        frame += QByteArray(64, 'x');
        QVERIFY(!SiblingLink::DecodeFrame(frame));
    }

    // Live siblings oldest first; a socket left by a process that has gone is passed over.
    void siblingOrder()
    {
        QTemporaryDir dir;
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForFinished());
        // The finished process's pid marks a socket left by a process that has gone; the constant
        // is used only if no pid was reported.
        const qint64 deadPid = gone.processId() > 0 ? gone.processId() : 0x3FFFFF;
        const qint64 self = ::getpid();
        const QDateTime now = QDateTime::currentDateTime();
        const struct {
            qint64 pid;
            int age;
        } files[] = {{child.processId(), 5}, {self, 50}, {deadPid, 10}};
        for (const auto &f : files) {
            const QString path = dir.filePath(SiblingLink::ServerName(f.pid));
            QVERIFY(writeAll(path, ""));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Order comes from modification time, so each file's time is set back by its age.
            QVERIFY(file.setFileTime(now.addSecs(-f.age), QFile::FileModificationTime));
        }
        // A file that is not a valid server name must not appear in the list.
        QVERIFY(writeAll(dir.filePath(QStringLiteral("TMainFormx-junk")), ""));
        const QStringList found = SiblingLink::ListSiblings(dir.path());
        const QStringList expected{dir.filePath(SiblingLink::ServerName(self)),
                                   dir.filePath(SiblingLink::ServerName(child.processId()))};
        // The child is killed before the comparison, so a failing check does not leave sleep
        // running.
        child.kill();
        child.waitForFinished();
        // The dead pid is dropped even though its file is older than the child's, leaving this
        // process then the child.
        QCOMPARE(found, expected);
    }

    // A window the page opens lies wholly on the screen with its frame (a 30-pixel title bar,
    // 2-pixel borders), the size asked for kept where the screen allows it.
    void popupPlacement_data()
    {
        // The screen is 1600×1000 with a 2-pixel border on each side and a 30-pixel title bar on
        // top.
        QTest::addColumn<QRect>("asked");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("on the screen, left as asked") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200);
        // y = 0 would put the title bar off screen, so the window moves down to y = 30.
        QTest::newRow("title bar above the top") << QRect(500, 0, 300, 200) << QRect(500, 30, 300, 200);
        QTest::newRow("far up and left") << QRect(-500, -500, 300, 200) << QRect(2, 30, 300, 200);
        // x = 1600-2-300 = 1298 and y = 1000-2-200 = 798 keep the right and bottom borders on
        // screen.
        QTest::newRow("far down and right") << QRect(100000, 100000, 300, 200) << QRect(1298, 798, 300, 200);
        // The size shrinks to the screen minus the frame: 1600-4 = 1596 wide and 1000-32 = 968
        // high, at (2, 30).
        QTest::newRow("larger than the screen") << QRect(10, 10, 6000, 5000) << QRect(2, 30, 1596, 968);
    }
    void popupPlacement()
    {
        QFETCH(QRect, asked);
        QFETCH(QRect, placed);
        const QRect screen(0, 0, 1600, 1000);
        const QMargins frame(2, 30, 2, 2);
        QCOMPARE(PopupPlacement::OnScreen(asked, screen, frame), placed);
        // Whatever the row, the window with its frame must fit inside the screen.
        QVERIFY(screen.contains(placed.marginsAdded(frame)));
    }
};

QTEST_GUILESS_MAIN(TestPreviewCore)
#include "tst_preview_core.moc"
