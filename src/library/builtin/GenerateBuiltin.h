// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/builtin/GenerateResult.h"
#include "library/builtin/PageValues.h"

// The fragment pair of built-in script `index` (-1: nothing selected) from the parameter page
// values, or the message that refuses it. Pure: the same index and values give the same pair.
GenerateResult GenerateBuiltinFragments(int index, const PageValues &values);
