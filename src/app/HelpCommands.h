// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class HelpViewer;
class MainWindow;

// The program's one help window, made on first use (a child window of the main window).
namespace Help {
HelpViewer *viewer();
void openTopic(int topic);
void openContents();
void openIndex();     // with an empty key
void openHelpOnHelp();
} // namespace Help

// Binds the help commands and buttons of the window and the "&Pomoc" of every dialog.
void InstallHelp(MainWindow &window);
