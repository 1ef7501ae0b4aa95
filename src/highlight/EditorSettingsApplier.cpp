// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/EditorSettingsApplier.h"

#include "highlight/HtmlLexer.h"
#include "highlight/LineNumberMargin.h"
#include "highlight/PlatformColors.h"

#include "highlight/QsciHeaders.h"

namespace {
// Puts the shared settings onto one QScintilla editor. The lexer's styles and the margins' font
// come first, because the line-number margin is fitted to that font. Each width and column is
// clamped with qBound before use, so a stored gutter width of 900 gives 500. Wrapping follows the
// caller's wordWrap argument, not the WordWrap option bit.
constexpr int GutterMargin = 1;
constexpr int StripMargin = 2;
constexpr int FoldMargin = 3;
}

void applyEditorSettings(QsciScintilla *editor, HtmlLexer *lexer, const EditorSettings &s, bool wordWrap)
{
    using namespace EditorOption;
    using PlatformColors::toQColor;
    const QFont font = PlatformColors::resolveFont(s.fontName, s.fontSize);
    lexer->applyStyles(s, font);
    editor->setMarginsFont(font);
    fitLineNumberMargin(editor); // the digits' width follows the font

    const StyleAttributes *base = s.style(0);
    // This is style 0's background, or white when the settings have no style 0; the strip margin
    // takes it when flags[1] is set.
    const QColor paper = toQColor(base ? base->background : PlatformColor::fromRgb(255, 255, 255));

    editor->setMarginType(GutterMargin, QsciScintilla::SymbolMarginColor);
    editor->setMarginWidth(GutterMargin, s.option(ShowGutter) ? qBound(0, s.gutterWidth, 500) : 0);
    // flags[4] replaces the stored gutter colour with the scroll-bar system colour, and the fold
    // margin below makes the same choice.
    editor->setMarginBackgroundColor(GutterMargin, toQColor(s.flags[4] ? PlatformColor::ScrollBar : s.gutterColor));
    editor->setMarginType(StripMargin, QsciScintilla::SymbolMarginColor);
    editor->setMarginWidth(StripMargin, qBound(0, s.leftMarginWidth, 200));
    editor->setMarginBackgroundColor(StripMargin, s.flags[1] ? paper : toQColor(s.leftMarginColor));
    editor->setMarginSensitivity(StripMargin, false);
    const QColor gutter = toQColor(s.flags[4] ? PlatformColor::ScrollBar : s.gutterColor);
    editor->setFoldMarginColors(gutter, gutter);

    // When both edges are wanted, the right margin wins. The wrap column is shown only when it is
    // positive; otherwise no edge line is drawn.
    if (s.option(ShowRightMargin)) {
        editor->setEdgeMode(QsciScintilla::EdgeLine);
        editor->setEdgeColumn(qBound(1, s.rightMarginColumn, 1000));
    } else if (s.option(ShowWrapColumn) && s.wordWrapColumn > 0) {
        editor->setEdgeMode(QsciScintilla::EdgeLine);
        editor->setEdgeColumn(qBound(1, s.wordWrapColumn, 1000));
    } else {
        editor->setEdgeMode(QsciScintilla::EdgeNone);
    }

    editor->setSelectionForegroundColor(toQColor(s.selectedTextColor));
    editor->setSelectionBackgroundColor(toQColor(s.selectedTextBackground));

    editor->setTabWidth(qBound(1, s.defaultTabStop, 64));
    editor->setIndentationWidth(qBound(1, s.indentStep, 64));
    editor->setIndentationsUseTabs(s.option(UseTab));
    editor->setAutoIndent(false); // AutoIndent keeps the previous line's own white space
    editor->setTabIndents(s.option(TabColumn));
    editor->setBackspaceUnindents(s.option(SmartFill));

    editor->setWrapMode(wordWrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    editor->setWrapVisualFlags(s.option(WrapGlyph) ? QsciScintilla::WrapFlagByText : QsciScintilla::WrapFlagNone);
}

void enableEditorFeatures(QsciScintilla *editor)
{
    editor->setFolding(QsciScintilla::BoxedTreeFoldStyle, FoldMargin);
}
