// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Stored window and panel sizes come from a file the user can edit: whatever they hold, the
// window must come back on screen with every part of it usable.
namespace WindowBounds {

// The stored rectangle moved and shrunk as little as needed to lie inside the screen area,
// and never smaller than the minimum.
QRect FitOnScreen(const QRect &stored, const QRect &screen, const QSize &minimum);

// A stored panel size limited to [minimum, maximum].
int ClampSize(int stored, int minimum, int maximum);

} // namespace WindowBounds
