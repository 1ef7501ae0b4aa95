// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace BrowserHost {

// The web view draws through OpenGL, and a window that first shows one is destroyed and made
// again with an OpenGL surface: it loses its maximized state and the first preview takes twice
// as long. A window prepared here gets that surface from its creation.
void PrepareWindow(QWidget *window);

} // namespace BrowserHost
