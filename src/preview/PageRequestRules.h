// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QUrl>

// What a previewed page may load. Every request of the page's profile is put to decide():
//   - nothing from file: addresses, whoever asks;
//   - no script reads (XMLHttpRequest, fetch, EventSource) of the program's own addresses, no
//     workers or plug-ins from them: the page's scripts cannot read a local file, not even one
//     beside the page, as in a browser that gives a file page an origin of its own;
//   - no WebSocket at all: it is not bound by the same-origin rules the rest of the network is;
//   - documents of the program's own addresses each get an origin of their own (the page keeps
//     its address), so a page cannot read a local file through a frame or a window;
//   - images, scripts, stylesheets and the like come from the files' origin, which the page's
//     scripts cannot read either;
//   - a web page shown in the preview reaches none of the program's own addresses, as a web page
//     in a browser reaches no local file.
// Everything else (the web) is left to the engine's same-origin and CORS rules.
class PageRequestRules
{
public:
    enum class Kind {
        Page,        // the top-level document of a window
        Frame,       // a frame or iframe
        ScriptRead,  // XMLHttpRequest, fetch, EventSource
        Socket,      // WebSocket
        Worker,      // a worker's or service worker's script
        Plugin,      // an object or embed's content
        Resource,    // images, scripts, stylesheets, fonts, media and the rest
    };
    struct Decision {
        enum class Action { Pass, Block, Redirect };
        Action action = Action::Pass;
        QUrl to; // for Redirect
    };

    // The previewed page's address from now on (a page in `folder`).
    QUrl issuePage(const QString &folder);
    // `initiator` is the origin of the document asking, empty when the program asks.
    Decision decide(Kind kind, const QUrl &url, const QUrl &initiator = {});

private:
    QUrl freshDocument(const QUrl &url);

    QSet<QString> m_pagePaths; // paths every page address so far was issued for
    QSet<QString> m_pending;   // document hosts handed out and not yet asked for
    int m_documents = 0;
};
