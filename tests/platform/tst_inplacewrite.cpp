// SPDX-License-Identifier: GPL-3.0-or-later
// A file the user may write in a folder that allows no new file: the usual atomic write says
// the folder is the obstacle, and the in-place write replaces the content, checked, keeping the
// old content until the new one is verified.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "platform/FileBytes.h"
#include "platform/FileSizeLimit.h"
#include "platform/FileWriter.h"

using namespace Qt::StringLiterals;

namespace {

constexpr uid_t Nobody = 65534;

// Runs the write in a child process as a user without root's way round permissions (root is
// dropped to nobody), with files limited to limit bytes; returns the write's result and message.
bool RunAsUser(const std::function<bool(QString *)> &write, QString *message, rlim_t limit = RLIM_INFINITY)
{
    const ChildWrite result = RunWriteInChild(
        [limit] {
            if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
                ::_exit(3);
            std::signal(SIGXFSZ, SIG_IGN);
            LimitFileSize(limit);
        },
        write);
    *message = result.ended && WEXITSTATUS(result.status) <= 1 ? result.message
                                                                : u"child failed: %1"_s.arg(result.status);
    return result.written;
}

// Hands a path to the user the child runs as.
void giveAway(const QString &path)
{
    if (::geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0);
}

} // namespace

class TestInPlaceWrite : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString folder, file, backups;
    const QByteArray oldBytes = "stara treść";

private Q_SLOTS:
    void init()
    {
        QVERIFY(dir.isValid());
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                              | QFile::ExeOther);
        folder = dir.filePath(u"tylko-odczyt"_s);
        file = folder + u"/skrypt.js"_s;
        backups = dir.filePath(u"kopie"_s);
        QDir(folder).removeRecursively();
        QDir(backups).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(backups));
        QVERIFY(putBytes(file, oldBytes));
        for (const QString &p : {folder, file, backups})
            giveAway(p);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    }
    void cleanup()
    {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The atomic write names the folder, not missing permissions, and in-place is offered.
    void atomicWriteNamesTheFolder()
    {
        QString message;
        QVERIFY(!RunAsUser(
            [this](QString *error) {
                if (!FileWriter::onlyInPlace(file))
                    return *error = u"not only in place"_s, true;
                return FileWriter::writeBytes(file, "nowa", FileWriter::Links::Follow, error);
            },
            &message));
        QVERIFY2(message.contains(u"folder"_s) && message.contains(u"nie pozwala tworzyć w nim plików"_s),
                 qPrintable(message));
        QVERIFY(!message.contains(u"brak uprawnień"_s));
        QCOMPARE(fileBytes(file), oldBytes);
    }

    // Written whole and verified, the kept copy gone; past the size limit the old content is
    // back in the file and the failure reported.
    void inPlace_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("written");
        QTest::newRow("shorter") << QByteArray("nowa") << qint64(RLIM_INFINITY) << true;
        QTest::newRow("longer") << QByteArray(10000, 'n') << qint64(RLIM_INFINITY) << true;
        QTest::newRow("past the size limit") << QByteArray(64 * 1024, 'n') << qint64(4096) << false;
    }
    void inPlace()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, limit);
        QFETCH(bool, written);
        QString message;
        QCOMPARE(RunAsUser([&](QString *error) { return FileWriter::writeInPlace(file, bytes, backups, error); },
                           &message, rlim_t(limit)),
                 written);
        QCOMPARE(fileBytes(file), written ? bytes : oldBytes);
        QVERIFY2(written || message.contains(u"limit rozmiaru"_s), qPrintable(message));
        QCOMPARE(QDir(backups).entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestInPlaceWrite)
#include "tst_inplacewrite.moc"
