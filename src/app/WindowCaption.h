// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The main window's caption: the program's title, then the script file's name when it has one,
// with "*" after it while the script holds changes not yet written there.
QString WindowCaption(const QString &file, bool changed);
