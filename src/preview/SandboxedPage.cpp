// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/SandboxedPage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineView>

#include <csignal>
#include <utility>

#include "preview/PreviewProfile.h"

namespace {

// The engine's own question before a page is left, put to the page's confirm box.
bool isLeaveQuestion(const QString &text)
{
    return text
           == QCoreApplication::translate("QWebEnginePage", "Are you sure you want to leave this page? Changes that you "
                                                            "made may not be saved.");
}

} // namespace

SandboxedPage::SandboxedPage(QObject *parent)
    : QWebEnginePage(PreviewProfile::instance(), parent)
{
    // Nothing a page can ask for is granted: no camera, microphone, position, screen, notifications.
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl &origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fullScreenRequested, this, [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::loadStarted, this, &SandboxedPage::loadStarted);
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_ending = false;
        if (!m_next.isEmpty())
            QTimer::singleShot(0, this, [this, url = std::exchange(m_next, QUrl())] { load(url); });
    });
}

struct SandboxedPage::Waiting {
    QEventLoop loop;
    bool answered = false;
    PageDialogs::Reply reply;
};

SandboxedPage::~SandboxedPage()
{
    endWaiting();
}

void SandboxedPage::loadStarted()
{
    m_boxes = 0;
    m_silenced = false;
    m_stopped = false;
    m_replacing = false;
}

void SandboxedPage::endWaiting()
{
    if (const std::shared_ptr<Waiting> waiting = m_waiting.lock())
        waiting->loop.quit();
    delete m_box;
}

void SandboxedPage::stop()
{
    m_stopped = true;
    endWaiting();
    // A page that asks for boxes may ask in a loop: answered or silenced, the loop would go on
    // in the renderer, and the next page sent to that renderer would wait for it forever.
    if (m_boxes > 0 && renderProcessPid() > 0) {
        m_boxes = 0;
        m_ending = true;
        ::kill(pid_t(renderProcessPid()), SIGKILL);
    }
}

void SandboxedPage::show(const QUrl &url)
{
    stop();
    m_replacing = true;
    if (!m_ending) {
        load(url);
        return;
    }
    m_next = url;
    // Should the engine not report the renderer's end, the page is loaded all the same.
    QTimer::singleShot(2000, this, [this] {
        m_ending = false;
        if (!m_next.isEmpty())
            load(std::exchange(m_next, QUrl()));
    });
}

void SandboxedPage::stopWith(QWidget *window)
{
    if (window)
        window->installEventFilter(this);
}

bool SandboxedPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close)
        stop();
    return QWebEnginePage::eventFilter(watched, event);
}

PageDialogs::Reply SandboxedPage::ask(PageDialogs::Kind kind, const QString &text, const QString &value)
{
    QWidget *view = QWebEngineView::forPage(this);
    if (m_stopped || m_silenced || !m_waiting.expired() || !view)
        return {};
    ++m_boxes;
    const auto waiting = std::make_shared<Waiting>();
    m_waiting = waiting;
    const std::weak_ptr<Waiting> weak = waiting;
    m_box = PageDialogs::instance().open(view, {kind, text, value, m_boxes > 1}, [weak](const PageDialogs::Reply &reply) {
        if (const std::shared_ptr<Waiting> w = weak.lock()) {
            w->answered = true;
            w->reply = reply;
            w->loop.quit();
        }
    });
    const QPointer<SandboxedPage> self(this);
    // The page waits for the answer; the rest of the program goes on meanwhile.
    if (!waiting->answered)
        waiting->loop.exec();
    if (!self)
        return {};
    delete m_box;
    if (waiting->reply.silence)
        m_silenced = true;
    return waiting->reply;
}

void SandboxedPage::javaScriptAlert(const QUrl &, const QString &msg)
{
    ask(PageDialogs::Kind::Alert, msg);
}

bool SandboxedPage::javaScriptConfirm(const QUrl &, const QString &msg)
{
    if (!isLeaveQuestion(msg))
        return ask(PageDialogs::Kind::Confirm, msg).accepted;
    // The program replacing the page by the next preview does not ask; nor does a stopped page.
    if (m_replacing || m_stopped || m_silenced)
        return true;
    return ask(PageDialogs::Kind::Leave, msg).accepted;
}

bool SandboxedPage::javaScriptPrompt(const QUrl &, const QString &msg, const QString &defaultValue, QString *result)
{
    const PageDialogs::Reply reply = ask(PageDialogs::Kind::Prompt, msg, defaultValue);
    if (reply.accepted && result)
        *result = reply.value;
    return reply.accepted;
}
