// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QsciScintilla;

// Sizes an editor's line-number margin (margin 0) for the digits of its last line number and
// one more, so every number shows whole; the margin narrows again when lines go. An editor
// whose margin 0 is hidden (width 0) or holds no numbers is left alone.
void fitLineNumberMargin(QsciScintilla *editor);
