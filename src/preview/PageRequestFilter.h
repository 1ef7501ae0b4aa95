// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include "preview/PageRequestRules.h"

// Puts every request of the preview's profile to the page's rules: blocks, redirects or lets it
// pass.
class PageRequestFilter : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    PageRequestRules &rules() { return m_rules; }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    PageRequestRules m_rules;
};
