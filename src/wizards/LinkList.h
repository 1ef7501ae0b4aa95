// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

// The entry rows of the link grid on the list page (the header row is not part of it).
// There is always at least one entry row, possibly empty.
namespace LinkList {

struct Entry {
    QString description; // or the author of a quote
    QString url;         // or the quote
    bool operator==(const Entry &) const = default;
};

// Writes a new entry into the last row when it is the only row and its description is empty,
// else into a new row at the end; returns the row written.
int place(QList<Entry> &rows, const Entry &entry);
// Removes a row; the only row is emptied instead.
void remove(QList<Entry> &rows, int row);
// Leaves one empty row.
void clear(QList<Entry> &rows);

// A link from the link dialog is kept only with both its description and its URL.
bool isComplete(const Entry &entry);
// For the random-quotes script: the information text when the author or the quote is missing.
std::optional<QString> quoteMissing(const Entry &entry);

} // namespace LinkList
