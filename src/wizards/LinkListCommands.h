// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/LinkList.h"

class QWidget;

// The four commands beside the link grid of the list page, on the grid's entry rows (header
// row excluded, indices from 0). The page copies its grid into `rows` and back.
namespace LinkListCommands {

struct Grid {
    QList<LinkList::Entry> rows{LinkList::Entry()};
    int current = 0; // the row the commands work on
};

// Random-quotes script: `quoteFields` are the author and quote fields of the page; a missing
// one is reported and nothing is added. Any other script: asks the link dialog.
void BTN_Odnosnik_DodajClick(Grid &grid, bool quotes, const LinkList::Entry &quoteFields,
                             QWidget *parent);
// Random-quotes script: returns the current row for the page's two fields, the row stays as it
// is. Any other script: edits the current row in the link dialog; nothing is returned.
std::optional<LinkList::Entry> BTN_Odnosnik_EdytujClick(Grid &grid, bool quotes, QWidget *parent);
void BTN_Odnosnik_UsunClick(Grid &grid);
void BTN_Odnosnik_SkasujClick(Grid &grid);

} // namespace LinkListCommands
