// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPoint;
class QToolBar;

// Qt floats a toolbar as a bare frameless box; ours float as small tool windows with their
// caption and a close button, as users know them.
namespace FloatingToolbar {

// From now on the toolbar gets its caption, and its close button when closable, whenever it floats.
void Decorate(QToolBar *bar, bool closable = true);
// Takes the toolbar out of its dock, floating with its frame at framePos.
void Float(QToolBar *bar, const QPoint &framePos);

} // namespace FloatingToolbar
