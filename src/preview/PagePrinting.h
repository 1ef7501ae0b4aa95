// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPrinter;
class QWebEngineView;
class QWidget;

// A previewed page's window.print() prints the page, as a browser does: the user picks the
// printer, one print at a time. A page the user has refused once gets no more print dialogs
// until it is loaded again, so a page asking in a loop cannot hold the user in dialogs.
//
// Qt 6.4.2's engine crashes when a window is deleted while it prints: a window closed meanwhile
// is hidden at once and goes when the print is done.
namespace PagePrinting {

// Returns false when the user cancels.
using Chooser = std::function<bool(QPrinter &printer, QWidget *parent)>;

void follow(QWebEngineView *view);
// Tests answer without a dialog; an empty chooser brings the print dialog back.
void setChooser(Chooser chooser);

// Qt 6.4.2's engine gives a window its settings only when a document is loaded into it. A window
// the page opened empty and wrote into has none, and the engine dereferences them on the window's
// first painted text: the whole program crashed. Printing looks the settings up and so makes them;
// the PDF itself is not wanted. To be called once the window's page has been adopted; `then` (showing
// the window) runs when the engine is done printing, only while the window is there and not closed.
void giveWindowItsSettings(QWebEngineView *popup, std::function<void()> then);

} // namespace PagePrinting
