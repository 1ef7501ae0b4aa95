// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWebEnginePage>

#include <memory>

#include "preview/PageDialogs.h"


// A page of the preview: in the preview's profile (PreviewProfile), asking for no permission it
// could be given, with its boxes drawn in its own view (PageDialogs). From the second box of a
// load on the user may silence the page, and stopping the page (back to the editor, its window
// closed, the next preview) always ends a box it waits on and, when it has asked for boxes,
// ends its scripts too: a page that asks again and again cannot keep the user from the editor.
class SandboxedPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit SandboxedPage(QObject *parent = nullptr);
    ~SandboxedPage() override;

    // Ends the box the page waits on; when the page has asked for a box since it was loaded, its
    // renderer is ended as well, and with it whatever the page's scripts were doing.
    void stop();
    // Stops the page and loads `url` once it has stopped.
    void show(const QUrl &url);
    // Stops the page when `window` closes.
    void stopWith(QWidget *window);

    bool waitingForBox() const { return !m_waiting.expired(); }

protected:
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Waiting;
    PageDialogs::Reply ask(PageDialogs::Kind kind, const QString &text, const QString &value = {});
    void loadStarted();
    void endWaiting();

    int m_boxes = 0;        // asked for during this load
    bool m_silenced = false;
    bool m_stopped = false; // until the next load: no more boxes
    bool m_replacing = false;
    std::weak_ptr<Waiting> m_waiting;
    QPointer<QObject> m_box;
    bool m_ending = false; // its renderer was ended and has not gone yet
    QUrl m_next;           // loaded once it has
};
