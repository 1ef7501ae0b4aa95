// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PopupPlacement.h"

#include <algorithm>

namespace PopupPlacement {

QRect OnScreen(const QRect &asked, const QRect &screen, const QMargins &frame)
{
    const QRect outer = asked.marginsAdded(frame);
    // Capped at the screen's size, so each clamp below keeps its low bound at or under its high
    // bound, as std::clamp requires.
    const int width = std::min(outer.width(), screen.width());
    const int height = std::min(outer.height(), screen.height());
    // Example: asked (100,-50) 800x600, frame 8 at left, right and bottom and 30 at top, screen
    // 0,0 1920x1080: outer is (92,-80) 816x638, top is clamped to 0, and the page area comes back
    // at (100,30).
    const int left = std::clamp(outer.left(), screen.left(), screen.left() + screen.width() - width);
    const int top = std::clamp(outer.top(), screen.top(), screen.top() + screen.height() - height);
    return QRect(left, top, width, height).marginsRemoved(frame);
}

} // namespace PopupPlacement
