// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include "AppInfo.h"
#include "FileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <limits>
#include <optional>

namespace {

const QString AppPathsGroup = QStringLiteral("AppPaths");
// Shared by sync, which creates the staging folders, and removeLeftStaging, which finds them by
// this prefix.
const QString StagingPrefix = QStringLiteral(".notarion-settings-");

// Every ordinary key is kept in a group named after AppInfo::version, so each version reads and
// writes its own values; AppPaths keys skip this prefix.
QString fullKey(const QString &key)
{
    return AppInfo::version + u'/' + key;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A value hand-edited as "a, b" comes back from an INI file as a list; keep it as the text.
QString asText(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

} // namespace

namespace {

// Returns nothing for empty, sign-only, non-digit or out-of-range text. "-2147483648" fits because
// the loop allows INT_MAX+1 before negation, while "2147483648" is rejected below.
std::optional<int> parseInt(const QString &text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        // Hexadecimal holds the 32 bits of the value, as a registry DWORD does.
        if (t.size() == 2)
            return std::nullopt;
        quint64 value = 0;
        for (qsizetype i = 2; i < t.size(); ++i) {
            const int digit = hexDigit(t.at(i));
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
            if (value > std::numeric_limits<quint32>::max())
                return std::nullopt;
        }
        // The 32 bits are reinterpreted, so "0xFFFFFFFF" reads as -1.
        return static_cast<int>(static_cast<quint32>(value));
    }
    qsizetype i = 0;
    const bool negative = !t.isEmpty() && t.at(0) == u'-';
    if (!t.isEmpty() && (t.at(0) == u'-' || t.at(0) == u'+'))
        ++i;
    if (i == t.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        const char16_t u = t.at(i).unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

int ParseSettingsInt(const QString &text, int fallback)
{
    return parseInt(text).value_or(fallback);
}

// Any number other than zero is true. "0" is false, and text that is not a number, such as "tak",
// gives the fallback.
bool ParseSettingsFlag(const QString &text, bool fallback)
{
    const std::optional<int> value = parseInt(text);
    return value ? *value != 0 : fallback;
}

SettingsStore::SettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             AppInfo::organization, AppInfo::application))
{
}

SettingsStore::SettingsStore(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

// Values written since the last successful sync are flushed here, so they are not lost when the
// store goes away.
SettingsStore::~SettingsStore()
{
    if (!m_pending.isEmpty())
        sync();
}

// A pending write wins over the file, so a value reads back as written before sync() has run.
QVariant SettingsStore::stored(const QString &fullKey) const
{
    const auto pending = m_pending.constFind(fullKey);
    return pending != m_pending.cend() ? *pending : m_settings->value(fullKey);
}

int SettingsStore::readInt(const QString &key, int fallback) const
{
    const QVariant value = stored(fullKey(key));
    return value.isValid() ? ParseSettingsInt(asText(value), fallback) : fallback;
}

bool SettingsStore::readFlag(const QString &key, bool fallback) const
{
    const QVariant value = stored(fullKey(key));
    return value.isValid() ? ParseSettingsFlag(asText(value), fallback) : fallback;
}

QString SettingsStore::readString(const QString &key, const QString &fallback) const
{
    const QVariant value = stored(fullKey(key));
    return value.isValid() ? asText(value) : fallback;
}

// A missing key gives an invalid QVariant, whose toByteArray() is empty.
QByteArray SettingsStore::readBytes(const QString &key) const
{
    return stored(fullKey(key)).toByteArray();
}

bool SettingsStore::contains(const QString &key) const
{
    return m_pending.contains(fullKey(key)) || m_settings->contains(fullKey(key));
}

// Writes only reach m_pending; nothing touches the file until sync().
void SettingsStore::writeInt(const QString &key, int value)
{
    m_pending.insert(fullKey(key), QString::number(value));
}

void SettingsStore::writeFlag(const QString &key, bool value)
{
    m_pending.insert(fullKey(key), value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::writeString(const QString &key, const QString &value)
{
    m_pending.insert(fullKey(key), value);
}

void SettingsStore::writeBytes(const QString &key, const QByteArray &value)
{
    m_pending.insert(fullKey(key), value);
}

// The lookup tries the exact name first, then a case-insensitive match among pending writes, then
// one among the file's AppPaths keys, and returns an empty string when none matches.
QString SettingsStore::appPath(const QString &programName) const
{
    const QVariant exact = stored(AppPathsGroup + u'/' + programName);
    if (exact.isValid())
        return asText(exact);
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        if (it.key().startsWith(AppPathsGroup + u'/')
            && it.key().sliced(AppPathsGroup.size() + 1).compare(programName, Qt::CaseInsensitive) == 0)
            return asText(it.value());
    }
    // beginGroup and endGroup change the QSettings state inside a const method, which compiles
    // because m_settings is held through a pointer.
    m_settings->beginGroup(AppPathsGroup);
    const QStringList names = m_settings->childKeys();
    QString path;
    for (const QString &name : names) {
        if (name.compare(programName, Qt::CaseInsensitive) == 0) {
            path = asText(m_settings->value(name));
            break;
        }
    }
    m_settings->endGroup();
    return path;
}

void SettingsStore::setAppPath(const QString &programName, const QString &path)
{
    m_pending.insert(AppPathsGroup + u'/' + programName, path);
}

namespace {

// A file QSettings wrote holds one line per key and ends with a line break; a write cut short by
// a full disk lacks at least its last line.
bool holdsEveryKey(const QByteArray &ini, qsizetype keys)
{
    if (keys == 0)
        return true;
    if (!ini.endsWith('\n'))
        return false;
    qsizetype lines = 0;
    for (const QByteArray &line : ini.split('\n')) {
        const QByteArray t = line.trimmed();
        if (!t.isEmpty() && !t.startsWith('[') && !t.startsWith(';') && !t.startsWith('#'))
            ++lines;
    }
    return lines == keys;
}

} // namespace

// The steps run in this order: lock, reload, copy the file's keys plus the pending writes into a
// staging INI, check it is complete, then replace the real file atomically. Any failure returns
// false and leaves m_pending for a later sync or the destructor.
bool SettingsStore::sync()
{
    const QString path = m_settings->fileName();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // The lock QSettings itself takes: a copy of the program writing the file waits for this one.
    QLockFile lock(path + QStringLiteral(".lock"));
    // Waits at most 5000 ms for the lock.
    lock.tryLock(5000);
    m_settings->sync(); // only reads what another copy may have written meanwhile

    // QSettings lays the file out in a staging folder beside it, the checked writer puts it in place.
    const QTemporaryDir staging(folder + u'/' + StagingPrefix + QStringLiteral("XXXXXX"));
    if (!staging.isValid())
        return false;
    const QString stagedPath = staging.filePath(QStringLiteral("settings.ini"));
    qsizetype keys = 0;
    {
        QSettings staged(stagedPath, QSettings::IniFormat);
        // With fallbacks off, allKeys() lists only this file's keys, not ones inherited from
        // system-wide settings.
        m_settings->setFallbacksEnabled(false); // the machine-wide values stay where they are
        for (const QString &key : m_settings->allKeys())
            staged.setValue(key, m_settings->value(key));
        m_settings->setFallbacksEnabled(true);
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
            staged.setValue(it.key(), it.value());
        // The key count is taken before writing, for holdsEveryKey to compare against the lines
        // actually written.
        keys = staged.allKeys().size();
        staged.sync();
        if (staged.status() != QSettings::NoError)
            return false;
    }
    QFile stagedFile(stagedPath);
    if (!stagedFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray ini = stagedFile.readAll();
    // A settings file kept among linked dotfiles is written through its link, as before.
    if (!holdsEveryKey(ini, keys) || !FileWriter::writeBytes(path, ini, FileWriter::Links::Follow))
        return false;
    // Pending writes are dropped only once the file is safely replaced, and the second sync()
    // rereads the new file into m_settings.
    m_pending.clear();
    m_settings->sync();
    return true;
}

// sync's QTemporaryDir normally deletes its staging folder when it goes out of scope; this removes
// those still present and returns how many were deleted.
int SettingsStore::removeLeftStaging()
{
    const QFileInfo file(m_settings->fileName());
    QLockFile lock(file.filePath() + QStringLiteral(".lock"));
    if (!lock.tryLock(0))
        return 0; // a copy is writing the file now: its staging folder is in use
    // Only folders untouched for over 60 seconds are taken, e.g. one last modified 30 s ago is
    // skipped as possibly still in use.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    int removed = 0;
    const QDir folder(file.absolutePath());
    for (const QFileInfo &entry : folder.entryInfoList({StagingPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // Never through a link planted there: only a real folder of this user's is removed.
        if (entry.isSymLink() || !entry.isDir() || entry.lastModified().toUTC() > before)
            continue;
        if (QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

QString SettingsStore::fileName() const
{
    return m_settings->fileName();
}
