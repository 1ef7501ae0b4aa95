// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

// The boxes a previewed page asks for (alert, confirm, prompt, "leave this page?"). They belong
// to the page's own view: the rest of the program stays usable while one is up. The real service
// draws them inside the view; tests install one that answers as they choose.
class PageDialogs
{
public:
    enum class Kind { Alert, Confirm, Prompt, Leave };
    struct Request {
        Kind kind = Kind::Alert;
        QString text;
        QString value;              // a prompt's proposed answer
        bool offerSilence = false;  // the page has asked before during this load
    };
    struct Reply {
        bool accepted = false;
        QString value;        // a prompt's answer
        bool silence = false; // no more boxes from this page load
    };
    using Answer = std::function<void(const Reply &)>;

    virtual ~PageDialogs() = default;
    // Shows the box over `view` and calls `answer` once, when the user has answered. Returns the
    // box; the page deletes it when it stops waiting for an answer. A service that answers at once
    // returns nullptr.
    virtual QObject *open(QWidget *view, const Request &request, const Answer &answer) = 0;

    // The service in force: the boxes drawn in the view unless a test installed another.
    static PageDialogs &instance();
    // Installs a service (not owned); nullptr restores the real one.
    static void install(PageDialogs *service);

    static QString silenceText() { return QStringLiteral("Nie pozwalaj tej stronie otwierać kolejnych okienek"); }
};
