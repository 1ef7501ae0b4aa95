// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One client conversation with a browser's remote-control server at a time: a service (the
// browser's program name) and a topic ("WWW_Activate", "WWW_OpenURL").
class BrowserRemoteTransport
{
public:
    virtual ~BrowserRemoteTransport() = default;

    // Opens the conversation; the program path names the browser the service belongs to.
    virtual bool connect(const QString &program, const QString &service, const QString &topic) = 0;
    // The reply to a request on the open conversation, or nothing (none open, refused, time-out).
    virtual std::optional<QByteArray> request(const QByteArray &item, int timeoutMs) = 0;
    virtual void disconnect() = 0;
    // Starts the browser minimised and without activating it; true when it started.
    virtual bool startProgram(const QString &program) = 0;
};
