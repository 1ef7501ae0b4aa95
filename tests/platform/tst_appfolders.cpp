// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppFolders.h"
#include "platform/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// lstat reports a symlink itself rather than its target; only the permission bits are returned, or
// -1 when the path is missing.
int modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

// Each test points the XDG variables, and sometimes TMPDIR, into a fresh temporary folder, then
// checks which folders AppFolders returns, creates or refuses.
class TestAppFolders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dataFolderIsCreatedUnderDataHome();
    void privateTempFolderIsCreatedPrivate();
    void privateTempFolderFallsBackToTempPath_data();
    void privateTempFolderFallsBackToTempPath();
    void privateTempFolderTightensLooseMode();
    void privateTempFolderRefuses_data();
    void privateTempFolderRefuses();
    void sharedTempNameTakenGivesFreshFolder_data();
    void sharedTempNameTakenGivesFreshFolder();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Kept as qgetenv gives them, where a null array means the variable was unset, so cleanup can
    // unset it again.
    QByteArray m_savedRuntime;
    QByteArray m_savedData;
    QByteArray m_savedTmp;
};

void TestAppFolders::init()
{
    // A new temporary folder for every test function and data row; the runtime and data variables
    // name paths inside it that do not exist yet.
    m_dir = std::make_unique<QTemporaryDir>();
    m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    m_savedData = qgetenv("XDG_DATA_HOME");
    // TMPDIR is only saved here; the tests that need it set it themselves.
    m_savedTmp = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->filePath(u"run"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(u"data"_s)));
}

void TestAppFolders::cleanup()
{
    const auto restore = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("XDG_RUNTIME_DIR", m_savedRuntime);
    restore("XDG_DATA_HOME", m_savedData);
    restore("TMPDIR", m_savedTmp);
    // The folder is removed last, after the variables no longer point into it.
    m_dir.reset();
}

void TestAppFolders::dataFolderIsCreatedUnderDataHome()
{
    // The data folder is created under XDG_DATA_HOME by the call, and the other paths are built on
    // it, each ending in a slash.
    const QString expected = m_dir->filePath(u"data/Velmora Software/Notarion/"_s);
    QCOMPARE(AppFolders::dataFolder(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(AppFolders::libraryFolder(), expected + u"user-scripts/"_s);
    QCOMPARE(AppFolders::editorSettingsFile(), expected + u"editsett.dat"_s);
    QCOMPARE(AppFolders::handOffFolder(), expected + u"temp/"_s);
}

void TestAppFolders::privateTempFolderIsCreatedPrivate()
{
    QString error;
    const QString folder = AppFolders::privateTempFolder(&error);
    // Made under the runtime folder with mode 0700, and no error is reported.
    QCOMPARE(folder, m_dir->filePath(u"run/notarion/"_s));
    QVERIFY(error.isEmpty());
    QCOMPARE(modeOf(folder), 0700);
    // A second call, without the error argument, gives the same path.
    QCOMPARE(AppFolders::privateTempFolder(), folder);
}

void TestAppFolders::privateTempFolderFallsBackToTempPath_data()
{
    QTest::addColumn<bool>("runtimeSet");
    QTest::newRow("no runtime folder named") << false;
    QTest::newRow("runtime folder cannot be made") << true;
}

void TestAppFolders::privateTempFolderFallsBackToTempPath()
{
    QFETCH(bool, runtimeSet);
    if (runtimeSet) {
        // With a plain file in the way, XDG_RUNTIME_DIR names a path that cannot become a folder.
        const QString blocker = m_dir->filePath(u"plik"_s);
        QVERIFY(putBytes(blocker, "x"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(blocker + u"/run"_s));
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    qputenv("TMPDIR", QFile::encodeName(m_dir->path()));
    const QString folder = AppFolders::privateTempFolder();
    // The fallback under TMPDIR is named after the effective user id, for example ending in -1000
    // for user 1000, and is made private too.
    QCOMPARE(folder, m_dir->filePath(u"notarion-%1/"_s.arg(::geteuid())));
    QCOMPARE(modeOf(folder), 0700);
}

void TestAppFolders::privateTempFolderTightensLooseMode()
{
    const QString folder = m_dir->filePath(u"run/notarion"_s);
    QVERIFY(QDir().mkpath(folder));
    // An existing own folder with mode 0777 is reused, but narrowed to 0700.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    QCOMPARE(AppFolders::privateTempFolder(), folder + u'/');
    QCOMPARE(modeOf(folder), 0700);
}

void TestAppFolders::privateTempFolderRefuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symlink to a folder") << u"symlink"_s;
    QTest::newRow("dangling symlink") << u"dangling"_s;
    QTest::newRow("plain file") << u"file"_s;
    QTest::newRow("someone else's folder") << u"foreign"_s;
}

void TestAppFolders::privateTempFolderRefuses()
{
    QFETCH(QString, kind);
    const QString run = m_dir->filePath(u"run"_s);
    const QString entry = run + u"/notarion"_s;
    const QString target = m_dir->filePath(u"elsewhere"_s);
    QVERIFY(QDir().mkpath(run));
    if (kind == u"symlink") {
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QFile::link(target, entry));
    } else if (kind == u"dangling") {
        QVERIFY(QFile::link(target, entry));
    } else if (kind == u"file") {
        QFile file(entry);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // Skipped unless root, since only root may chown the folder.
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QVERIFY(QDir().mkpath(entry));
        QVERIFY(::chown(QFile::encodeName(entry).constData(), 65534, 65534) == 0);
    }
    QString error;
    // Every kind is refused with an empty path and an error naming the entry.
    QCOMPARE(AppFolders::privateTempFolder(&error), QString());
    QVERIFY2(error.contains(entry), qPrintable(error));
    // Nothing was created through the link: the target is absent or empty.
    QVERIFY(!QFileInfo::exists(target) || QDir(target).isEmpty());
}

void TestAppFolders::sharedTempNameTakenGivesFreshFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symlink to a folder") << u"symlink"_s;
    QTest::newRow("plain file") << u"file"_s;
    // Only root can hand a folder to another user; elsewhere the row cannot be set up.
    if (::geteuid() == 0)
        QTest::newRow("someone else's open folder") << u"foreign"_s;
}

// With no runtime folder named, another user who takes the shared name first does not stop
// the program: it works in a fresh private folder, the same one for the whole run.
void TestAppFolders::sharedTempNameTakenGivesFreshFolder()
{
    QFETCH(QString, kind);
    qunsetenv("XDG_RUNTIME_DIR");
    const QString tmp = m_dir->filePath(kind);
    QVERIFY(QDir().mkpath(tmp));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    // The name the fallback would use, occupied before the call.
    const QString taken = tmp + u"/notarion-%1"_s.arg(::geteuid());
    const QString target = m_dir->filePath(u"elsewhere-"_s + kind);
    if (kind == u"symlink") {
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QFile::link(target, taken));
    } else if (kind == u"file") {
        QVERIFY(putBytes(taken, "x"));
    } else {
        // Reached only as root: the folder is opened to all and given to another user.
        QVERIFY(QDir().mkpath(taken));
        QVERIFY(::chmod(QFile::encodeName(taken).constData(), 0777) == 0);
        QVERIFY(::chown(QFile::encodeName(taken).constData(), 65534, 65534) == 0);
    }

    QString error;
    const QString folder = AppFolders::privateTempFolder(&error);
    QVERIFY2(!folder.isEmpty(), qPrintable(error));
    // The fresh folder's name is the taken name followed by a dash and more.
    QVERIFY(folder.startsWith(taken + u'-'));
    QVERIFY(folder.endsWith(u'/'));
    // The trailing slash is cut so QFileInfo examines the folder itself.
    QFileInfo made(folder.chopped(1));
    QVERIFY(made.isDir() && !made.isSymLink());
    QCOMPARE(made.ownerId(), uint(::geteuid()));
    QCOMPARE(modeOf(made.filePath()), 0700);
    // Later calls return the same fresh folder.
    QCOMPARE(AppFolders::privateTempFolder(), folder);
    // What was there is left alone.
    QVERIFY(QFileInfo(taken).isSymLink() == (kind == u"symlink"));
    QVERIFY(!QFileInfo::exists(target) || QDir(target).isEmpty());
}

QTEST_GUILESS_MAIN(TestAppFolders)
#include "tst_appfolders.moc"
