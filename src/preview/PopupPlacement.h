// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

namespace PopupPlacement {

// Where a window the page opens goes: the page area it asked for (`asked`, as window.open's
// width, height, left and top give it), moved and, when larger than the screen, made smaller,
// until the whole window with its frame (`frame`: title bar and borders) lies within `screen`.
// Returns the page area. Old pages ask for places off the screen; the window still opens where
// it can be seen and moved.
QRect OnScreen(const QRect &asked, const QRect &screen, const QMargins &frame);

} // namespace PopupPlacement
