// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/WwwDde.h"

#include <QFileInfo>
#include <QThread>

#include "preview/BrowserRemoteTransport.h"

// Drives a browser through topic conversations on a BrowserRemoteTransport, holding at most one
// open at a time (m_open). Each public call opens a conversation on a topic, sends one request
// item and closes it again. The browser is started at most once per StartingMs window, tracked by
// m_started and shared by Activate and OpenURL. OpenURL first activates (which may start the
// browser), then opens WWW_OpenURL without starting and sends the normalised address. A reply
// whose first byte is 0xFF is passed to the error hook.
TWwwDde::TWwwDde(BrowserRemoteTransport &transport)
    : m_transport(transport)
{
}

QString TWwwDde::serviceName() const
{
    // Example: "C:/Web/browser.x.exe" gives "browser"; an empty program gives an empty name.
    const QString name = QFileInfo(m_program).fileName();
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

bool TWwwDde::openConversation(const QString &topic, bool mayStart)
{
    // Any conversation still open is closed first, so the transport never holds two.
    closeConversation();
    const QString service = serviceName();
    m_open = m_transport.connect(m_program, service, topic);
    // Within StartingMs (15 s) of this client's last start, the browser is taken to be coming up
    // and is not started again.
    const bool starting = m_started.isValid() && !m_started.hasExpired(StartingMs);
    // A start happens only after the first connect fails, when the caller allows it and a program
    // is known; a successful start gets exactly one more connect.
    if (!m_open && mayStart && !starting && !m_program.isEmpty() && m_transport.startProgram(m_program)) {
        m_started.start();
        m_open = m_transport.connect(m_program, service, topic);
    }
    return m_open;
}

void TWwwDde::closeConversation()
{
    if (m_open)
        m_transport.disconnect();
    m_open = false;
}

std::optional<QByteArray> TWwwDde::Request(const QString &item)
{
    if (!m_open)
        return std::nullopt;
    // The item goes out in the local 8-bit encoding and waits up to TimeoutMs (1000 ms).
    std::optional<QByteArray> reply = m_transport.request(item.toLocal8Bit(), TimeoutMs);
    // An empty reply is treated like no reply.
    if (!reply || reply->isEmpty())
        return std::nullopt;
    return reply;
}

bool TWwwDde::Activate()
{
    return activate();
}

bool TWwwDde::activate()
{
    if (m_program.isEmpty())
        return false;
    for (int attempt = 0; attempt < ActivateAttempts; ++attempt) {
        // No pause before the first attempt, and none at all unless this client started the
        // browser recently; otherwise the six attempts run back to back.
        if (attempt > 0 && m_started.isValid() && !m_started.hasExpired(StartingMs)) {
            if (m_pause)
                m_pause(PauseMs);
            else
                QThread::msleep(PauseMs);
        }
        if (m_busy)
            m_busy(true);
        const bool open = openConversation(QStringLiteral("WWW_Activate"), true);
        if (open) {
            // The reply is ignored; success rests only on the conversation having opened.
            Request(QStringLiteral("0xFFFFFFFF,0x0"));
            closeConversation();
        }
        // The busy hook is switched off after every attempt, failed or not.
        if (m_busy)
            m_busy(false);
        if (open)
            return true;
    }
    return false;
}

bool TWwwDde::OpenURL(const QString &url)
{
    if (m_program.isEmpty() || !activate())
        return false;
    // The browser answered: it runs, and is never started a second time for the address.
    if (!openConversation(QStringLiteral("WWW_OpenURL"), false))
        return false;
    const QString item = u'"' + NormaliseUrl(url) + QStringLiteral("\",,0xFFFFFFFF,0x0,,,,");
    const std::optional<QByteArray> reply = Request(item);
    bool result = false;
    // Request never returns an empty array, so at(0) exists here.
    if (reply && static_cast<unsigned char>(reply->at(0)) == 0xFF) {
        if (m_error)
            m_error(ErrorText(*reply));
    } else {
        // Any reply other than an error counts as success; no reply gives false.
        result = reply.has_value();
    }
    closeConversation();
    return result;
}

QString TWwwDde::NormaliseUrl(const QString &url)
{
    const qsizetype colon = url.indexOf(u':');
    QString scheme = colon > 0 ? url.left(colon) + u':' : QString();

    QString host;
    const qsizetype slashes = url.indexOf(QStringLiteral("//"));
    if (slashes >= 0) {
        const qsizetype start = slashes + 2;
        const qsizetype end = url.indexOf(u'/', start);
        if (end >= 0)
            host = url.mid(start, end - start);
        // With no further slash, the host runs to the end of the address.
        if (host.isEmpty())
            host = url.mid(start);
        if (!host.isEmpty())
            host = QStringLiteral("//") + host + u'/';
    }
    if (url.contains(QStringLiteral("///")))
        host = QStringLiteral("///");

    const QString path = url.mid(scheme.size() + host.size());
    if (scheme.isEmpty())
        scheme = QStringLiteral("http:");
    if (host.isEmpty())
        host = QStringLiteral("///");
    return scheme.toLower() + host + path;
}

QString TWwwDde::ErrorText(const QByteArray &reply)
{
    QString text = QStringLiteral("Error ");
    // Bytes past the reply's end count as 0. Example: FF 00 0A gives "Error FF0A0".
    for (qsizetype i = 0; i < 4; ++i)
        text += QString::number(i < reply.size() ? static_cast<unsigned char>(reply.at(i)) : 0, 16).toUpper();
    return text;
}
