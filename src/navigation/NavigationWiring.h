#pragma once

class MainWindow;

// Puts the reference tree ("Elementy") and the function navigator ("Nawigator") into the library
// pages and connects their inserts, drops and jumps to the panes.
void InstallNavigation(MainWindow &window);
