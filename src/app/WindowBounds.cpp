// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowBounds.h"

#include <QtGlobal>

namespace WindowBounds {

// If the screen rectangle is invalid, only the minimum size is applied and the stored position is
// kept. Otherwise each side is capped at the screen's and raised to the minimum, which is itself
// capped at the screen. Example: stored width 3000, screen width 1920 and minimum 200 give 1920.
QRect FitOnScreen(const QRect &stored, const QRect &screen, const QSize &minimum)
{
    if (!screen.isValid())
        return QRect(stored.topLeft(), stored.size().expandedTo(minimum));
    const int w = qMax(qMin(stored.width(), screen.width()), qMin(minimum.width(), screen.width()));
    const int h = qMax(qMin(stored.height(), screen.height()), qMin(minimum.height(), screen.height()));
    // 64-bit: a stored left of 2147483647 plus the width must not wrap round.
    const qint64 x = qBound(qint64(screen.left()), qint64(stored.left()), qint64(screen.left()) + screen.width() - w);
    // Each origin is clamped between the screen's near edge and its far edge minus the size, so
    // the whole rectangle lies inside. Example: screen left 0, width 1920, w 800 and stored left
    // 1500 give x 1120.
    const qint64 y = qBound(qint64(screen.top()), qint64(stored.top()), qint64(screen.top()) + screen.height() - h);
    return QRect(int(x), int(y), w, h);
}

int ClampSize(int stored, int minimum, int maximum)
{
    // When maximum is below minimum, the upper bound becomes minimum, so qBound always gets max >=
    // min. Example: ClampSize(500, 0, -1) gives 0.
    return qBound(minimum, stored, qMax(minimum, maximum));
}

} // namespace WindowBounds
