// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/LinkList.h"

namespace LinkList {

// Edits the link grid's entry rows in place, keeping at least one row: place reuses a lone row
// with an empty description, remove empties the last remaining row, and clear resets to one empty
// row.
int place(QList<Entry> &rows, const Entry &entry)
{
    // Once more than one row exists, a new row is appended even when the last one is empty.
    if (rows.isEmpty() || rows.size() > 1 || !rows.last().description.isEmpty())
        rows.append(Entry());
    rows.last() = entry;
    return int(rows.size()) - 1;
}

void remove(QList<Entry> &rows, int row)
{
    if (row < 0 || row >= rows.size())
        return;
    // The only row is emptied rather than removed, so the grid keeps one entry row.
    if (rows.size() > 1)
        rows.removeAt(row);
    else
        rows[0] = Entry();
}

void clear(QList<Entry> &rows)
{
    rows = {Entry()};
}

bool isComplete(const Entry &entry)
{
    return !entry.description.isEmpty() && !entry.url.isEmpty();
}

std::optional<QString> quoteMissing(const Entry &entry)
{
    // The author is checked first, so an entry missing both gets the author message.
    if (entry.description.isEmpty())
        return QStringLiteral("Potrzebuję nazwisko autora");
    if (entry.url.isEmpty())
        return QStringLiteral("Potrzebuję cytatu");
    return std::nullopt;
}

} // namespace LinkList
