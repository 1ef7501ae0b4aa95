// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// "Pokaż źródło" and "Zapisz stronę" of the previewed page's own menu: the page the editor
// made, in a window of the program, or written to a file the user names.
namespace PageSourceActions {

// A window of its own (one at a time, raised again) with the page's text, read-only.
void ShowSource(QWidget *parent, const QString &pageText);

// Asks for a file name and writes the page there; a failure is reported.
void SavePage(const QString &pageText);

} // namespace PageSourceActions
