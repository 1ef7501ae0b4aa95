// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "document/ScriptFragments.h"

class LibraryPages;
class ParameterNotebook;
class Workbench;

// Fills the built-in tree and connects it, its buttons and the parameter notebook to the
// document: load, append, drop onto a pane and copy to the clipboard.
void InstallBuiltinLibrary(Workbench &window, LibraryPages &pages, ParameterNotebook &notebook);

// Generates the selected built-in script from the notebook's values; on refusal the user has
// been told why and nothing is returned.
std::optional<ScriptFragments> GenerateSelectedBuiltin(LibraryPages &pages, ParameterNotebook &notebook);
