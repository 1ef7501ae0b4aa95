// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptFragments.h"
#include "library/builtin/PageValues.h"

// The built-in scripts that place the plain texts of their parameter page into a fixed
// template, token by token in each script's own order.
bool IsTextTemplateScript(int index);
ScriptFragments GenerateTextTemplateScript(int index, const PageValues &values);
