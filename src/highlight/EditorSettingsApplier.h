// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/EditorSettings.h"

class HtmlLexer;
class QsciScintilla;

// Puts the shared settings on one editor: style colours and fonts, gutter and left margin,
// right margin, selection colours, tabs and indentation, wrapping and auto-indent.
// The gutter is margin 1 and the strip between it and the text margin 2.
void applyEditorSettings(QsciScintilla *editor, HtmlLexer *lexer, const EditorSettings &settings, bool wordWrap);

// What every attached editor has whatever the settings: the fold margin (margin 3).
void enableEditorFeatures(QsciScintilla *editor);
