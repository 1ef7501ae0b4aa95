// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFolders.h"

#include "AppInfo.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace AppFolders {

namespace {

QString refuse(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return {};
}

// Creates the folder 0700 or checks the one already there; the check is on the entry itself
// (lstat), so a symbolic link planted in a shared folder is never followed.
QString ensurePrivateFolder(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return refuse(error, QStringLiteral("Nie można utworzyć folderu tymczasowego \"%1\".").arg(shown));
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return refuse(error, QStringLiteral("Nie można utworzyć folderu tymczasowego \"%1\".").arg(shown));
    if (S_ISLNK(st.st_mode))
        return refuse(error, QStringLiteral("Folder tymczasowy \"%1\" jest dowiązaniem symbolicznym; "
                                            "ze względów bezpieczeństwa nie zostanie użyty.").arg(shown));
    if (!S_ISDIR(st.st_mode))
        return refuse(error, QStringLiteral("\"%1\" nie jest folderem; nie można w nim zapisać plików "
                                            "tymczasowych.").arg(shown));
    if (st.st_uid != ::geteuid())
        return refuse(error, QStringLiteral("Folder tymczasowy \"%1\" należy do innego użytkownika; "
                                            "ze względów bezpieczeństwa nie zostanie użyty.").arg(shown));
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return refuse(error, QStringLiteral("Nie można zastrzec folderu tymczasowego \"%1\" "
                                            "dla bieżącego użytkownika.").arg(shown));
    return path + u'/';
}

} // namespace

QString dataFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = base + u'/' + AppInfo::organization + u'/' + AppInfo::application + u'/';
    QDir().mkpath(folder);
    return folder;
}

QString libraryFolder()
{
    return dataFolder() + QStringLiteral("user-scripts/");
}

QString editorSettingsFile()
{
    return dataFolder() + QStringLiteral("editsett.dat");
}

QString handOffFolder()
{
    return dataFolder() + QStringLiteral("temp/");
}

QString privateTempFolder(QString *error)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        // A runtime folder named but not there yet (a test set-up, a bare session) is made
        // private; one that cannot be made leaves the temporary folder.
        if (!QDir(runtime).exists() && QDir().mkpath(runtime))
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QDir(runtime).exists())
            return ensurePrivateFolder(QDir::cleanPath(runtime) + QStringLiteral("/notarion"), error);
    }
    const QString shared = QDir::cleanPath(QDir::tempPath()) + QStringLiteral("/notarion-%1").arg(::geteuid());
    QString refusal;
    const QString folder = ensurePrivateFolder(shared, &refusal);
    if (!folder.isEmpty())
        return folder;
    // Anyone can make that name in the shared folder first, as a folder of their own, a link or a
    // file: the run goes on in a fresh folder only this user can enter, made under a name nobody
    // could guess, and keeps it for the rest of the run.
    static QHash<QString, QString> fallbacks;
    QString &fallback = fallbacks[shared];
    if (!fallback.isEmpty() && !ensurePrivateFolder(fallback.chopped(1), nullptr).isEmpty())
        return fallback;
    QByteArray pattern = QFile::encodeName(shared + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(pattern.data()))
        return fallback = QFile::decodeName(pattern) + u'/';
    fallback.clear();
    return refuse(error, refusal);
}

} // namespace AppFolders
