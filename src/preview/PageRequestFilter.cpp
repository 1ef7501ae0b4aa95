// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageRequestFilter.h"

namespace {

// Any resource type not listed here, such as images, scripts, stylesheets, fonts and media,
// becomes Resource. The rules then send those requests on to the files host.
PageRequestRules::Kind kindOf(QWebEngineUrlRequestInfo::ResourceType type)
{
    using Info = QWebEngineUrlRequestInfo;
    using Kind = PageRequestRules::Kind;
    switch (type) {
    case Info::ResourceTypeMainFrame:
    case Info::ResourceTypeNavigationPreloadMainFrame:
        return Kind::Page;
    case Info::ResourceTypeSubFrame:
    case Info::ResourceTypeNavigationPreloadSubFrame:
        return Kind::Frame;
    case Info::ResourceTypeXhr:
        return Kind::ScriptRead;
    case Info::ResourceTypeWebSocket:
        return Kind::Socket;
    case Info::ResourceTypeWorker:
    case Info::ResourceTypeSharedWorker:
    case Info::ResourceTypeServiceWorker:
        return Kind::Worker;
    case Info::ResourceTypeObject:
    case Info::ResourceTypePluginResource:
        return Kind::Plugin;
    default:
        return Kind::Resource;
    }
}

} // namespace

void PageRequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    // The initiator is empty when the program itself asks, and the rules only check an initiator
    // that is not empty.
    const PageRequestRules::Decision decision =
        m_rules.decide(kindOf(info.resourceType()), info.requestUrl(), info.initiator());
    switch (decision.action) {
    case PageRequestRules::Decision::Action::Pass:
        break;
    case PageRequestRules::Decision::Action::Block:
        // For a Pass decision the request is left untouched.
        info.block(true);
        break;
    case PageRequestRules::Decision::Action::Redirect:
        // Redirects within the program's own addresses keep the path; only the host changes, to a
        // fresh document host or to the files host.
        info.redirect(decision.to);
        break;
    }
}
