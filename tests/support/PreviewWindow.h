// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>
#include <memory>

#include "app/MainWindow.h"
#include "preview/PreviewCommands.h"
#include "preview/PreviewWiring.h"
#include "support/FakeShellOpener.h"
#include "support/ScriptedDialogs.h"
#include "support/TestWindow.h"
#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"

// The main window with its preview, as the preview tests drive it: boxes go through scripted
// dialogs and the desktop's browser through a fake opener. A test class derives from it.
class PreviewWindow
{
protected:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<FakeShellOpener> shell;
    std::unique_ptr<MainWindow> window;

    // Closes what an earlier open left, then opens afresh; `beforeInstall` gets the window
    // before the preview is installed (a user library panel joins it there).
    void openWindow(const std::function<void(MainWindow &)> &beforeInstall = {})
    {
        closeWindow();
        dialogs = std::make_unique<ScriptedDialogs>();
        shell = std::make_unique<FakeShellOpener>();
        TestWindow::open(window, [&](MainWindow &w) {
            if (beforeInstall)
                beforeInstall(w);
            InstallPreview(w);
        });
    }
    // The window first: closing it may still ask the dialogs.
    void closeWindow()
    {
        TestWindow::close(window);
        shell.reset();
        dialogs.reset();
    }

    PreviewCommands *preview() const { return PreviewCommandsOf(*window); }
    QWidget *previewPage() const { return window->findChild<QWidget *>(ComponentName::TAB_Preview); }
    void setPanes(const QString &head, const QString &body) { TestWindow::setPanes(*window, head, body); }

    // Waits for the page the view was sent to; false when it did not load.
    static bool waitForPage(QWebEngineView *view)
    {
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        return loaded.wait(20000) && loaded.last().value(0).toBool();
    }
    // Previews the panes as F11 does and waits for the page.
    bool previewPanes()
    {
        QWebEngineView *view = preview()->pane()->view();
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        window->commands().action(CommandName::Podgld1)->trigger();
        return loaded.wait(20000) && loaded.last().value(0).toBool();
    }
    // What `code` gives on the view's page; "(no answer)" when the page never answers.
    static QVariant runScript(QWebEngineView *view, const QString &code)
    {
        QVariant result;
        bool done = false;
        view->page()->runJavaScript(code, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        return QTest::qWaitFor([&] { return done; }, 10000) ? result : QVariant(QStringLiteral("(no answer)"));
    }
};
