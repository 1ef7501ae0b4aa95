// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptFragments.h"

// The built-in scripts without parameters: each is a fixed head and body read from the
// templates, the same on every call.
bool IsFixedScript(int index);
ScriptFragments GenerateFixedScript(int index);
