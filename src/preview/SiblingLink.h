// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The message a running sibling HTML editor is told the hand-off file's path with. Every sibling
// window listens on a local socket "TMainFormx-<pid>" in the private runtime folder; a message is
// one frame and the sibling answers with one byte once it has handled it.
namespace SiblingLink {

inline constexpr quint32 HandOffMessage = 1146; // the first user message number 1024 + 122
inline const QString WindowClass = QStringLiteral("TMainFormx");

struct Message {
    quint32 number = 0;
    QString path;     // first parameter
    quint32 second = 0;

    bool operator==(const Message &) const = default;
};

// Frame: number, byte length of the UTF-8 path, the path, second parameter; numbers are
// 32-bit little-endian.
QByteArray EncodeFrame(const Message &message);
// A whole frame at the start of the data: the message and the frame's length; nothing when the
// data is incomplete or malformed.
std::optional<std::pair<Message, qsizetype>> DecodeFrame(const QByteArray &data);

// The socket name a sibling process listens on.
QString ServerName(qint64 pid);
// Sockets of live siblings in the folder, oldest first (the last one is the newest window).
QStringList ListSiblings(const QString &folder);

} // namespace SiblingLink

// Delivers a message to a sibling window and waits until it has been handled.
class SiblingTransport
{
public:
    virtual ~SiblingTransport() = default;
    // Sibling windows in the order they were created.
    virtual QStringList windows() = 0;
    virtual bool send(const QString &window, const SiblingLink::Message &message) = 0;
};
