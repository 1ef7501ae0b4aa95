// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class MainWindow;
class QApplication;

// The program's start from the process up to the main window on screen, shared by main() and
// the start-up benchmark so that both measure the same thing.
namespace Startup {

// Before the application object exists: what the browser engine needs process-wide.
void PrepareProcess();
// Names, Qt's Polish texts, the random seed.
void PrepareApplication(QApplication &app);
// Splash first, then the main window; the splash closes once the window has painted, before
// any start-up message is shown.
std::unique_ptr<MainWindow> OpenMainWindow();
// SIGTERM, SIGHUP and the desktop session's end close the window as its close button would,
// without a question, keeping unsaved panes in the recovery copy.
void EndWithTheSession(MainWindow &window);

} // namespace Startup
