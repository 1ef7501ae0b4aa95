// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileBytes.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <unistd.h>

#include "platform/FileSizeLimit.h"

using namespace Qt::StringLiterals;

// Every sync the writer asks for passes through here on its way to the C library, counted.
namespace {
// Count of fsync calls since a test last reset it; scratchFilesAreNotSynced sets it to zero before
// its write and checks only whether it rose above zero, so no exact number of syncs per write is
// pinned.
int g_syncs = 0;
}

// With C linkage in the test binary, this definition is found before the C library's, so every
// fsync the code under test makes lands here first; the count rises, then the call goes on to the
// real function so data still reaches the disk.
extern "C" int fsync(int fd)
{
    ++g_syncs;
    // RTLD_NEXT finds the next fsync in lookup order, the library's own; a function-local static
    // is initialised once, so the lookup happens on the first call only.
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

// Each _data slot fills a table, and Qt Test runs the slot of the same name once per row, reading
// the columns by name with QFETCH.
class TestTextFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void joinLines_data();
    void joinLines();
    void readsBytesByTheRules_data();
    void readsBytesByTheRules();
    void writesTextUnchanged_data();
    void writesTextUnchanged();
    void replacesWholeFileAndLeavesNoTemporary();
    void unreadableFileNamesTheFile_data();
    void unreadableFileNamesTheFile();
    void failedWriteKeepsTheOldFile();
    void writeOverFileSizeLimitFails_data();
    void writeOverFileSizeLimitFails();
    void plantedLinks_data();
    void plantedLinks();
    void nulIsNoticed();
    void scratchFilesAreNotSynced_data();
    void scratchFilesAreNotSynced();
    void scratchWriteOverFileSizeLimitKeepsTheOldFile();

private:
    // Shared folder for cases that touch one named file; cases that compare the folder's whole
    // listing or change its permissions make their own QTemporaryDir so files left by other cases
    // cannot disturb them.
    QTemporaryDir m_dir;
};

void TestTextFile::joinLines_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("joined");

    // An empty string stays empty with no line end added, while any non-empty last line gains CR
    // LF, as the next row shows.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one line without end") << u"a"_s << u"a\r\n"_s;
    QTest::newRow("already crlf") << u"a\r\nb\r\n"_s << u"a\r\nb\r\n"_s;
    QTest::newRow("lone lf") << u"a\nb"_s << u"a\r\nb\r\n"_s;
    QTest::newRow("lone cr") << u"a\rb\r"_s << u"a\r\nb\r\n"_s;
    // LF then CR counts as two line ends and leaves an empty line between a and b, while CR then
    // LF is one end; in the next row a CR standing before a CR LF pair is also its own end.
    QTest::newRow("lf then cr is two ends") << u"a\n\rb"_s << u"a\r\n\r\nb\r\n"_s;
    QTest::newRow("cr before crlf") << u"a\r\r\nb"_s << u"a\r\n\r\nb\r\n"_s;
    QTest::newRow("blank lines") << u"\n\n"_s << u"\r\n\r\n"_s;
    QTest::newRow("crlf inside, missing at end") << u"a\r\nb"_s << u"a\r\nb\r\n"_s;
    // Line ends are looked for four characters at a time: ends across and at the edges of a group.
    QTest::newRow("crlf across a group") << u"abc\r\ndefg\r\n"_s << u"abc\r\ndefg\r\n"_s;
    // The CR is the fourth character of the first group, so whether it is lone can only be told by
    // looking at the first character of the next group.
    QTest::newRow("lone cr last in a group") << u"abc\rdefg\r\n"_s << u"abc\r\ndefg\r\n"_s;
    QTest::newRow("lone lf first in a group") << u"abcd\nefg\r\n"_s << u"abcd\r\nefg\r\n"_s;
    // The lone LF opens the second group right after a CR LF that closed the first; it must not
    // join that pair but become an end of its own, giving an empty line.
    QTest::newRow("lone lf in a group after crlf") << u"ab\r\n\nfgh\r\n"_s << u"ab\r\n\r\nfgh\r\n"_s;
    QTest::newRow("lone cr in the short tail") << u"abcdefgh\rx\r\n"_s << u"abcdefgh\r\nx\r\n"_s;
    // Each of these characters has a CR or LF value in one of its two bytes, yet none is a line
    // end, so they must come through unchanged; only comparing whole 16-bit characters gives that.
    QTest::newRow("characters with a zero low byte")
        << u"\u0A0D\u0D0A\u0A00\u0D00\r\n"_s << u"\u0A0D\u0D0A\u0A00\u0D00\r\n"_s;
}

void TestTextFile::joinLines()
{
    QFETCH(QString, raw);
    QFETCH(QString, joined);
    // The reading and writing cases below reuse JoinLinesCrLf as the expected form of text once it
    // has been read back.
    QCOMPARE(JoinLinesCrLf(raw), joined);
}

void TestTextFile::readsBytesByTheRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty file") << QByteArray() << QString();
    // Without a BOM the encoding is told from the bytes: this row is read as Windows-1250 and the
    // next as UTF-8, and in both the last line gains CR LF.
    QTest::newRow("windows-1250 crlf") << "Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9"_ba << u"Zażółć\r\ngęślą\r\n"_s;
    QTest::newRow("utf-8 lf") << u"Zażółć\ngęślą\n"_s.toUtf8() << u"Zażółć\r\ngęślą\r\n"_s;
    QTest::newRow("utf-8 BOM lone cr") << "\xEF\xBB\xBF" "a\rb"_ba << u"a\r\nb\r\n"_s;
    // The explicit length keeps the embedded NUL and the bytes after it in the array; reading
    // stops at the NUL, so three is dropped and two gains CR LF.
    QTest::newRow("NUL ends the text") << QByteArray("one\r\ntwo\0three\r\n", 17) << u"one\r\ntwo\r\n"_s;
}

void TestTextFile::readsBytesByTheRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = m_dir.filePath(u"read.txt"_s);
    QVERIFY(putBytes(path, bytes));
    // The target starts non-empty so the comparison proves a read replaces the whole string rather
    // than appending to it.
    QString read = u"old"_s;
    QString error;
    QVERIFY(ReadTextFile(path, read, &error));
    QCOMPARE(read, text);
    QVERIFY(error.isEmpty());
}

void TestTextFile::writesTextUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Writing keeps line ends exactly as given; only reading turns them into CR LF, which is why
    // the round trip compares against JoinLinesCrLf(text).
    QTest::newRow("no line end added") << u"a\nb"_s << "a\nb"_ba;
    // Text that fits Windows-1250 is written in it without a BOM; the next row, with a character
    // beyond that set, goes out as UTF-8 preceded by the three BOM bytes.
    QTest::newRow("polish in windows-1250") << u"łódź\r\n"_s << "\xB3\xF3" "d\x9F\r\n"_ba;
    QTest::newRow("beyond windows-1250 in utf-8") << u"łódź ✓"_s << "\xEF\xBB\xBF"_ba + u"łódź ✓"_s.toUtf8();
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestTextFile::writesTextUnchanged()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(u"write.txt"_s);
    QString error;
    QVERIFY(WriteTextFile(path, text, &error));
    QCOMPARE(fileBytes(path), bytes);
    QString back;
    QVERIFY(ReadTextFile(path, back));
    QCOMPARE(back, JoinLinesCrLf(text));
}

void TestTextFile::replacesWholeFileAndLeavesNoTemporary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"script.js"_s);
    // The old content is far longer than the new, so any trailing x bytes would show; the listing,
    // hidden files included, must then hold only the target and no leftover temporary.
    QVERIFY(putBytes(path, QByteArray(1000, 'x')));
    QVERIFY(WriteTextFile(path, u"short"_s));
    QCOMPARE(fileBytes(path), "short"_ba);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"script.js"_s});
}

void TestTextFile::unreadableFileNamesTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("makeFolder");

    // Both a missing file and a folder standing in for one must fail the read, name the file in
    // the error and leave the target string as it was.
    QTest::newRow("missing") << u"brak pliku.js"_s << false;
    QTest::newRow("folder") << u"katalog.js"_s << true;
}

void TestTextFile::unreadableFileNamesTheFile()
{
    QFETCH(QString, name);
    QFETCH(bool, makeFolder);
    const QString path = m_dir.filePath(name);
    if (makeFolder)
        QVERIFY(QDir().mkpath(path));
    QString text = u"kept"_s;
    QString error;
    QVERIFY(!ReadTextFile(path, text, &error));
    QVERIFY2(error.contains(name), qPrintable(error));
    QCOMPARE(text, u"kept"_s);
}

void TestTextFile::failedWriteKeepsTheOldFile()
{
    QString error;
    // The parent folder does not exist, so the write fails without any old file involved, and the
    // error must still name the file.
    const QString missingFolder = m_dir.filePath(u"nie ma/plik.js"_s);
    QVERIFY(!WriteTextFile(missingFolder, u"x"_s, &error));
    QVERIFY2(error.contains(u"plik.js"_s), qPrintable(error));

    // A process with effective user id zero ignores folder permissions, so the read-only-folder
    // half could not fail as expected and is skipped.
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"old.js"_s);
    QVERIFY(putBytes(path, "old"_ba));
    // The owner may still list and enter the folder but may not create, remove or rename entries
    // in it.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    error.clear();
    const bool written = WriteTextFile(path, u"new"_s, &error);
    // Write permission is restored before any check can end the case, so QTemporaryDir can still
    // remove the folder when it is destroyed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QVERIFY2(error.contains(u"old.js"_s), qPrintable(error));
    QCOMPARE(fileBytes(path), "old"_ba);
}


void TestTextFile::writeOverFileSizeLimitFails_data()
{
    // throughDevice chooses between WriteTextFile and FileWriter::writeWith, whose callback writes
    // straight into the output device and reports success by a non-negative byte count.
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("throughDevice");

    // Smaller than the write buffer: only the flush sees the failure.
    QTest::newRow("small text") << 100 << false;
    QTest::newRow("large text") << 1'000'000 << false;
    QTest::newRow("small, written into the device") << 100 << true;
    QTest::newRow("large, written into the device") << 1'000'000 << true;
}

void TestTextFile::writeOverFileSizeLimitFails()
{
    QFETCH(int, size);
    QFETCH(bool, throughDevice);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"uscripts.dat"_s);
    const QByteArray old = "stara zawartość, która musi przetrwać\r\n"_ba;
    QVERIFY(putBytes(path, old));
    const QString text(size, u'x');

    QString error;
    // The limit of 10 is below every size in the table, so each row's write must fail whether the
    // failure shows at a write call or only at the flush.
    const bool written = RunUnderFileSizeLimit(
        10,
        [&](QString *message) {
            if (throughDevice)
                return FileWriter::writeWith(
                    path, [&text](QIODevice &out) { return out.write(text.toLatin1()) >= 0; },
                    FileWriter::Links::Refuse, message);
            return WriteTextFile(path, text, message);
        },
        &error);
    QVERIFY(!written);
    QVERIFY2(error.contains(u"uscripts.dat"_s), qPrintable(error));
    // The old bytes survive and the listing holds only the target: a failed write neither
    // truncates the file nor leaves a partial temporary behind.
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"uscripts.dat"_s});

    // The same write with room enough succeeds.
    QVERIFY(RunUnderFileSizeLimit(2 * size + 100, [&](QString *message) { return WriteTextFile(path, text, message); },
                            &error));
    QCOMPARE(fileBytes(path).size(), size);
}

void TestTextFile::plantedLinks_data()
{
    // target is what the file the link points at must hold afterwards; stillLink says whether the
    // path is still a symbolic link.
    QTest::addColumn<FileWriter::Links>("links");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("stillLink");

    // Refuse fails and leaves both paths untouched; Replace puts a fresh regular file where the
    // link was and leaves the outside file alone; Follow writes through the link into the outside
    // file.
    QTest::newRow("refused") << FileWriter::Links::Refuse << false << "cudzy plik"_ba << true;
    QTest::newRow("replaced by a fresh file") << FileWriter::Links::Replace << true << "cudzy plik"_ba << false;
    QTest::newRow("followed when the user chose it") << FileWriter::Links::Follow << true << "nowy"_ba << true;
}

void TestTextFile::plantedLinks()
{
    QFETCH(FileWriter::Links, links);
    QFETCH(bool, written);
    QFETCH(QByteArray, target);
    QFETCH(bool, stillLink);
    QTemporaryDir dir;
    const QString outside = dir.filePath(u"poza.txt"_s);
    const QString link = dir.filePath(u"evil.js"_s);
    QVERIFY(putBytes(outside, "cudzy plik"_ba));
    // The link and the file it points at sit in the same temporary folder, so the case never
    // touches anything outside it.
    QVERIFY(QFile::link(outside, link));

    QString error;
    QCOMPARE(WriteTextFile(link, u"nowy"_s, &error, links), written);
    QCOMPARE(fileBytes(outside), target);
    QCOMPARE(QFileInfo(link).isSymLink(), stillLink);
    // A refusal must name the file and contain the word dowiązanie; a write that succeeds must
    // leave the new text readable at the link's path.
    if (!written)
        QVERIFY2(error.contains(u"evil.js"_s) && error.contains(u"dowiązanie"_s), qPrintable(error));
    else
        QCOMPARE(fileBytes(link), "nowy"_ba);
}

void TestTextFile::nulIsNoticed()
{
    const QString path = m_dir.filePath(u"z nulem.js"_s);
    // The length 8 keeps the NUL in the middle; the reader returns only the text before it, with
    // CR LF added.
    QVERIFY(putBytes(path, QByteArray("przed\0po", 8)));
    QString text;
    // notice starts non-empty so the second read can prove that a file without a NUL clears it.
    QString notice = u"stale"_s;
    // The error argument may be nullptr; the fourth argument receives a separate notice about the
    // NUL while the read still succeeds.
    QVERIFY(ReadTextFile(path, text, nullptr, &notice));
    QCOMPARE(text, u"przed\r\n"_s);
    QVERIFY2(notice.contains(u"z nulem.js"_s) && notice.contains(u"NUL"_s), qPrintable(notice));

    QVERIFY(putBytes(path, "bez"_ba));
    QVERIFY(ReadTextFile(path, text, nullptr, &notice));
    QCOMPARE(notice, QString());
}

// Defines main, running this test object under a QCoreApplication; the member functions after it
// still belong to the class.
QTEST_GUILESS_MAIN(TestTextFile)

void TestTextFile::scratchFilesAreNotSynced_data()
{
    QTest::addColumn<FileWriter::Sync>("sync");
    QTest::addColumn<bool>("synced");

    // A Durable write must call fsync at least once; a Scratch write must not call it at all.
    QTest::newRow("kept file") << FileWriter::Sync::Durable << true;
    QTest::newRow("scratch file") << FileWriter::Sync::Scratch << false;
}

// Either kind replaces the file whole and leaves no temporary; only a kept file waits for the disk.
void TestTextFile::scratchFilesAreNotSynced()
{
    QFETCH(FileWriter::Sync, sync);
    QFETCH(bool, synced);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"prev.html"_s);
    QVERIFY(putBytes(path, QByteArray(5000, 'x')));
    const QByteArray page(300'000, 'p');
    // Reset just before the write so only fsync calls made inside writeBytes are counted.
    g_syncs = 0;
    QString error;
    QVERIFY(FileWriter::writeBytes(path, page, FileWriter::Links::Replace, &error, sync));
    QCOMPARE(g_syncs > 0, synced);
    QCOMPARE(fileBytes(path), page);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"prev.html"_s});
}

// Not syncing does not mean not checking: a full disk still fails the write and keeps the old page.
void TestTextFile::scratchWriteOverFileSizeLimitKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"prev.html"_s);
    const QByteArray old = "<HTML>poprzednia strona</HTML>"_ba;
    QVERIFY(putBytes(path, old));
    QString error;
    const bool written = RunUnderFileSizeLimit(
        10,
        [&](QString *message) {
            // A Scratch write of 100000 bytes under the same small limit must still fail and
            // report the file, even though it makes no fsync.
            return FileWriter::writeBytes(path, QByteArray(100'000, 'p'), FileWriter::Links::Replace, message,
                                          FileWriter::Sync::Scratch);
        },
        &error);
    QVERIFY(!written);
    QVERIFY2(error.contains(u"prev.html"_s), qPrintable(error));
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"prev.html"_s});
}

#include "tst_textfile.moc"
