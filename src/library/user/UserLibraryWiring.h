#pragma once

class MainWindow;
class UserLibraryPanel;

// Puts the user library panel into the library pages and connects it to the document:
// save (Ctrl+S), load, append, drop onto a pane, and the rebuild after Save As.
UserLibraryPanel *InstallUserLibrary(MainWindow &window);
