#include "wizards/LinkList.h"

namespace LinkList {

int place(QList<Entry> &rows, const Entry &entry)
{
    if (rows.isEmpty() || rows.size() > 1 || !rows.last().description.isEmpty())
        rows.append(Entry());
    rows.last() = entry;
    return int(rows.size()) - 1;
}

void remove(QList<Entry> &rows, int row)
{
    if (row < 0 || row >= rows.size())
        return;
    if (rows.size() > 1)
        rows.removeAt(row);
    else
        rows[0] = Entry();
}

void clear(QList<Entry> &rows)
{
    rows = {Entry()};
}

} // namespace LinkList
