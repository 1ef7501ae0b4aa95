// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "document/ScriptFragments.h"

// The clipboard text of a script: each fragment after a comment line saying where in a page it
// belongs; nothing is added after the body.
QString ClipboardText(const ScriptFragments &fragments);

// Whether a built-in script must be watched in an external browser: it closes the window
// ("close(" in any letter case in either fragment), or it is "Wyjście z przeglądarki".
bool NeedsExternalBrowser(int index, const ScriptFragments &fragments);
