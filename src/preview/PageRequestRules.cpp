// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageRequestRules.h"

#include "preview/PageAddress.h"

QUrl PageRequestRules::issuePage(const QString &folder)
{
    const QUrl url = PageAddress::PageUrl(folder);
    // Only the path is recorded, so a later Page request to the page host with this path keeps the
    // page's origin.
    m_pagePaths.insert(url.path());
    return url;
}

QUrl PageRequestRules::freshDocument(const QUrl &url)
{
    QUrl to = url;
    // The counter gives each document its own host and so its own origin: the first call gives
    // "dokument-1", the next "dokument-2".
    const QString host = QStringLiteral("dokument-%1").arg(++m_documents);
    to.setHost(host);
    // The host is marked pending so that the redirected request, when it comes back here, passes
    // instead of being redirected again.
    m_pending.insert(host);
    return to;
}

PageRequestRules::Decision PageRequestRules::decide(Kind kind, const QUrl &url, const QUrl &initiator)
{
    using Action = Decision::Action;
    const QString scheme = url.scheme().toLower();
    // The file scheme and sockets are checked first, so they are blocked whatever the initiator.
    if (scheme == QLatin1String("file") || kind == Kind::Socket)
        return {Action::Block, {}};
    // An address that is not the program's own passes and is left to the engine.
    if (!PageAddress::IsOwn(url))
        return {};
    if (!initiator.isEmpty() && !PageAddress::IsOwn(initiator))
        return {Action::Block, {}};
    switch (kind) {
    case Kind::ScriptRead:
    case Kind::Worker:
    case Kind::Plugin:
    case Kind::Socket:
        return {Action::Block, {}};
    case Kind::Page:
    case Kind::Frame:
        // A window showing the page again (reload, back, a pop-up of the page itself) keeps the
        // page's origin; any other document is put at an origin of its own.
        if (kind == Kind::Page && url.host() == PageAddress::PageHost && m_pagePaths.contains(url.path()))
            return {};
        // Removing the host succeeds only once, so a handed-out host passes on its first request
        // only; a later document request to it gets a fresh host.
        if (m_pending.remove(url.host()))
            return {};
        return {Action::Redirect, freshDocument(url)};
    case Kind::Resource:
        break;
    }
    // A resource already on the files host passes; any other own host is rewritten to the files
    // host with the same path.
    if (url.host() == PageAddress::FilesHost)
        return {};
    QUrl to = url;
    to.setHost(PageAddress::FilesHost);
    return {Action::Redirect, to};
}
