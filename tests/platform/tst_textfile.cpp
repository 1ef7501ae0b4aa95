#include "platform/FileBytes.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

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

private:
    QTemporaryDir m_dir;
};

void TestTextFile::joinLines_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("joined");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one line without end") << u"a"_s << u"a\r\n"_s;
    QTest::newRow("already crlf") << u"a\r\nb\r\n"_s << u"a\r\nb\r\n"_s;
    QTest::newRow("lone lf") << u"a\nb"_s << u"a\r\nb\r\n"_s;
    QTest::newRow("lone cr") << u"a\rb\r"_s << u"a\r\nb\r\n"_s;
    QTest::newRow("lf then cr is two ends") << u"a\n\rb"_s << u"a\r\n\r\nb\r\n"_s;
    QTest::newRow("cr before crlf") << u"a\r\r\nb"_s << u"a\r\n\r\nb\r\n"_s;
    QTest::newRow("blank lines") << u"\n\n"_s << u"\r\n\r\n"_s;
    QTest::newRow("crlf inside, missing at end") << u"a\r\nb"_s << u"a\r\nb\r\n"_s;
}

void TestTextFile::joinLines()
{
    QFETCH(QString, raw);
    QFETCH(QString, joined);
    QCOMPARE(JoinLinesCrLf(raw), joined);
}

void TestTextFile::readsBytesByTheRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("windows-1250 crlf") << "Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9"_ba << u"Zażółć\r\ngęślą\r\n"_s;
    QTest::newRow("utf-8 lf") << u"Zażółć\ngęślą\n"_s.toUtf8() << u"Zażółć\r\ngęślą\r\n"_s;
    QTest::newRow("utf-8 BOM lone cr") << "\xEF\xBB\xBF" "a\rb"_ba << u"a\r\nb\r\n"_s;
    QTest::newRow("NUL ends the text") << QByteArray("one\r\ntwo\0three\r\n", 17) << u"one\r\ntwo\r\n"_s;
}

void TestTextFile::readsBytesByTheRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = m_dir.filePath(u"read.txt"_s);
    QVERIFY(putBytes(path, bytes));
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

    QTest::newRow("no line end added") << u"a\nb"_s << "a\nb"_ba;
    QTest::newRow("polish in windows-1250") << u"łódź\r\n"_s << "\xB3\xF3" "d\x9F\r\n"_ba;
    QTest::newRow("beyond windows-1250 in utf-8") << u"łódź ✓"_s << u"łódź ✓"_s.toUtf8();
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
    QVERIFY(putBytes(path, QByteArray(1000, 'x')));
    QVERIFY(WriteTextFile(path, u"short"_s));
    QCOMPARE(fileBytes(path), "short"_ba);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"script.js"_s});
}

void TestTextFile::unreadableFileNamesTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("makeFolder");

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
    const QString missingFolder = m_dir.filePath(u"nie ma/plik.js"_s);
    QVERIFY(!WriteTextFile(missingFolder, u"x"_s, &error));
    QVERIFY2(error.contains(u"plik.js"_s), qPrintable(error));

    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"old.js"_s);
    QVERIFY(putBytes(path, "old"_ba));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    error.clear();
    const bool written = WriteTextFile(path, u"new"_s, &error);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QVERIFY2(error.contains(u"old.js"_s), qPrintable(error));
    QCOMPARE(fileBytes(path), "old"_ba);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
