// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "library/builtin/GenerateCommand.h"

// "notarion --check FILE...": the compatibility check of each script file, one line a warning,
// "FILE: HEAD, linia N: message". Exit code 1 when anything was found, 0 when nothing was, 2 when
// a file could not be read (the others are checked all the same).
CommandResult RunCheckCommand(const QStringList &files);
