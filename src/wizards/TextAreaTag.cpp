// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/TextAreaTag.h"

#include "wizards/Insertion.h"

// Each attribute is written only when set: an empty name, a zero column or row count, and
// Wrap::None are left out. For example, name "opis", 40 columns, 0 rows and Off give <TEXTAREA
// NAME="opis" COLS="40" WRAP="OFF">.
QString textAreaOpen(const TextAreaValues &v)
{
    QString tag = QStringLiteral("<TEXTAREA");
    if (!v.name.isEmpty())
        tag += QStringLiteral(" NAME=\"") + v.name + u'"';
    if (v.columns != 0)
        tag += QStringLiteral(" COLS=\"%1\"").arg(v.columns);
    if (v.rows != 0)
        tag += QStringLiteral(" ROWS=\"%1\"").arg(v.rows);
    switch (v.wrap) {
    case TextAreaValues::Wrap::Off: tag += QStringLiteral(" WRAP=\"OFF\""); break;
    case TextAreaValues::Wrap::Virtual: tag += QStringLiteral(" WRAP=\"VIRTUAL\""); break;
    case TextAreaValues::Wrap::Physical: tag += QStringLiteral(" WRAP=\"PHYSICAL\""); break;
    case TextAreaValues::Wrap::None: break;
    }
    // The default text follows the '>' directly, its lines joined by CR LF with no trailing break.
    return tag + u'>' + memoLines(v.text).join(QStringLiteral("\r\n"));
}
