// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MainWindow;
class SettingsStore;

// The window's layout kept between runs: read once while the window is created, written once
// when it closes.
namespace WindowSettings {

void LoadSettings(MainWindow &window, SettingsStore &store);
// How a file that could not be written is reported: in a message box, or (when the desktop ends
// the program and nothing may wait for an answer) on the standard error output only.
enum class Failures { Shown, Logged };
void SaveSettings(MainWindow &window, SettingsStore &store, Failures failures = Failures::Shown);

} // namespace WindowSettings
