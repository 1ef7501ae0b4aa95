// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the program keeps its files on Linux: the user's data folder stands in for the folder
// beside the program, and a private folder for the system's temporary folder.
namespace AppFolders {

// $XDG_DATA_HOME/Velmora Software/Notarion/, created when missing; ends with '/'.
QString dataFolder();
// The user library: dataFolder() + "user-scripts/" (not created here).
QString libraryFolder();
QString editorSettingsFile();  // dataFolder() + "editsett.dat"
QString handOffFolder();       // dataFolder() + "temp/" (not created here)

// $XDG_RUNTIME_DIR/notarion/ when that variable names a folder that exists or can be made,
// else QDir::tempPath()/notarion-<uid>/;
// created with mode 0700, ends with '/'. When that name is taken by a symbolic link, a file or
// another user's folder, a fresh private folder QDir::tempPath()/notarion-<uid>-XXXXXX/ is
// made instead and kept for the run. Returns empty and sets *error (Polish) when no private
// folder can be had.
QString privateTempFolder(QString *error = nullptr);

} // namespace AppFolders
