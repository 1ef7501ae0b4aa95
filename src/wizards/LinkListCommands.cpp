// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/LinkListCommands.h"

#include "platform/DialogService.h"
#include "wizards/TOdnosnikDlg.h"

namespace LinkListCommands {

void BTN_Odnosnik_DodajClick(Grid &grid, bool quotes, const LinkList::Entry &quoteFields,
                             QWidget *parent)
{
    // The random-quotes script never opens the link dialog; the page's own author and quote fields
    // become the entry.
    if (quotes) {
        if (const auto missing = LinkList::quoteMissing(quoteFields)) {
            ShowNotice(DialogService::Icon::Information, QStringLiteral("Informacja"), *missing);
            return;
        }
        // The index LinkList::place returns becomes the current row, so a following edit or
        // removal works on the row just placed.
        grid.current = LinkList::place(grid.rows, quoteFields);
        return;
    }
    const auto link = TOdnosnikDlg::ask(parent);
    // The grid changes only when the dialog was accepted and LinkList::isComplete accepts the
    // result; otherwise rows and current row stay as they were.
    if (link && LinkList::isComplete(*link))
        grid.current = LinkList::place(grid.rows, *link);
}

std::optional<LinkList::Entry> BTN_Odnosnik_EdytujClick(Grid &grid, bool quotes, QWidget *parent)
{
    // An out-of-range current row gives nothing, e.g. -1, which the removal command leaves behind
    // once no rows remain.
    if (grid.current < 0 || grid.current >= grid.rows.size())
        return std::nullopt;
    LinkList::Entry &row = grid.rows[grid.current];
    if (quotes)
        return row;
    if (row.description.isEmpty())
        return std::nullopt;
    const auto link = TOdnosnikDlg::ask(parent, row);
    // `row` refers into grid.rows, so the assignment edits the grid in place.
    if (link && LinkList::isComplete(*link))
        row = *link;
    return std::nullopt;
}

void BTN_Odnosnik_UsunClick(Grid &grid)
{
    LinkList::remove(grid.rows, grid.current);
    // Keeps the current row inside the rows left: current 2 with two rows left becomes 1, and an
    // empty list gives -1.
    grid.current = std::min(grid.current, int(grid.rows.size()) - 1);
}

void BTN_Odnosnik_SkasujClick(Grid &grid)
{
    LinkList::clear(grid.rows);
    grid.current = 0;
}

} // namespace LinkListCommands
