// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewProfile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

#include "preview/PageAddress.h"
#include "preview/PageFileServer.h"
#include "preview/PageRequestFilter.h"

namespace {

// The engine takes schemes only before it starts, that is before the application object
// exists; so the scheme is registered as the program is loaded, whatever its main does.
void registerScheme()
{
    // A host of its own per document (Syntax::Host) gives each an origin; no flags: the scheme
    // is neither local (which would lift the rules for local content) nor secure (which would
    // block the pages' plain http pictures and scripts as mixed content).
    QWebEngineUrlScheme scheme(PageAddress::Scheme.toLatin1());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags({});
    QWebEngineUrlScheme::registerScheme(scheme);
}
Q_CONSTRUCTOR_FUNCTION(registerScheme)

struct Sandbox {
    QWebEngineProfile *profile;
    PageRequestFilter *filter;
    PageFileServer *server;
};

Sandbox &sandbox()
{
    static Sandbox made = [] {
        // Off the record: nothing a page stores outlives the run.
        auto *profile = new QWebEngineProfile(qApp);
        profile->setObjectName(QStringLiteral("PreviewProfile"));
        auto *filter = new PageRequestFilter(profile);
        auto *server = new PageFileServer(profile);
        profile->setUrlRequestInterceptor(filter);
        profile->installUrlSchemeHandler(PageAddress::Scheme.toLatin1(), server);
        QWebEngineSettings *s = profile->settings();
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
        s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
        s->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
        // A file dropped on the page would be opened as a file: address, which pages may not reach.
        s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        return Sandbox{profile, filter, server};
    }();
    return made;
}

} // namespace

namespace PreviewProfile {

QWebEngineProfile *instance()
{
    return sandbox().profile;
}

QUrl showPage(const QString &pageFile, const QString &folder)
{
    Sandbox &s = sandbox();
    const QUrl url = s.filter->rules().issuePage(folder);
    s.server->setPage(url.path(), pageFile, folder);
    return url;
}

bool engineSandboxOff()
{
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
           || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}

} // namespace PreviewProfile
