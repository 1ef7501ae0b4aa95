// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a wizard puts into an editor: `text` replaces the selection (or goes in at the caret);
// afterwards the range that starts `back` positions before the end of the inserted text and is
// `selectLength` positions long is selected (0 leaves a plain caret there).
// Positions count a line break once, as the editor does.
struct Insertion {
    QString text;
    int back = 0;
    int selectLength = 0;

    bool operator==(const Insertion &) const = default;
};

// An opening and a closing text to wrap a selection in.
struct WrapPair {
    QString open;
    QString close;
};

// Length of a text in editor positions: CR LF, a lone CR or LF and U+2029 each count once.
int positionLength(const QString &text);

// The lines of a multi-line box: no lines for an empty text, and a final line break does not
// start a further line.
QStringList memoLines(const QString &text);

// A box's text with every line break written as CR LF.
QString withCrLf(const QString &text);

QString indentFor(int caretColumn);

// The selection wrapped in `open` and `close`, kept selected between them; with no selection
// the pair is inserted with the caret between the two; an empty `close` just replaces.
Insertion wrapInsertion(const QString &selectedText, const QString &open, const QString &close);

// A plain text with a selection, in positions, for applying an insertion without an editor.
// Line breaks are single '\n' characters.
struct TextModel {
    QString text;
    int selStart = 0;
    int selLength = 0;

    bool operator==(const TextModel &) const = default;
    QString selectedText() const { return text.mid(selStart, selLength); }
    int caretColumn() const; // 1-based column of the selection start
};

TextModel applyInsertion(const TextModel &model, const Insertion &insertion);
