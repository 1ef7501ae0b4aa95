// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class SettingsStore;

// The files last opened or saved, newest first, kept in the settings file ("Recent/File1" to
// "Recent/File10") so that every running copy and the next start see them.
namespace RecentFiles {

constexpr int Limit = 10;

// The list with the path in front, any earlier mention of it gone, at most Limit long.
QStringList withFile(QStringList list, const QString &path);

QStringList load(const SettingsStore &store);
// Writes the list and syncs the file; false when the settings file could not be written.
bool save(SettingsStore &store, const QStringList &list);

} // namespace RecentFiles
