#pragma once

#include <optional>

#include "document/ScriptFragments.h"

class MainWindow;

// Fills the built-in tree and connects it, its buttons and the parameter notebook to the
// document: load, append, drop onto a pane, copy to the clipboard and the library preview.
void InstallBuiltinLibrary(MainWindow &window);

// Generates the selected built-in script from the notebook's values; on refusal the user has
// been told why and nothing is returned.
std::optional<ScriptFragments> GenerateSelectedBuiltin(MainWindow &window);
