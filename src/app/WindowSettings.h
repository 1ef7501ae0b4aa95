#pragma once

class MainWindow;
class SettingsStore;

// The window's layout kept between runs: read once while the window is created, written once
// when it closes.
namespace WindowSettings {

void LoadSettings(MainWindow &window, SettingsStore &store);
void SaveSettings(MainWindow &window, SettingsStore &store);

} // namespace WindowSettings
