// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// The buttons every dialog of the program shares: "&OK", "&Anuluj", "&Pomoc" with their glyphs,
// and the hand-cursor rule applied when a dialog is created.
namespace DialogButtons {

QPushButton *ok(QDialog *dialog);      // Przycisk_OK, accepts, default button
QPushButton *cancel(QDialog *dialog);  // Przycisk_Anuluj, rejects
QPushButton *help(QDialog *dialog, int topic); // Przycisk_Pomoc, opens the help topic

// Hand cursor on the buttons of `root` unless the HandPoint setting is off.
void applyCursor(QWidget *root);
void setHandCursorEnabled(bool enabled);
bool handCursorEnabled();

// Opens a help topic by its context number; installed by the application.
using HelpOpener = void (*)(int topic);
void setHelpOpener(HelpOpener opener);
void openHelp(int topic); // does nothing until an opener is installed

} // namespace DialogButtons
