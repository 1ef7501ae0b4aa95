// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the sibling HTML editor's window: listens where a sibling window listens and
// records every message it is sent in the file named by FAKE_SIBLING_LOG. Ends after the number
// of seconds given as its argument (30 by default).
#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include "platform/AppFolders.h"
#include "preview/SiblingLink.h"

namespace {

void record(const QByteArray &line)
{
    QFile log(qEnvironmentVariable("FAKE_SIBLING_LOG"));
    if (log.open(QIODevice::Append))
        log.write(line + '\n');
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    const QString name = AppFolders::privateTempFolder() + SiblingLink::ServerName(QCoreApplication::applicationPid());
    QLocalServer server;
    if (!server.listen(name))
        return 1;
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, pid] {
        QLocalSocket *socket = server.nextPendingConnection();
        auto *buffer = new QByteArray;
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer, pid] {
            *buffer += socket->readAll();
            const auto frame = SiblingLink::DecodeFrame(*buffer);
            if (!frame)
                return;
            buffer->remove(0, frame->second);
            const SiblingLink::Message &m = frame->first;
            record("message " + pid + ' ' + QByteArray::number(m.number) + ' ' + QByteArray::number(m.second) + ' '
                   + m.path.toUtf8());
            socket->write("\x01", 1);
            socket->flush();
        });
    });
    record("listening " + pid);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
