// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Workbench;

// Calls `warm` (once or more; it must be cheap the second time) as soon as the user shows that a
// preview may come: the pointer on the "Podgląd" tab or on a preview command, a preview menu
// opened, a library script selected, the live preview switched on. The browser engine and its
// renderer cost a few hundred MB for the whole run, so a user who never previews never pays for
// them, and one who does finds them started by the time the key is pressed.
void WatchPreviewIntent(Workbench &window, std::function<void()> warm);
