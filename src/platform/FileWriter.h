// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// The one way the program writes a file: atomically through a temporary file, with every write,
// the flush and the sync checked, so that a full disk or a quota leaves the old file whole and
// is reported instead of leaving an empty or cut file behind.
namespace FileWriter {

// What happens when the path is a symbolic link the program did not make.
enum class Links {
    Refuse,   // files the program keeps (library, settings): the write fails with a message
    Replace,  // the program's own temporary files: the link goes, a fresh file takes its place
    Follow,   // a path the user picked in a file dialog: the link's target is written
};

// Whether the data must be on the disk before the new file takes the old one's place.
enum class Sync {
    Durable, // everything the user or the program keeps: after a power cut the old file or the new
             // one is there whole
    Scratch, // a throw-away file the program writes afresh each time it needs it (the preview
             // page), whose loss costs nothing: still checked, complete and swapped in atomically
             // before anybody can read it, but not forced to the disk, which can take long
};

// Creates or replaces the file with the bytes. Returns false and sets *error to a Polish message
// naming the file when it cannot be written; the old file is then untouched.
bool writeBytes(const QString &path, const QByteArray &bytes, Links links, QString *error = nullptr,
                Sync sync = Sync::Durable);

// The same, with the content produced by fill into the device; fill returns false to give up.
bool writeWith(const QString &path, const std::function<bool(QIODevice &)> &fill, Links links,
               QString *error = nullptr, Sync sync = Sync::Durable);

// True when the file can only be written in place: it exists and may be written, but its folder
// does not let a new file be made beside it, which the atomic write needs.
bool onlyInPlace(const QString &path);

// Overwrites an existing file's content in place, for a folder that allows nothing else. Not
// atomic, so checked step by step: the old bytes are first kept in backupFolder, the new ones
// written, synced and read back; on any failure the old bytes are put back. The kept copy goes
// once the new content is verified, and stays (named in *error) when even the old bytes could
// not be put back.
bool writeInPlace(const QString &path, const QByteArray &bytes, const QString &backupFolder,
                  QString *error = nullptr);

} // namespace FileWriter
