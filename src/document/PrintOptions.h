// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a printout shows besides the text, as the editor options set it.
struct PrintOptions
{
    bool color = true;       // highlighting colours, else black on white
    bool wrap = true;        // long lines wrap instead of being cut at the page edge
    bool lineNumbers = true;
    bool titleInHeader = true;
    bool dateInHeader = true;
    bool pageNumbers = true;
    QString title;           // what the header names
};
