// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <vector>

struct StyleRun
{
    int start;
    int length;
    quint8 style;
    bool operator==(const StyleRun &) const = default;
};

// The HTML scheme's recognizer: one line of UTF-8 text and the state at its start in, the style
// runs covering the whole line and the state at the start of the next line out. Line-end bytes,
// when present, are styled too. State 0 is the start of a document.
namespace HtmlRecognizer {

using State = quint32;
constexpr State InitialState = 0;

// Appends the runs of `line` (offsets relative to the line, neighbours of one style merged).
// `lowestDepth`, when given, receives the lowest fold depth reached within the line.
State styleLine(QByteArrayView line, State state, std::vector<StyleRun> &runs, int *lowestDepth = nullptr);

// How many foldable blocks are open at a state: HTML elements that are closed by a tag of
// their own (not <P>, <LI> or <BR>), script blocks, HTML comments, JavaScript braces and block
// comments, and VBScript blocks (Sub, Function, If ... Then, loops, Select, With, Class).
int foldDepth(State state);
constexpr int MaxFoldDepth = 3000;

// Which language a line's first character that is not white space belongs to, for commands
// that work on lines by language (commenting).
enum class Language : quint8 { Markup, JavaScript, VbScript };
Language languageOfLine(QByteArrayView line, State state);

// What each byte of a line is, for readers of the text rather than its colours: plain text,
// markup (tags and attribute names), attribute values, HTML comments, script code, and the
// comments and strings of scripts.
enum class Region : quint8 { Text, Markup, Value, Comment, Script, ScriptComment, ScriptString, VbScript };

// Sets `regions` to one entry per byte of `line`; the state out is the one styleLine gives.
State regionsOfLine(QByteArrayView line, State state, std::vector<Region> &regions);

} // namespace HtmlRecognizer
