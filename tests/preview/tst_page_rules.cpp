// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "preview/PageAddress.h"
#include "preview/PageRequestRules.h"
#include "preview/PreviewPage.h"

using namespace Qt::StringLiterals;
using Kind = PageRequestRules::Kind;
using Action = PageRequestRules::Decision::Action;

// Registers the enums with the meta-type system so that addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Action)

class TestPageRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every kind of request a previewed page can make, from the page in /strona/ (address
    // notarion://strona/strona/prev.html).
    void decide_data()
    {
        // `kind` is the kind of request, `initiator` the origin that makes it, `action` the
        // expected decision, and `to` the target of a redirect, empty otherwise.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("initiator");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("to");
        // The origin of the issued page, used as the initiator of every request the page makes.
        const QString page = u"notarion://strona"_s;
        // The page's own navigation has no initiator and passes unchanged.
        QTest::newRow("the page itself") << Kind::Page << u"notarion://strona/strona/prev.html"_s << QString()
                                         << Action::Pass << QString();
        // A resource requested at the page's host is sent to the "pliki" host under the same path.
        QTest::newRow("picture beside the page: the files' origin")
            << Kind::Resource << u"notarion://strona/strona/a.gif"_s << page << Action::Redirect
            << u"notarion://pliki/strona/a.gif"_s;
        // A resource already at the "pliki" host passes.
        QTest::newRow("script from the files' origin") << Kind::Resource << u"notarion://pliki/strona/s.js"_s << page
                                                       << Action::Pass << QString();
        // Script reads of local content are blocked at the page's host, at the "pliki" host and at
        // file: addresses alike.
        QTest::newRow("XMLHttpRequest or fetch of a file beside the page")
            << Kind::ScriptRead << u"notarion://strona/strona/tajne.txt"_s << page << Action::Block << QString();
        QTest::newRow("script read from the files' origin")
            << Kind::ScriptRead << u"notarion://pliki/strona/tajne.txt"_s << page << Action::Block << QString();
        QTest::newRow("script read of a file: address") << Kind::ScriptRead << u"file:///etc/passwd"_s << page
                                                        << Action::Block << QString();
        // file: addresses are blocked for resources and frames as well as for reads.
        QTest::newRow("picture at a file: address") << Kind::Resource << u"file:///strona/a.gif"_s << page
                                                    << Action::Block << QString();
        QTest::newRow("frame of a file: address") << Kind::Frame << u"file:///etc/"_s << page << Action::Block
                                                  << QString();
        // Workers and plug-in content are blocked even at the host that serves other files.
        QTest::newRow("worker beside the page") << Kind::Worker << u"notarion://pliki/strona/w.js"_s << page
                                                << Action::Block << QString();
        QTest::newRow("plug-in content beside the page")
            << Kind::Plugin << u"notarion://pliki/strona/x.swf"_s << page << Action::Block << QString();
        // WebSockets are blocked whatever their host, local or remote.
        QTest::newRow("WebSocket to this computer") << Kind::Socket << u"ws://127.0.0.1:8080/"_s << page
                                                    << Action::Block << QString();
        QTest::newRow("WebSocket anywhere") << Kind::Socket << u"wss://example.com/"_s << page << Action::Block
                                            << QString();
        // A frame at the page's host is sent to a new document host; each row starts from fresh
        // rules, so the first such host is "dokument-1".
        QTest::newRow("frame beside the page: an origin of its own")
            << Kind::Frame << u"notarion://strona/strona/ramka.html"_s << page << Action::Redirect
            << u"notarion://dokument-1/strona/ramka.html"_s;
        // Another page at the page's host is moved to a document host too.
        QTest::newRow("another page at the page's origin")
            << Kind::Page << u"notarion://strona/strona/inna.html"_s << page << Action::Redirect
            << u"notarion://dokument-1/strona/inna.html"_s;
        // Only the top-level page keeps the page's address; the same address in a frame is moved.
        QTest::newRow("the page in a frame of its own") << Kind::Frame << u"notarion://strona/strona/prev.html"_s << page
                                                        << Action::Redirect
                                                        << u"notarion://dokument-1/strona/prev.html"_s;
        // A web origin asking for the local-files host is blocked.
        QTest::newRow("a web page reaching for local files")
            << Kind::Resource << u"notarion://pliki/home/u/a.jpg"_s << u"https://example.com"_s << Action::Block
            << QString();
        // Web reads pass here; the engine's CORS rules decide them.
        QTest::newRow("script read on the web: left to CORS")
            << Kind::ScriptRead << u"https://example.com/data"_s << page << Action::Pass << QString();
        QTest::newRow("picture from the web") << Kind::Resource << u"http://example.com/a.gif"_s << page << Action::Pass
                                              << QString();
    }
    void decide()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, url);
        QFETCH(QString, initiator);
        QFETCH(Action, action);
        QFETCH(QString, to);
        // Each row uses new rules, so document-host numbering starts over.
        PageRequestRules rules;
        // The page must be issued first: the decisions depend on the page's host and folder, and
        // this also checks the address made from "/strona".
        QCOMPARE(rules.issuePage(u"/strona"_s), QUrl(u"notarion://strona/strona/prev.html"_s));
        const PageRequestRules::Decision decision = rules.decide(kind, QUrl(url), QUrl(initiator));
        QCOMPARE(decision.action, action);
        // For Pass and Block, `to` is empty and compares equal to QUrl of an empty string.
        QCOMPARE(decision.to, QUrl(to));
    }

    // A document sent to an origin of its own arrives there once; asked for there again (a frame
    // naming that address), it gets another.
    void documentOriginsAreNotShared()
    {
        PageRequestRules rules;
        // A trailing slash on the folder gives the same page address, as the last checks show.
        rules.issuePage(u"/strona/"_s);
        const QUrl frame(u"notarion://strona/strona/ramka.html"_s);
        const PageRequestRules::Decision first = rules.decide(Kind::Frame, frame, QUrl(u"notarion://strona"_s));
        QCOMPARE(first.action, Action::Redirect);
        // Called with the default initiator, the redirected address arrives once and passes.
        QCOMPARE(rules.decide(Kind::Frame, first.to).action, Action::Pass);
        // The same document address, asked for again from the page, is sent to yet another host.
        const PageRequestRules::Decision again = rules.decide(Kind::Frame, first.to, QUrl(u"notarion://strona"_s));
        QCOMPARE(again.action, Action::Redirect);
        QVERIFY(again.to.host() != first.to.host());
        // The page keeps its address whenever a window shows it again.
        QCOMPARE(rules.decide(Kind::Page, QUrl(u"notarion://strona/strona/prev.html"_s)).action, Action::Pass);
        // Unlike document hosts, the page's address passes each time it is asked for.
        QCOMPARE(rules.decide(Kind::Page, QUrl(u"notarion://strona/strona/prev.html"_s)).action, Action::Pass);
    }

    void mayServe_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("served");
        // The page's folder; the third argument of MayServe lists the program's folders.
        const QString site = u"/home/u/strony/menu"_s;
        QTest::newRow("beside the page") << site + u"/logo.gif"_s << site << true;
        QTest::newRow("in a folder below") << site + u"/img/a b.gif"_s << site << true;
        // Folders above the page's folder are served, so "../img" links work.
        QTest::newRow("in a folder above (../img)") << u"/home/u/strony/img/a.gif"_s << site << true;
        // A hidden name below the page's folder is refused, whether a folder or a file.
        QTest::newRow("hidden folder below the page") << site + u"/.git/config"_s << site << false;
        QTest::newRow("hidden file beside the page") << site + u"/.htpasswd"_s << site << false;
        // Hidden folders elsewhere are refused too.
        QTest::newRow("keys in the home folder") << u"/home/u/.ssh/id_rsa"_s << site << false;
        // A hidden folder that is part of the page's own folder does not refuse the page's files.
        QTest::newRow("page in a hidden folder: its files")
            << u"/home/u/.strony/a.gif"_s << u"/home/u/.strony"_s << true;
        // Paths inside the listed program folders are refused.
        QTest::newRow("the program's settings") << u"/cfg/Velmora Software/Notarion.ini"_s << site << false;
        QTest::newRow("the program's library") << u"/data/Notarion/user-scripts/x.js"_s << site << false;
        // The match is by whole path component: "/data/Notarion2" is not inside "/data/Notarion/".
        QTest::newRow("a folder merely named alike") << u"/data/Notarion2/x.js"_s << site << true;
        // A page kept inside a program folder may still be served its own files.
        QTest::newRow("a page kept among the program's data")
            << u"/data/Notarion/strona/a.gif"_s << u"/data/Notarion/strona"_s << true;
        // The /proc, /dev and /sys trees are refused.
        QTest::newRow("process environment") << u"/proc/self/environ"_s << site << false;
        QTest::newRow("a device") << u"/dev/zero"_s << site << false;
        QTest::newRow("kernel settings") << u"/sys/kernel/notes"_s << site << false;
        // Resolved, this path is /home/.ssh/id_rsa; the row expects refusal.
        QTest::newRow("dot-dot out of the page's folder")
            << site + u"/../../../.ssh/id_rsa"_s << site << false;
        // A relative path is refused.
        QTest::newRow("relative path") << u"logo.gif"_s << site << false;
    }
    void mayServe()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, served);
        QCOMPARE(PageAddress::MayServe(path, folder, {u"/cfg/Velmora Software"_s, u"/data/Notarion/"_s}), served);
    }

    // Addresses of the scheme name the path they were made from, whatever characters it holds.
    void addressRoundTrip_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << u"/home/u/strona/a.gif"_s;
        QTest::newRow("spaces and Polish letters") << u"/home/u/moje strony/żółw ąę.gif"_s;
        QTest::newRow("characters with a meaning in addresses") << u"/home/u/a#b?c%20d;e/f.html"_s;
    }
    void addressRoundTrip()
    {
        QFETCH(QString, path);
        // Builds an address on the program's scheme for the path, at the local-files host.
        const QUrl url = PageAddress::ForPath(path, PageAddress::FilesHost);
        QCOMPARE(url.scheme(), u"notarion"_s);
        // Encodes the address fully and parses it back, so `#`, `?`, `%` and `;` in the path must
        // survive as path characters.
        QCOMPARE(PageAddress::LocalPath(QUrl(url.toString(QUrl::FullyEncoded))), path);
        // A file: URL for the same path is not one of the scheme's addresses and gives an empty
        // path.
        QCOMPARE(PageAddress::LocalPath(QUrl::fromLocalFile(path)), QString());
    }

    // The copy an external browser gets resolves relative addresses against the script's folder.
    void handedOverText_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("page");
        // With no folder, the page is wrapped as it is, with no BASE element.
        QTest::newRow("no file: the page as it is") << QString() << u"<HTML><HEAD>h</HEAD><BODY>b</BODY></HTML>"_s;
        // The folder becomes a file: URL with a trailing slash, in a BASE element at the start of
        // HEAD.
        QTest::newRow("folder") << u"/home/u/strony"_s
                                << u"<HTML><HEAD><BASE HREF=\"file:///home/u/strony/\">h</HEAD><BODY>b</BODY></HTML>"_s;
        // The folder already ends with a slash and no second one is added; the space, the quotes
        // and the letter are percent-encoded, the letter as its UTF-8 bytes.
        QTest::newRow("folder with a space, a quote and a Polish letter")
            << u"/home/u/moje \"nowe\" strony ż/"_s
            << u"<HTML><HEAD><BASE HREF=\"file:///home/u/moje%20%22nowe%22%20strony%20%C5%BC/\">h</HEAD>"
               "<BODY>b</BODY></HTML>"_s;
    }
    void handedOverText()
    {
        QFETCH(QString, folder);
        QFETCH(QString, page);
        // The fragments are head text and body text; the result wraps them in HTML, HEAD and BODY.
        QCOMPARE(PreviewPage::HandedOverText({u"h"_s, u"b"_s}, folder), page);
    }
};

QTEST_GUILESS_MAIN(TestPageRules)
#include "tst_page_rules.moc"
