// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QsciScintilla;

// Folding a whole editor at once; its blocks and their levels come from the lexer's styling.
namespace Folding {

// Folds every block, inner ones too, so that opening an outer block shows its parts folded.
void foldAll(QsciScintilla *editor);
void unfoldAll(QsciScintilla *editor);

} // namespace Folding
