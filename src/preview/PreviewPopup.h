// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWebEngineView;

// Makes a window opened by the previewed page behave as a browser's: the size and place the
// page asks for (window.open features), 640 × 480 when it asks for none, and its page's title.
// It always opens wholly on the screen, title bar included.
void ArrangePreviewPopup(QWebEngineView *popup);
