// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "app/MainWindow.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"

// The whole main window as the window tests drive it.
namespace TestWindow {

enum class Activate { Yes, No };

// Made, given what `beforeShow` installs before the first show (as the program does), shown
// and made the active window (not on a display without a window manager, where nothing is
// ever activated). A window that does not come up fails the calling test.
inline void open(std::unique_ptr<MainWindow> &window, const std::function<void(MainWindow &)> &beforeShow = {},
                 Activate activate = Activate::Yes)
{
    window = std::make_unique<MainWindow>();
    if (beforeShow)
        beforeShow(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (activate == Activate::No)
        return;
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// The panes' changes are dropped first, so that closing asks nothing.
inline void dropChanges(MainWindow &window)
{
    if (window.panes().hasPanes()) {
        window.panes().head()->setUnchanged();
        window.panes().body()->setUnchanged();
    }
}

// Closed as the user closes it (its settings are stored), then destroyed.
inline void close(std::unique_ptr<MainWindow> &window)
{
    if (window) {
        dropChanges(*window);
        window->close();
    }
    window.reset();
}

inline void setPanes(MainWindow &window, const QString &head, const QString &body)
{
    window.panes().head()->setContractText(head);
    window.panes().body()->setContractText(body);
}

} // namespace TestWindow
