// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RecoveryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>
#include <vector>

#include "document/ScriptFile.h"
#include "platform/FileWriter.h"

namespace {

// The panes exactly as they were, which the script file format does not promise for a text that
// does not end with a line break.
const QString CopySuffix = QStringLiteral(".json");
constexpr qint64 MaxCopySize = 256 * 1024 * 1024;
const QString LockSuffix = QStringLiteral(".lock");

// Only a dead owner makes a lock stale: a copy stopped for a long while still owns its copy.
std::unique_ptr<QLockFile> makeLock(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

QString withSeparator(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

RecoveryStore::RecoveryStore(const QString &folder)
    : m_folder(withSeparator(folder))
    // The process number alone could name the copy of an earlier process with the same number.
    , m_name(QStringLiteral("%1-%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QDateTime::currentMSecsSinceEpoch()))
{
    if (!QDir().mkpath(m_folder))
        return;
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_lock = makeLock(m_folder + m_name + LockSuffix);
    if (!m_lock->tryLock(0))
        m_lock.reset();
}

RecoveryStore::~RecoveryStore()
{
    // A copy kept (the program stopped from outside) is this process's until it ends: only then
    // may a new start offer it.
    if (m_lock && QFileInfo::exists(copyPath())) {
        static std::vector<std::unique_ptr<QLockFile>> keptUntilExit;
        keptUntilExit.push_back(std::move(m_lock));
    }
}

bool RecoveryStore::isClaimed() const
{
    return m_lock && m_lock->isLocked();
}

bool RecoveryStore::write(const ScriptFragments &panes, QString *error)
{
    if (!isClaimed()) {
        if (error)
            *error = QStringLiteral("Nie można utworzyć kopii zapasowej w folderze \"%1\".")
                         .arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("head"), panes.head},
                                                       {QStringLiteral("body"), panes.body}})
                                 .toJson(QJsonDocument::Compact);
    return FileWriter::writeBytes(copyPath(), bytes, FileWriter::Links::Refuse, error);
}

void RecoveryStore::remove()
{
    QFile::remove(copyPath());
}

QList<RecoveryStore::LeftCopy> RecoveryStore::takeLeftCopies()
{
    QList<LeftCopy> left;
    const QDir dir(m_folder);
    for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("*") + CopySuffix}, QDir::Files)) {
        const QString name = info.completeBaseName();
        if (name == m_name)
            continue;
        std::shared_ptr<QLockFile> lock = makeLock(m_folder + name + LockSuffix);
        if (!lock->tryLock(0))
            continue; // its copy of the program still runs, or another one is offering it now
        left.append({info.filePath(), info.lastModified(), std::move(lock)});
    }
    // Locks of copies that ended without leaving anything.
    for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("*") + LockSuffix}, QDir::Files)) {
        const QString name = info.completeBaseName();
        if (name == m_name || QFileInfo::exists(m_folder + name + CopySuffix))
            continue;
        QLockFile stale(info.filePath());
        stale.setStaleLockTime(0);
        if (stale.tryLock(0))
            stale.unlock();
    }
    std::sort(left.begin(), left.end(),
              [](const LeftCopy &a, const LeftCopy &b) { return a.written > b.written; });
    return left;
}

std::optional<ScriptFragments> RecoveryStore::read(const LeftCopy &copy, QString *error)
{
    return readFile(copy.path, error);
}

std::optional<ScriptFragments> RecoveryStore::readFile(const QString &path, QString *error)
{
    QFile file(path);
    QJsonParseError parsed{};
    const QJsonDocument json = file.open(QIODevice::ReadOnly) && file.size() <= MaxCopySize
                                   ? QJsonDocument::fromJson(file.readAll(), &parsed)
                                   : QJsonDocument();
    const QJsonObject object = json.object();
    if (!json.isObject() || !object.value(QStringLiteral("head")).isString()
        || !object.value(QStringLiteral("body")).isString()) {
        if (error)
            *error = QStringLiteral("Plik \"%1\" jest uszkodzony.").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    return ScriptFragments{object.value(QStringLiteral("head")).toString(),
                           object.value(QStringLiteral("body")).toString()};
}

void RecoveryStore::dispose(LeftCopy &copy)
{
    QFile::remove(copy.path);
    copy.lock.reset(); // removes the lock file too
}

QString RecoveryStore::setAside(LeftCopy &copy)
{
    const QString aside = m_folder + QStringLiteral("odrzucone/");
    const std::optional<ScriptFragments> panes = readFile(copy.path);
    if (!panes || !QDir().mkpath(aside))
        return {};
    // A script file, which Open reads like any other.
    const QString stamp = copy.written.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString target = aside + stamp + QStringLiteral(".js");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = aside + stamp + QStringLiteral("_%1.js").arg(n);
    if (!WriteScriptFile(target, *panes))
        return {};
    dispose(copy);
    return target;
}
