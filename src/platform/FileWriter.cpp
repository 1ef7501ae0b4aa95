// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace FileWriter {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

QString openFailure(const QString &path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (info.isDir())
        return QStringLiteral("Nie można zapisać pliku \"%1\": to jest folder.").arg(shown(path));
    if (!folder.isDir())
        return QStringLiteral("Nie można zapisać pliku \"%1\": folder \"%2\" nie istnieje.")
            .arg(shown(path), shown(folder.filePath()));
    if (!folder.isWritable() && info.isFile() && info.isWritable())
        return QStringLiteral("Nie można zapisać pliku \"%1\" w zwykły sposób: folder \"%2\" nie pozwala "
                              "tworzyć w nim plików.")
            .arg(shown(path), shown(folder.filePath()));
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return QStringLiteral("Nie można zapisać pliku \"%1\": brak uprawnień do zapisu.").arg(shown(path));
    return QStringLiteral("Nie można zapisać pliku \"%1\".").arg(shown(path));
}

QString writeFailure(const QString &path)
{
    return QStringLiteral("Nie można zapisać pliku \"%1\" (brak miejsca na dysku lub przekroczony "
                          "limit rozmiaru?). Poprzednia zawartość pliku została zachowana.")
        .arg(shown(path));
}

// QSaveFile writes through a link to its target; a link planted where the program keeps its own
// files would make it overwrite something elsewhere.
bool handleLink(const QString &path, Links links, QString *error)
{
    if (links == Links::Follow || !QFileInfo(path).isSymLink())
        return true;
    if (links == Links::Refuse) {
        setError(error, QStringLiteral("Nie zapisano pliku \"%1\": to jest dowiązanie symboliczne do \"%2\". "
                                       "Program nie zapisuje przez dowiązania, których sam nie utworzył.")
                            .arg(shown(path), shown(QFileInfo(path).symLinkTarget())));
        return false;
    }
    if (!QFile::remove(path)) {
        setError(error, QStringLiteral("Nie można zapisać pliku \"%1\": nie można usunąć dowiązania "
                                       "symbolicznego stojącego w jego miejscu.")
                            .arg(shown(path)));
        return false;
    }
    return true;
}

// Hands the content producer a device that remembers any short or failed write, so that a
// producer that does not check every write (a QDataStream, say) cannot leave a cut file behind.
class CheckedDevice final : public QIODevice
{
public:
    explicit CheckedDevice(QSaveFile &file) : m_file(file) { open(QIODevice::WriteOnly); }

    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 written = m_file.write(data, size);
        if (written != size)
            m_failed = true;
        return written;
    }

private:
    QSaveFile &m_file;
    bool m_failed = false;
};

// The data must be on the disk before the temporary file replaces the old one: a buffered write
// that fails only at the flush or the sync would otherwise be committed as an empty or cut file.
// A scratch file is flushed and checked the same way, only not synced.
bool flushAndSync(QSaveFile &file, Sync sync)
{
    if (!file.flush())
        return false;
    if (sync == Sync::Scratch)
        return true;
    const int fd = file.handle();
    if (fd < 0)
        return true;
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        // Devices and file systems without sync support are not a failure of the write.
        return errno == EINVAL || errno == EROFS || errno == ENOTSUP;
    }
    return true;
}

// Replaces the content of an open file with bytes, every step checked, and reads it back.
bool overwrite(const QString &path, const QByteArray &bytes)
{
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        if (file.write(bytes) != bytes.size() || !file.resize(bytes.size()) || !file.flush())
            return false;
        const int fd = file.handle();
        while (fd >= 0 && ::fsync(fd) != 0)
            if (errno != EINTR && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
                return false;
    }
    QFile back(path);
    return back.open(QIODevice::ReadOnly) && back.readAll() == bytes;
}

} // namespace

bool onlyInPlace(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isWritable() && !QFileInfo(info.absolutePath()).isWritable();
}

bool writeInPlace(const QString &path, const QByteArray &bytes, const QString &backupFolder, QString *error)
{
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("Nie można odczytać pliku \"%1\".").arg(shown(path)));
        return false;
    }
    const QByteArray oldBytes = old.readAll();
    old.close();
    QDir().mkpath(backupFolder);
    const QString backup = QDir(backupFolder).filePath(
        QFileInfo(path).fileName() + QDateTime::currentDateTime().toString(QStringLiteral(".yyyyMMdd-HHmmss")) +
        QStringLiteral(".bak"));
    QString backupError;
    if (!writeBytes(backup, oldBytes, Links::Refuse, &backupError)) {
        setError(error, QStringLiteral("Nie zapisano pliku \"%1\": nie można zachować kopii jego poprzedniej "
                                       "zawartości.\r\n%2")
                            .arg(shown(path), backupError));
        return false;
    }
    if (overwrite(path, bytes)) {
        QFile::remove(backup);
        return true;
    }
    if (overwrite(path, oldBytes)) {
        QFile::remove(backup);
        setError(error, writeFailure(path));
    } else {
        setError(error, QStringLiteral("Nie można zapisać pliku \"%1\" (brak miejsca na dysku lub przekroczony "
                                       "limit rozmiaru?). Jego poprzednia zawartość jest w pliku \"%2\".")
                            .arg(shown(path), shown(backup)));
    }
    return false;
}

bool writeWith(const QString &path, const std::function<bool(QIODevice &)> &fill, Links links, QString *error,
               Sync sync)
{
    if (!handleLink(path, links, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, openFailure(path));
        return false;
    }
    CheckedDevice device(file);
    const bool filled = fill(device);
    if (!filled || device.failed() || file.error() != QFileDevice::NoError || !flushAndSync(file, sync)) {
        file.cancelWriting();
        setError(error, writeFailure(path));
        return false;
    }
    if (!file.commit()) {
        setError(error, writeFailure(path));
        return false;
    }
    return true;
}

bool writeBytes(const QString &path, const QByteArray &bytes, Links links, QString *error, Sync sync)
{
    return writeWith(
        path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, links, error,
        sync);
}

} // namespace FileWriter
