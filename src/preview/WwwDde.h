// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <optional>

class BrowserRemoteTransport;

// Drives a web browser through its remote-control topics: starts it when needed, brings it
// forward and makes it open an address.
class TWwwDde
{
public:
    static constexpr int TimeoutMs = 1000;
    static constexpr int ActivateAttempts = 6;

    explicit TWwwDde(BrowserRemoteTransport &transport);

    // Full path of the browser's program; empty means no browser is known.
    QString ServiceApplication() const { return m_program; }
    void setServiceApplication(const QString &program) { m_program = program; }
    // The program's file name cut before its first ".".
    QString serviceName() const;

    // Shown round every connection attempt (hourglass on, then off).
    void setBusyHook(std::function<void(bool busy)> hook) { m_busy = std::move(hook); }
    // Waits between two attempts once the browser was started, for it to come up (default:
    // a short sleep).
    void setPauseHook(std::function<void(int ms)> hook) { m_pause = std::move(hook); }
    // The browser's error reply, "Error %X%X%X%X".
    void setErrorHook(std::function<void(const QString &text)> hook) { m_error = std::move(hook); }

    // A request on the open conversation; nothing when none is open, it fails or no data comes.
    std::optional<QByteArray> Request(const QString &item);
    // Each attempt connects; when the browser is not running it is started, once: the next
    // attempts, and the next calls for a while (a preview activates, then opens its address),
    // wait for it instead of starting another one.
    bool Activate();
    bool OpenURL(const QString &url);

    static constexpr int PauseMs = 200;
    static constexpr int StartingMs = 15000;

    // The address as the browser is given it (scheme lower case, host part kept, "http:" and
    // "///" filled in when missing).
    static QString NormaliseUrl(const QString &url);
    // "Error " and the reply's first four bytes in upper-case hexadecimal, no leading zeros.
    static QString ErrorText(const QByteArray &reply);

private:
    bool activate();
    bool openConversation(const QString &topic, bool mayStart);
    void closeConversation();

    BrowserRemoteTransport &m_transport;
    QString m_program;
    bool m_open = false;
    QElapsedTimer m_started; // since the browser was last started by this client
    std::function<void(int)> m_pause;
    std::function<void(bool)> m_busy;
    std::function<void(const QString &)> m_error;
};
