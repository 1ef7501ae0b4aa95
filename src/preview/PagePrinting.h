// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPrinter;
class QWebEngineView;
class QWidget;

// A previewed page's window.print() prints the page, as a browser does: the user picks the
// printer, one print at a time. A page the user has refused once gets no more print dialogs
// until it is loaded again, so a page asking in a loop cannot hold the user in dialogs.
namespace PagePrinting {

// Returns false when the user cancels.
using Chooser = std::function<bool(QPrinter &printer, QWidget *parent)>;

void follow(QWebEngineView *view);
// Tests answer without a dialog; an empty chooser brings the print dialog back.
void setChooser(Chooser chooser);

} // namespace PagePrinting
