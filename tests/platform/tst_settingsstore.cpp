// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileBytes.h"
#include "platform/FileSizeLimit.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <sys/time.h>

using namespace Qt::StringLiterals;

// Each test builds its own file name inside the shared m_dir, so the slots can run in any order
// without seeing one another's files; the data-driven tests derive the name from the row tag.
class TestSettingsStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseInt_data();
    void parseInt();
    void parseFlag_data();
    void parseFlag();
    void roundTripThroughTheFile();
    void valuesAreStoredAsText();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void twoStoresMergeTheirChanges();
    void stagingLeftByAKilledCopyGoes();
    void readsHandEditedFile_data();
    void readsHandEditedFile();
    void appPathsIgnoreCase();
    void userStoreLivesInConfigHome();

private:
    // One temporary folder lives for the whole test object. The staging test makes its own folder
    // instead, so files left here by other tests cannot change the count it expects.
    QTemporaryDir m_dir;
};

void TestSettingsStore::parseInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // Every rejected row expects this same -777 that parseInt passes as the fallback, so a
    // rejected text is told apart from a parse that yields zero or a partial number.
    const int fb = -777;
    QTest::newRow("decimal") << u"130"_s << 130;
    QTest::newRow("negative") << u"-5"_s << -5;
    QTest::newRow("plus sign") << u"+7"_s << 7;
    // Whitespace around the number is allowed, but not inside it (see "inner space"), and nothing
    // may trail it (see "trailing junk").
    QTest::newRow("spaces around") << u" 42 "_s << 42;
    QTest::newRow("hex lower") << u"0x82"_s << 130;
    QTest::newRow("hex upper prefix and digits") << u"0XFF"_s << 255;
    // Hex takes the full 32-bit unsigned range and reinterprets it as int, so 0xFFFFFFFF gives -1.
    // Decimal 2147483648 is rejected instead, so the accepted range depends on the base.
    QTest::newRow("hex all bits") << u"0xFFFFFFFF"_s << -1;
    QTest::newRow("lowest int") << u"-2147483648"_s << std::numeric_limits<int>::min();
    QTest::newRow("highest int") << u"2147483647"_s << std::numeric_limits<int>::max();
    QTest::newRow("missing") << QString() << fb;
    QTest::newRow("junk") << u"abc"_s << fb;
    QTest::newRow("trailing junk") << u"12px"_s << fb;
    QTest::newRow("decimal point") << u"1.5"_s << fb;
    QTest::newRow("bare prefix") << u"0x"_s << fb;
    QTest::newRow("bad hex digit") << u"0x1g"_s << fb;
    // One hex digit past 32 bits is rejected rather than truncated to the low bits.
    QTest::newRow("hex too wide") << u"0x100000000"_s << fb;
    QTest::newRow("too big") << u"2147483648"_s << fb;
    QTest::newRow("sign only") << u"-"_s << fb;
    QTest::newRow("inner space") << u"1 2"_s << fb;
}

void TestSettingsStore::parseInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ParseSettingsInt(text, -777), value);
}

void TestSettingsStore::parseFlag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<bool>("value");

    // Any number, decimal or hex, counts as true unless it is zero. Text that is not a number
    // leaves the fallback, so "true" with a false fallback still reads false.
    QTest::newRow("one") << u"1"_s << false << true;
    QTest::newRow("zero") << u"0"_s << true << false;
    QTest::newRow("two") << u"2"_s << false << true;
    QTest::newRow("minus one") << u"-1"_s << false << true;
    QTest::newRow("hex zero") << u"0x0"_s << true << false;
    QTest::newRow("hex ten") << u"0x10"_s << false << true;
    QTest::newRow("word keeps true") << u"yes"_s << true << true;
    QTest::newRow("word keeps false") << u"true"_s << false << false;
    QTest::newRow("missing keeps true") << QString() << true << true;
}

void TestSettingsStore::parseFlag()
{
    QFETCH(QString, text);
    QFETCH(bool, fallback);
    QFETCH(bool, value);
    QCOMPARE(ParseSettingsFlag(text, fallback), value);
}

void TestSettingsStore::roundTripThroughTheFile()
{
    const QString ini = m_dir.filePath(u"roundtrip.ini"_s);
    // The explicit length keeps the leading NUL byte. The tail imitates QSettings' own @ByteArray
    // marker, to check that raw bytes are not mistaken for that encoding.
    const QByteArray bytes("\x00\xFF\x80@ByteArray(x)", 17);
    {
        // The writing store is destroyed before the reading one is built, so every value checked
        // below comes from the file and not from memory.
        SettingsStore store(ini);
        store.writeInt(u"View/KT_Quillet_MF/Left"_s, -36);
        store.writeFlag(u"View/HandPoint"_s, false);
        store.writeFlag(u"View/Resource_visible"_s, true);
        // Comma, quotes, plus, equals sign and non-ASCII letters all have meaning or need escaping
        // in an INI file; the value must come back unchanged.
        store.writeString(u"View/Toolbars/MainToolbar/DockedTo"_s, u"Chwytak, \"+\" żółw=1"_s);
        store.writeBytes(u"Highlighting/Keys"_s, bytes);
        store.setAppPath(u"NOTARION"_s, u"/usr/bin/notarion"_s);
        store.sync();
    }
    const SettingsStore store(ini);
    QCOMPARE(store.readInt(u"View/KT_Quillet_MF/Left"_s, 0), -36);
    QCOMPARE(store.readFlag(u"View/HandPoint"_s, true), false);
    QCOMPARE(store.readFlag(u"View/Resource_visible"_s, false), true);
    QCOMPARE(store.readString(u"View/Toolbars/MainToolbar/DockedTo"_s), u"Chwytak, \"+\" żółw=1"_s);
    QCOMPARE(store.readBytes(u"Highlighting/Keys"_s), bytes);
    QCOMPARE(store.appPath(u"NOTARION"_s), u"/usr/bin/notarion"_s);
    // contains tells a stored key from a missing one. The reads that follow show that each missing
    // key returns the caller's fallback, whatever its type.
    QVERIFY(store.contains(u"View/HandPoint"_s));
    QVERIFY(!store.contains(u"View/HEAD_Size"_s));
    QCOMPARE(store.readInt(u"View/HEAD_Size"_s, 130), 130);
    QCOMPARE(store.readFlag(u"View/User_Library"_s, true), true);
    QCOMPARE(store.readString(u"View/Missing"_s, u"brak"_s), u"brak"_s);
    QVERIFY(store.readBytes(u"View/Missing"_s).isEmpty());
}

void TestSettingsStore::valuesAreStoredAsText()
{
    const QString ini = m_dir.filePath(u"text.ini"_s);
    {
        SettingsStore store(ini);
        store.writeInt(u"View/HEAD_Size"_s, 130);
        store.writeFlag(u"View/HandPoint"_s, true);
        store.sync();
    }
    // Below the base key, as the registry layout had it.
    QSettings raw(ini, QSettings::IniFormat);
    // Plain QSettings shows the on-disk form. Integers and flags are stored as strings, such as
    // "130" and "1", below the 1.6 group.
    QCOMPARE(raw.value(u"1.6/View/HEAD_Size"_s).metaType().id(), QMetaType::QString);
    QCOMPARE(raw.value(u"1.6/View/HEAD_Size"_s).toString(), u"130"_s);
    QCOMPARE(raw.value(u"1.6/View/HandPoint"_s).toString(), u"1"_s);
}

void TestSettingsStore::readsHandEditedFile_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");

    // The backslashes in the section header map to the slash-separated key, and 0x82 is read as
    // 130.
    QTest::newRow("hex in a subkey section") << "[1.6\\View\\KT_Quillet_MF]\nLeft=0x82\n"_ba
                                             << u"View/KT_Quillet_MF/Left"_s << 130;
    QTest::newRow("junk gives default") << "[1.6\\View]\nActive_tab=drugi\n"_ba << u"View/Active_tab"_s << 0;
    // Only the 1.6 group is read, so a value under 1.5 is ignored and the fallback 130 comes back.
    QTest::newRow("other version ignored") << "[1.5\\View]\nHEAD_Size=99\n"_ba << u"View/HEAD_Size"_s << 130;
    // A file that is not valid INI still opens, and the read gives the fallback.
    QTest::newRow("damaged file") << "\xFF\xFE[[[\n=\n\x01"_ba << u"View/HEAD_Size"_s << 130;
}

void TestSettingsStore::readsHandEditedFile()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, key);
    QFETCH(int, value);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".ini"_s);
    QVERIFY(putBytes(path, ini));
    const SettingsStore store(path);
    // The fallback depends on the key, so "junk gives default" expects 0 and the HEAD_Size rows
    // expect 130.
    const int fallback = key.endsWith(u"HEAD_Size"_s) ? 130 : 0;
    QCOMPARE(store.readInt(key, fallback), value);
}

void TestSettingsStore::appPathsIgnoreCase()
{
    const QString path = m_dir.filePath(u"apppaths.ini"_s);
    QVERIFY(putBytes(path, "[AppPaths]\nmodrzyk.exe=/opt/modrzyk/modrzyk\n"_ba));
    const SettingsStore store(path);
    // The file stores the name in lower case and the lookup uses upper case; a name that was never
    // stored gives an empty string.
    QCOMPARE(store.appPath(u"MODRZYK.EXE"_s), u"/opt/modrzyk/modrzyk"_s);
    QCOMPARE(store.appPath(u"IEXPLORE.EXE"_s), QString());
}

void TestSettingsStore::userStoreLivesInConfigHome()
{
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    // ctest gives every test its own folders; without one the test would touch the user's settings.
    QVERIFY2(!home.isEmpty(), "XDG_CONFIG_HOME is not set: run this test under ctest");
    {
        SettingsStore store;
        store.writeInt(u"View/Resource_size"_s, 251);
        store.sync();
    }
    // The default-constructed store writes to this fixed path below the config home. Reading that
    // file with a path-constructed store confirms the value landed there.
    const QString file = home + u"/Velmora Software/Notarion.ini"_s;
    QVERIFY(QFile::exists(file));
    QCOMPARE(SettingsStore(file).readInt(u"View/Resource_size"_s, 0), 251);
}

void TestSettingsStore::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("valueSize");
    // Smaller than the write buffer: QSettings' own write would not notice the failure.
    QTest::newRow("small") << 50;
    QTest::newRow("large") << 200'000;
}

void TestSettingsStore::failedWriteKeepsTheOldFile()
{
    QFETCH(int, valueSize);
    const QString ini = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u"-full.ini"_s);
    {
        SettingsStore store(ini);
        store.writeInt(u"View/HEAD_Size"_s, 99);
        // A first successful sync leaves the baseline file holding 99.
        QVERIFY(store.sync());
    }
    const QByteArray old = fileBytes(ini);
    QVERIFY(!old.isEmpty());

    QString unused;
    // The limit is half the old file's size but at least 10 bytes. For a 40-byte file that is 20
    // bytes, so writing the whole file again cannot succeed.
    const bool written = RunUnderFileSizeLimit(
        qMax<rlim_t>(10, rlim_t(old.size() / 2)),
        [&](QString *) {
            SettingsStore store(ini);
            store.writeString(u"View/Big"_s, QString(valueSize, u'x'));
            store.writeInt(u"View/HEAD_Size"_s, 7);
            return store.sync();
        },
        &unused);
    // sync must report the failure, and the old bytes must stay exactly as they were.
    QVERIFY(!written);
    QCOMPARE(fileBytes(ini), old);
    // The first pattern catches any copy named after the file, the second any staging folder. Only
    // the INI file itself may remain.
    QCOMPARE(QDir(m_dir.path()).entryList({QFileInfo(ini).fileName() + u'*', u".notarion-settings-*"_s},
                                          QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(ini).fileName()});
    QCOMPARE(SettingsStore(ini).readInt(u"View/HEAD_Size"_s, 0), 99);
}

// A copy killed in the middle of writing the file leaves its staging folder: the next start
// removes it, but not one another copy may be writing through now, nor anything else there.
void TestSettingsStore::stagingLeftByAKilledCopyGoes()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"Notarion.ini"_s);
    // Each folder gets a settings.ini and a modification time secondsAgo in the past; age is the
    // only thing that sets the two staging folders apart.
    const auto makeFolder = [&](const QString &name, int secondsAgo) {
        const QString path = dir.filePath(name);
        QVERIFY(QDir().mkpath(path));
        QVERIFY(putBytes(path + u"/settings.ini"_s, "[1.6]\n"));
        const timeval when{::time(nullptr) - secondsAgo, 0};
        const timeval times[2] = {when, when};
        QCOMPARE(::utimes(QFile::encodeName(path).constData(), times), 0);
    };
    makeFolder(u".notarion-settings-AbC123"_s, 3600);
    // A fresh staging folder may belong to a copy that is writing now, so it has to stay.
    makeFolder(u".notarion-settings-XyZ789"_s, 0);
    makeFolder(u"inny-folder"_s, 3600);
    const QString target = dir.filePath(u"cel"_s);
    makeFolder(u"cel"_s, 3600);
    // A link that carries the staging prefix but points at another folder must neither be removed
    // nor followed.
    QVERIFY(QFile::link(target, dir.filePath(u".notarion-settings-link01"_s)));

    SettingsStore store(ini);
    // Only the hour-old staging folder is removed, and the return value counts the removals.
    QCOMPARE(store.removeLeftStaging(), 1);
    QStringList left = QDir(dir.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    left.sort();
    QCOMPARE(left, (QStringList{u".notarion-settings-XyZ789"_s, u".notarion-settings-link01"_s, u"cel"_s,
                                u"inny-folder"_s}));
    // The link's target keeps its file, so the cleanup did not delete through the link.
    QVERIFY(QFile::exists(target + u"/settings.ini"_s));
}

void TestSettingsStore::twoStoresMergeTheirChanges()
{
    const QString ini = m_dir.filePath(u"shared.ini"_s);
    SettingsStore first(ini);
    SettingsStore second(ini);
    first.writeInt(u"View/HEAD_Size"_s, 1);
    second.writeInt(u"View/Resource_size"_s, 2);
    QVERIFY(first.sync());
    // The second store syncs after the first has written. It keeps the first store's key, and
    // reads it back, so sync merges with the file instead of overwriting it with its own view.
    QVERIFY(second.sync());
    QCOMPARE(second.readInt(u"View/HEAD_Size"_s, 0), 1);
    const SettingsStore after(ini);
    QCOMPARE(after.readInt(u"View/HEAD_Size"_s, 0), 1);
    QCOMPARE(after.readInt(u"View/Resource_size"_s, 0), 2);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
