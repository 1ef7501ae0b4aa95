// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "document/ScriptFragments.h"
#include "library/builtin/PageValues.h"

// Generators of the built-in scripts assembled from lists, computed values or variants.
// No value means a required setting is missing.
std::optional<ScriptFragments> GenerateJumpList(const PageValues &values);       // "Skok z listy"
std::optional<ScriptFragments> GenerateScroll(const PageValues &values);         // "Scroll"
std::optional<ScriptFragments> GenerateTypewriter(const PageValues &values);     // "Drukarz"
std::optional<ScriptFragments> GenerateNavigator(const PageValues &values);      // "Nawigator"
std::optional<ScriptFragments> GenerateBackgroundFade(const PageValues &values); // "Rozbłysk tła"
ScriptFragments GenerateSmartButton(const PageValues &values);                   // "Mądry przycisk"
ScriptFragments GenerateRandomQuotes(const PageValues &values);                  // "Losowe cytaty"
ScriptFragments GenerateHeadliner(const PageValues &values);                     // "Headliner"
