// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/LocalSocketSibling.h"

#include <QLocalSocket>

#include "platform/AppFolders.h"

// An empty folder means the private temporary folder is looked up anew on each call to windows().
LocalSocketSibling::LocalSocketSibling(const QString &folder)
    : m_folder(folder)
{
}

QStringList LocalSocketSibling::windows()
{
    const QString folder = m_folder.isEmpty() ? AppFolders::privateTempFolder() : m_folder;
    // When that folder cannot be found, there are no windows to try.
    return folder.isEmpty() ? QStringList() : SiblingLink::ListSiblings(folder);
}

// Each step has its own bound: 1 s to connect, 1 s to write, then up to HandleTimeoutMs for the
// reply. Any timeout gives false, so the caller moves on to the next window.
bool LocalSocketSibling::send(const QString &window, const SiblingLink::Message &message)
{
    QLocalSocket socket;
    socket.connectToServer(window);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(SiblingLink::EncodeFrame(message));
    if (!socket.waitForBytesWritten(1000))
        return false;
    // Synchronous like a window message: the sibling acknowledges once it has handled it.
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(HandleTimeoutMs))
        return false;
    // Any single byte counts as the acknowledgement; its value is not checked.
    return socket.read(1).size() == 1;
}
