// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Plain-text search over a pane's text, in positions where a line break counts as one.
namespace TextSearch {

struct Options {
    bool matchCase = false;
    bool wholeWord = false; // no word character (of the panes' set) right before or after
    bool backward = false;
    bool regex = false; // PatternSearch: the needle is a JavaScript regular expression
};

// Forward: the first match starting at or after `from`. Backward: the last match ending at or
// before `from`. -1 when there is none or the needle is empty.
int find(const QString &text, const QString &needle, int from, const Options &options = {});

// Every match, left to right, not overlapping.
QList<int> findAll(const QString &text, const QString &needle, const Options &options = {});

// Equal when both are lower-cased in A to Z only.
bool sameIgnoringAsciiCase(const QString &a, const QString &b);

// Where find again starts: one position after the selection's start when the selection is the
// remembered text (so that match is not found again), else the selection's end.
int findAgainStart(const QString &selected, int selectionStart, int selectionEnd, const QString &searchText);

// The text a find dialog starts with: the selection up to its first line break, at most 80 characters.
QString initialFindText(const QString &selected);

} // namespace TextSearch
