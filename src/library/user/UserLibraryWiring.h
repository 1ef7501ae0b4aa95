// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class LibraryPages;
class ParameterNotebook;
class Workbench;
class UserLibraryPanel;

// Puts the user library panel into the library pages and connects it to the document:
// save (Ctrl+S), load, append, drop onto a pane, and the rebuild after Save As.
UserLibraryPanel *InstallUserLibrary(Workbench &window, LibraryPages &pages, ParameterNotebook &notebook);
