// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include "document/ScriptFragments.h"

class QLockFile;

// Copies of the unsaved panes, one per running copy of the program, kept in a folder of their own
// so that a copy killed or stopped from outside loses nothing. Each running copy holds a lock
// beside its copy for as long as it runs: a copy whose lock can be taken belongs to a copy that
// no longer runs.
class RecoveryStore
{
public:
    // A copy left by a copy of the program that no longer runs; its lock is held by this store
    // while the object lives, so that no other copy offers it at the same time.
    struct LeftCopy {
        QString path;
        QDateTime written;
        std::shared_ptr<QLockFile> lock;
    };

    explicit RecoveryStore(const QString &folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    const QString &folder() const { return m_folder; }
    // This copy's own recovery file (written or not yet).
    QString copyPath() const { return m_folder + m_name + QStringLiteral(".json"); }
    // Whether the own lock is held: without it the copy is not written, as another copy could
    // take it for one left behind.
    bool isClaimed() const;

    bool write(const ScriptFragments &panes, QString *error = nullptr);
    // After a normal close, or when nothing is left unsaved.
    void remove();

    // The copies of copies no longer running, newest first.
    QList<LeftCopy> takeLeftCopies();
    static std::optional<ScriptFragments> read(const LeftCopy &copy, QString *error = nullptr);
    static std::optional<ScriptFragments> readFile(const QString &path, QString *error = nullptr);
    // Gone for good once restored (the restored panes are this copy's to keep now).
    static void dispose(LeftCopy &copy);
    // A copy the user chose not to restore is kept in "odrzucone/" as a script file named after
    // the time it was written; returns its path, empty when it could not be kept there (it then
    // stays offered).
    QString setAside(LeftCopy &copy);

private:
    QString m_folder;
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
};
