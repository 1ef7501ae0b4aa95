// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/SiblingLink.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace SiblingLink {

namespace {

void appendNumber(QByteArray &out, quint32 value)
{
    char bytes[4];
    // The byte order is fixed to little-endian, whatever the host's order is.
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 numberAt(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

bool alive(qint64 pid)
{
    // EPERM means the process exists but belongs to another user, so it still counts as alive.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

QByteArray EncodeFrame(const Message &message)
{
    const QByteArray path = message.path.toUtf8();
    // A frame is the number, the path length, the UTF-8 path and then second, with each number
    // four bytes long.
    QByteArray out;
    appendNumber(out, message.number);
    appendNumber(out, quint32(path.size()));
    out += path;
    appendNumber(out, message.second);
    return out;
}

std::optional<std::pair<Message, qsizetype>> DecodeFrame(const QByteArray &data)
{
    constexpr qsizetype MaxPath = 64 * 1024;
    if (data.size() < 8)
        return std::nullopt;
    const quint32 length = numberAt(data, 4);
    // For example, a two-byte path needs 12 + 2 = 14 bytes; fewer bytes, or a length over 64 KiB,
    // give nullopt.
    if (length > MaxPath || data.size() < 12 + qsizetype(length))
        return std::nullopt;
    Message m;
    m.number = numberAt(data, 0);
    m.path = QString::fromUtf8(data.mid(8, length));
    m.second = numberAt(data, 8 + length);
    // The message comes back with the count of bytes it spans, so the bytes after that offset are
    // not part of this frame.
    return std::make_pair(m, 12 + qsizetype(length));
}

QString ServerName(qint64 pid)
{
    // For example, pid 1234 gives WindowClass followed by -1234.
    return WindowClass + u'-' + QString::number(pid);
}

QStringList ListSiblings(const QString &folder)
{
    struct Entry {
        QString path;
        QDateTime created;
        qint64 pid;
    };
    QList<Entry> entries;
    const QString prefix = WindowClass + u'-';
    // QDir::System is needed for socket files to be listed.
    const QFileInfoList files = QDir(folder).entryInfoList({prefix + u'*'}, QDir::System | QDir::Files);
    for (const QFileInfo &f : files) {
        bool ok = false;
        const qint64 pid = f.fileName().mid(prefix.size()).toLongLong(&ok);
        // Names whose suffix is not a number, or whose process is gone, are left out.
        if (!ok || !alive(pid))
            continue;
        // A socket file is stamped when its server starts listening and never written after.
        entries.append({f.absoluteFilePath(), f.lastModified(), pid});
    }
    // Oldest first; equal stamps fall back to the lower pid, so the order never depends on the
    // listing order.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.created != b.created ? a.created < b.created : a.pid < b.pid;
    });
    QStringList result;
    for (const Entry &e : entries)
        result.append(e.path);
    return result;
}

} // namespace SiblingLink
