// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ScriptFile.h"
#include "platform/FileBytes.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Marker texts used to build the expected file texts.
const QString H = HeadMarker;
const QString B = BodyMarker;

} // namespace

class TestScriptFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsTheFileText();
    void parse_data();
    void parse();
    void writeThenRead_data();
    void writeThenRead();
    void readsFixtures_data();
    void readsFixtures();
    void fragmentsStandAlone_data();
    void fragmentsStandAlone();
    void unreadableFileKeepsThePair();
    void readsForThePanes_data();
    void readsForThePanes();
};

void TestScriptFile::buildsTheFileText()
{
    const QString text = BuildScriptFileText(u"a"_s, u"b"_s);
    // 72 is the two markers plus 8 characters (three CRLFs, "a" and "b"), so the markers together
    // take 64.
    QCOMPARE(text.size(), 72);
    // No line end follows the body.
    QCOMPARE(text, H + u"\r\na\r\n"_s + B + u"\r\nb"_s);
}

void TestScriptFile::parse_data()
{
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("body");

    // Line ends are read as CRLF. The body keeps its final CR but loses the LF, so "b" becomes
    // "b\r".
    QTest::newRow("one letter each") << BuildScriptFileText(u"a"_s, u"b"_s) << u"a"_s << u"b\r"_s;
    QTest::newRow("empty fragments") << BuildScriptFileText({}, {}) << QString() << QString();
    // LF-only and lone-CR line ends are turned into CRLF before the markers are used, which is why
    // "h" and "b\r" come out just as with CRLF.
    QTest::newRow("lf line ends") << H + u"\nh\n"_s + B + u"\nb\n"_s << u"h"_s << u"b\r"_s;
    QTest::newRow("lone cr line ends") << H + u"\rh\r"_s + B + u"\rb"_s << u"h"_s << u"b\r"_s;
    // Without any marker the whole text becomes the body, every line ended by a full CRLF, the
    // last one included.
    QTest::newRow("no markers") << u"x\ny"_s << QString() << u"x\r\ny\r\n"_s;
    QTest::newRow("empty text") << QString() << QString() << QString();
    // A HEAD marker after the BODY marker does not open a head: it and its line stay in the body.
    QTest::newRow("markers swapped")
        << B + u"\r\nb\r\n"_s + H + u"\r\nh"_s << QString() << u"b\r\n"_s + H + u"\r\nh\r"_s;
    // Only the first of each marker counts; the rest is body text.
    QTest::newRow("markers duplicated")
        << H + u"\r\nh1\r\n"_s + B + u"\r\nb1\r\n"_s + H + u"\r\nh2\r\n"_s + B + u"\r\nb2"_s
        << u"h1"_s << u"b1\r\n"_s + H + u"\r\nh2\r\n"_s + B + u"\r\nb2\r"_s;
    // The BODY marker is found even inside a line. The head ends right before it, and the body
    // starts a fixed two characters past its end, so " y" is lost.
    QTest::newRow("BODY marker text inside the head")
        << BuildScriptFileText(u"x "_s + B + u" y"_s, u"b"_s)
        << u"x "_s << u"\r\n"_s + B + u"\r\nb\r"_s;
    // Markers need not start a line. Only a line break right before the BODY marker is cut from
    // the head, so "\r\n// " stays.
    QTest::newRow("markers not at line start")
        << u"// "_s + H + u"\r\nh\r\n// "_s + B + u"\r\nb"_s << u"h\r\n// "_s << u"b\r"_s;
    // A line that shares the markers' opening words is not taken for a marker.
    QTest::newRow("other comment with the markers' first words")
        << u"<!-- fragment do sekcji FOO -->\r\n<!-- fragment do sekcji "_s + H + u"\r\nh\r\n"_s + B + u"\r\nb"_s
        << u"h"_s << u"b\r"_s;
    // A marker in different case is not found, so the whole text is body.
    QTest::newRow("marker case matters") << H.toUpper() + u"\r\nh"_s << QString() << H.toUpper() + u"\r\nh\r\n"_s;
    // With only the HEAD marker, the head runs to the end and ends like a body: the CR is kept and
    // the LF dropped.
    QTest::newRow("only HEAD marker") << H + u"\r\nh1\nh2"_s << u"h1\r\nh2\r"_s << QString();
    QTest::newRow("only HEAD marker, nothing after") << H << QString() << QString();
    // Text before a lone BODY marker is dropped, and the head is empty.
    QTest::newRow("only BODY marker") << u"stray\r\n"_s + B + u"\r\nb"_s << QString() << u"b\r"_s;
    // Nothing after the BODY marker gives an empty body, and the "x" before it is dropped.
    QTest::newRow("BODY marker last") << u"x"_s + B << QString() << QString();
    QTest::newRow("markers back to back") << H + B << QString() << QString();
    // Of the three CRLFs before the BODY marker, only one goes.
    QTest::newRow("only the one separator is dropped")
        << H + u"\r\nh\r\n\r\n\r\n"_s + B + u"\r\nb"_s << u"h\r\n\r\n"_s << u"b\r"_s;
    // The fixed skip past a marker line must not leave half of a surrogate pair.
    QTest::newRow("emoji one past the BODY marker") << H + u"\r\nh\r\n"_s + B + u"x😀b"_s << u"h"_s << u"😀b\r"_s;
    // The skip after the HEAD marker would take "x" and half of the emoji; instead it stops before
    // the pair, so the emoji stays.
    QTest::newRow("emoji one past the HEAD marker") << H + u"x😀h\r\n"_s + B + u"\r\nb"_s << u"😀h"_s << u"b\r"_s;
    // Here the two skipped units are exactly the emoji, so the body starts at "b".
    QTest::newRow("emoji right after a marker") << H + u"\r\nh\r\n"_s + B + u"😀b"_s << u"h"_s << u"b\r"_s;
}

void TestScriptFile::parse()
{
    QFETCH(QString, fileText);
    QFETCH(QString, head);
    QFETCH(QString, body);
    const ScriptFragments f = ParseScriptFileText(fileText);
    QCOMPARE(f.head, head);
    QCOMPARE(f.body, body);
}

void TestScriptFile::writeThenRead_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("body");
    // The exact file content WriteScriptFile must produce.
    QTest::addColumn<QByteArray>("bytes");

    // Text with only ASCII is written one byte per character, with no byte order mark, in the
    // layout BuildScriptFileText gives.
    QTest::newRow("one letter each") << u"a"_s << u"b"_s
                                     << (H + u"\r\na\r\n"_s + B + u"\r\nb"_s).toLatin1();
    // Polish letters that fit the single-byte encoding are written as single bytes. The expected
    // bytes are built through toLatin1, so each escape becomes one byte.
    QTest::newRow("polish in windows-1250") << u"var t = \"żółć\";"_s << u"<P>Łódź</P>"_s
                                            << (H + u"\r\nvar t = \"\xBF\xF3\xB3\xE6\";\r\n"_s + B
                                                + u"\r\n<P>\xA3\xF3" u"d\x9F</P>"_s).toLatin1();
    // A character the single-byte encoding lacks makes the whole file UTF-8 with the EF BB BF byte
    // order mark.
    QTest::newRow("arrow in the body needs utf-8")
        << u"ż"_s << u"a → b"_s << "\xEF\xBB\xBF"_ba + BuildScriptFileText(u"ż"_s, u"a → b"_s).toUtf8();
    // The row checks that these single-byte letters still come back as written.
    QTest::newRow("upper-case polish that looks like utf-8")
        << u"// PÓŁNOC"_s << u"WSPÓŁPRACA"_s
        << (H + u"\r\n// P\xD3\xA3NOC\r\n"_s + B + u"\r\nWSP\xD3\xA3PRACA"_s).toLatin1();
    // Emoji likewise need UTF-8 with the byte order mark.
    QTest::newRow("emoji first in each fragment")
        << u"😀h"_s << u"😀b\r\n"_s << "\xEF\xBB\xBF"_ba + BuildScriptFileText(u"😀h"_s, u"😀b\r\n"_s).toUtf8();
    QTest::newRow("head ending in a line break") << u"h\r\n"_s << u"b"_s
                                                 << BuildScriptFileText(u"h\r\n"_s, u"b"_s).toLatin1();
    QTest::newRow("empty head") << QString() << u"b"_s << BuildScriptFileText({}, u"b"_s).toLatin1();
    QTest::newRow("multi-line fragments") << u"l1\r\nl2"_s << u"m1\r\n\r\nm2\r\n"_s
                                          << BuildScriptFileText(u"l1\r\nl2"_s, u"m1\r\n\r\nm2\r\n"_s).toLatin1();
}

void TestScriptFile::writeThenRead()
{
    QFETCH(QString, head);
    QFETCH(QString, body);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"script.js"_s);
    QString error;
    QVERIFY(WriteScriptFile(path, {head, body}, &error));
    QCOMPARE(fileBytes(path), bytes);

    // Read back: the head exactly; the body keeps all but the LF of the final line end.
    ScriptFragments f;
    QVERIFY(ReadScriptFile(path, f, &error));
    QCOMPARE(f.head, head);
    // The read body always ends in CRLF minus its LF. "b" comes back as "b\r", and
    // "m1\r\n\r\nm2\r\n" as "m1\r\n\r\nm2\r" with no extra line.
    QString expectedBody = body.endsWith(u"\r\n"_s) ? body : body + u"\r\n"_s;
    expectedBody.chop(1);
    QCOMPARE(f.body, expectedBody);
}

void TestScriptFile::fragmentsStandAlone_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("body");

    // 1000 lines of 8 characters, 8000 in all, ending in CRLF.
    const QString many = u"x = 1;\r\n"_s.repeated(1000);
    QTest::newRow("both large") << many << many;
    QTest::newRow("large head, small body") << many << u"b"_s;
    QTest::newRow("small head, large body") << u"h"_s << many;
}

// Large fragments are read without copying them out of the file's text: each must still behave as
// a string of its own, ended where it ends, and changing one must leave the other alone.
void TestScriptFile::fragmentsStandAlone()
{
    QFETCH(QString, head);
    QFETCH(QString, body);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"script.js"_s);
    QVERIFY(WriteScriptFile(path, {head, body}));
    // Each large body ends in CRLF, so the expected body loses only its LF; the "b" body is
    // handled at the comparison.
    const QString expectedBody = body.chopped(1);

    // The same checks run on a parse of the LF-only text and on a read of the written file.
    for (const ScriptFragments &read : {ParseScriptFileText(BuildScriptFileText(head, body).replace(u"\r\n"_s, u"\n"_s)),
                                        [&] { ScriptFragments f; ReadScriptFile(path, f); return f; }()}) {
        ScriptFragments f = read;
        QCOMPARE(f.head, head);
        QCOMPARE(f.body, body == u"b"_s ? u"b\r"_s : expectedBody);
        // The unit past each fragment's end must be a NUL, so a fragment does not run on into the
        // rest of the file text.
        QCOMPARE(f.head.utf16()[f.head.size()], u'\0');
        QCOMPARE(f.body.utf16()[f.body.size()], u'\0');
        // Changing the copy f must touch neither its other fragment nor the original read, so the
        // fragments do not share writable text.
        const QString bodyBefore = f.body;
        f.head.append(u"// more"_s);
        f.head[0] = u'Y';
        QCOMPARE(f.body, bodyBefore);
        f.body.prepend(u"// first"_s);
        f.body[f.body.size() - 1] = u'Z';
        QCOMPARE(read.head, head);
        QCOMPARE(read.body, bodyBefore);
    }
}

void TestScriptFile::readsFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("body");

    // Each expected head ends in CRLF and each body in CR, whatever line ends the fixture has.
    QTest::newRow("windows-1250, crlf") << u"windows1250_crlf.js"_s
        << u"<SCRIPT LANGUAGE=\"JavaScript\">\r\nvar napis = \"Zażółć gęślą jaźń\";\r\n</SCRIPT>\r\n"_s
        << u"<P>Łódź – „cytat”</P>\r"_s;
    QTest::newRow("utf-8, lf") << u"utf8_lf.js"_s << u"var s = \"żółw → ☺\";\r\n"_s << u"<P>ćma</P>\r"_s;
    QTest::newRow("utf-8 BOM, cr") << u"utf8_bom_cr.js"_s << u"var a = 1;\r\n"_s << u"ś\r"_s;
    // A NUL in the file ends the body; what follows it is not read.
    QTest::newRow("NUL ends the body") << u"nul_in_body.js"_s << u"h\r\n"_s << u"b1\r\nb2\r"_s;
}

void TestScriptFile::readsFixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, head);
    QFETCH(QString, body);
    ScriptFragments f;
    QString error;
    // FIXTURES_DIR is a string literal joined with "/" at compile time.
    QVERIFY2(ReadScriptFile(QStringLiteral(FIXTURES_DIR "/") + file, f, &error), qPrintable(error));
    QCOMPARE(f.head, head);
    QCOMPARE(f.body, body);
}

void TestScriptFile::unreadableFileKeepsThePair()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"zniknął.js"_s);
    // The pair starts filled so the test can show that the failed read leaves it as it was.
    ScriptFragments f{u"h"_s, u"b"_s};
    QString error;
    // Reading a missing file fails, and the message names the file.
    QVERIFY(!ReadScriptFile(path, f, &error));
    QVERIFY2(error.contains(u"zniknął.js"_s), qPrintable(error));
    QCOMPARE(f, (ScriptFragments{u"h"_s, u"b"_s}));
    // Writing into the missing directory "brak" fails as well, with the file name in the message.
    QVERIFY(!WriteScriptFile(dir.filePath(u"brak/x.js"_s), f, &error));
    QVERIFY2(error.contains(u"x.js"_s), qPrintable(error));
}

void TestScriptFile::readsForThePanes_data()
{
    // Raw file bytes; each row is read both ways and the two results compared.
    QTest::addColumn<QByteArray>("bytes");

    // Every text of the parse table, as UTF-8 (the emoji rows take the text's way: their markers
    // do not end their lines).
    QTest::newRow("one letter each") << BuildScriptFileText(u"a"_s, u"b"_s).toUtf8();
    QTest::newRow("empty fragments") << BuildScriptFileText({}, {}).toUtf8();
    QTest::newRow("lf line ends") << (H + u"\nh\n"_s + B + u"\nb\n"_s).toUtf8();
    QTest::newRow("lone cr line ends") << (H + u"\rh\r"_s + B + u"\rb"_s).toUtf8();
    // Mixes CR, LF and CRLF, with empty lines on both sides of the BODY marker.
    QTest::newRow("mixed line ends") << (H + u"\r\nh1\rh2\n\r\n\r"_s + B + u"\nb1\r\rb2\r\n"_s).toUtf8();
    QTest::newRow("no markers") << "x\ny"_ba;
    // An empty file and a lone CR must still read.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("only a line end") << "\r"_ba;
    QTest::newRow("markers swapped") << (B + u"\r\nb\r\n"_s + H + u"\r\nh"_s).toUtf8();
    QTest::newRow("markers duplicated")
        << (H + u"\r\nh1\r\n"_s + B + u"\r\nb1\r\n"_s + H + u"\r\nh2\r\n"_s + B + u"\r\nb2"_s).toUtf8();
    QTest::newRow("BODY marker text inside the head") << BuildScriptFileText(u"x "_s + B + u" y"_s, u"b"_s).toUtf8();
    QTest::newRow("markers not at line start") << (u"// "_s + H + u"\r\nh\r\n// "_s + B + u"\r\nb"_s).toUtf8();
    QTest::newRow("only HEAD marker") << (H + u"\r\nh1\nh2"_s).toUtf8();
    QTest::newRow("only HEAD marker, nothing after") << H.toUtf8();
    QTest::newRow("only BODY marker") << (u"stray\r\n"_s + B + u"\r\nb"_s).toUtf8();
    QTest::newRow("BODY marker last") << (u"x"_s + B).toUtf8();
    QTest::newRow("markers back to back") << (H + B).toUtf8();
    QTest::newRow("head of line ends only") << (H + u"\r\n\r\n"_s + B + u"\r\nb"_s).toUtf8();
    QTest::newRow("emoji one past the BODY marker") << (H + u"\r\nh\r\n"_s + B + u"x😀b"_s).toUtf8();
    QTest::newRow("emoji right after a marker") << (H + u"\r\nh\r\n"_s + B + u"😀b"_s).toUtf8();
    // What the bytes are decides the way; the result must not depend on it.
    QTest::newRow("utf-8 polish") << BuildScriptFileText(u"var t = \"żółć\";"_s, u"<P>Łódź → ☺</P>"_s).toUtf8();
    QTest::newRow("windows-1250 polish")
        << (H + u"\r\nvar t = \"\xBF\xF3\xB3\xE6\";\r\n"_s + B + u"\r\n<P>\xA3\xF3" u"d\x9F</P>"_s).toLatin1();
    QTest::newRow("upper-case polish that looks like utf-8")
        << (H + u"\r\n// P\xD3\xA3NOC\r\n"_s + B + u"\r\nWSP\xD3\xA3PRACA"_s).toLatin1();
    // EF BB BF is the UTF-8 byte order mark; the next rows put a second one, or invalid bytes,
    // after it.
    QTest::newRow("utf-8 bom") << "\xEF\xBB\xBF"_ba + BuildScriptFileText(u"ż"_s, u"a → b"_s).toUtf8();
    QTest::newRow("utf-8 bom, more on a marker's line")
        << "\xEF\xBB\xBF\xEF\xBB\xBF"_ba + (H + u"x😀h\r\n"_s + B + u"\r\nb"_s).toUtf8();
    QTest::newRow("utf-8 bom, then U+FEFF") << "\xEF\xBB\xBF\xEF\xBB\xBF"_ba + BuildScriptFileText(u"h"_s, u"b"_s).toUtf8();
    QTest::newRow("utf-8 bom, invalid bytes after it") << "\xEF\xBB\xBF"_ba + BuildScriptFileText(u"h"_s, u"b"_s).toUtf8() + "\xFF\xC3"_ba;
    // The "\0" in a _ba literal is kept, so the NUL and "rest" reach the file.
    QTest::newRow("NUL in the body") << BuildScriptFileText(u"h"_s, u"b1\r\nb2"_s).toUtf8() + "\0rest\r\n"_ba;
    QTest::newRow("NUL in the head marker") << "<!-- fragment do\0"_ba + BuildScriptFileText(u"h"_s, u"b"_s).toUtf8();
    const QString many = u"x = \"ż\";\r\n"_s.repeated(1000);
    QTest::newRow("both large") << BuildScriptFileText(many, many).toUtf8();
    QTest::newRow("large head, small body") << BuildScriptFileText(many, u"b"_s).toUtf8();
    // The large body with LF line ends.
    QTest::newRow("small head, large body, lf") << BuildScriptFileText(u"h"_s, many).replace("\r\n", "\n").toUtf8();
}

// The panes get the fragments ReadScriptFile reads, in their own form, and the same encoding and
// notice, whichever way the file was split; each fragment ends where it ends.
void TestScriptFile::readsForThePanes()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"script.js"_s);
    QFile file(path);
    // The bytes go to the file as they are, with no encoding step.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    ScriptFragments text;
    QString notice;
    // Start value only; ReadScriptFile sets the encoding it found.
    TextCodec::Encoding encoding = TextCodec::Encoding::Utf8Bom;
    QVERIFY(ReadScriptFile(path, text, nullptr, &notice, &encoding));
    ScriptFileUtf8 panes;
    QString paneNotice = u"stale"_s;
    // The pane outputs start with values that differ from what ReadScriptFile gave. The
    // comparisons therefore prove that ReadScriptFileUtf8 writes both the encoding and the notice.
    TextCodec::Encoding paneEncoding = encoding == TextCodec::Encoding::Utf8 ? TextCodec::Encoding::Windows1250
                                                                              : TextCodec::Encoding::Utf8;
    QVERIFY(ReadScriptFileUtf8(path, panes, nullptr, &paneNotice, &paneEncoding));
    // The panes' head and body must equal Utf8WithLf of the QString fragments.
    QCOMPARE(panes.head, Utf8WithLf(text.head));
    QCOMPARE(panes.body, Utf8WithLf(text.body));
    QCOMPARE(paneEncoding, encoding);
    QCOMPARE(paneNotice, notice);
    // As with the QString fragments, the byte past each fragment's end must be NUL.
    QCOMPARE(panes.head.constData()[panes.head.size()], '\0');
    QCOMPARE(panes.body.constData()[panes.body.size()], '\0');
}

QTEST_GUILESS_MAIN(TestScriptFile)
#include "tst_scriptfile.moc"
