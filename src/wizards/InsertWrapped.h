// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wizards/Insertion.h"

class TextTarget;

// Puts an insertion into an editor and selects what it names, without touching the focus.
void applyInsertion(TextTarget &target, const Insertion &insertion);

// Wraps the selection in `open` and `close` (or inserts them at the caret) and gives the editor
// the focus; warns when the editor page is not in front.
void InsertWrapped(TextTarget &target, const QString &open, const QString &close);

// The same for the form generator's own editor: no focus change, no warning.
void Wstawx(TextTarget &target, const QString &open, const QString &close);
