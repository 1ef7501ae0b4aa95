// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include "preview/BrowserRemoteTransport.h"

// A browser remote for tests: refuses the first `refusals` connections, then serves the topics
// in `served`; records every call.
class FakeBrowserRemote final : public BrowserRemoteTransport
{
public:
    int refusals = 0;                // connections refused before one succeeds (-1: all)
    bool startSucceeds = true;
    QStringList served{QStringLiteral("WWW_Activate"), QStringLiteral("WWW_OpenURL")};
    std::optional<QByteArray> openReply = QByteArray("\x01\x00\x00\x00", 4);

    QStringList connects;            // "service|topic"
    QStringList starts;
    QList<QByteArray> items;
    QList<int> timeouts;
    int disconnects = 0;

    bool connect(const QString &, const QString &service, const QString &topic) override
    {
        connects.append(service + u'|' + topic);
        if (refusals < 0 || connects.size() <= refusals || !served.contains(topic))
            return false;
        m_topic = topic;
        return true;
    }
    std::optional<QByteArray> request(const QByteArray &item, int timeoutMs) override
    {
        items.append(item);
        timeouts.append(timeoutMs);
        return m_topic == QLatin1String("WWW_OpenURL") ? openReply : QByteArray("\x01", 1);
    }
    void disconnect() override { ++disconnects; }
    bool startProgram(const QString &program) override
    {
        starts.append(program);
        return startSucceeds;
    }

private:
    QString m_topic;
};
