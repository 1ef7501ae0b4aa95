// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preview/SiblingLink.h"

// Sibling windows found as the local sockets they listen on in the private runtime folder.
class LocalSocketSibling final : public SiblingTransport
{
public:
    // How long a sibling may take to handle the message before it counts as not answering.
    static constexpr int HandleTimeoutMs = 10000;

    explicit LocalSocketSibling(const QString &folder = {});

    QStringList windows() override;
    bool send(const QString &window, const SiblingLink::Message &message) override;

private:
    QString m_folder;
};
