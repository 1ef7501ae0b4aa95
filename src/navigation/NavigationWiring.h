// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class LibraryPages;
class Workbench;

// Puts the reference tree ("Elementy") and the function navigator ("Nawigator") into the library
// pages and connects their inserts, drops and jumps to the panes.
void InstallNavigation(Workbench &window, LibraryPages &pages);
