// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/SelectList.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace SelectList {

QString entry(const QString &option, const QString &value)
{
    if (option.isEmpty())
        return {};
    // An empty value leaves just the option text, with no separator.
    return value.isEmpty() ? option : option + valueSeparator + value;
}

QString block(const Values &v)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("<SELECT");
    if (!v.name.isEmpty())
        text += QStringLiteral(" NAME=\"") + v.name + u'"';
    // SIZE is always written, even at its default of 8.
    text += QStringLiteral(" SIZE=\"%1\"").arg(v.size);
    if (v.multiple)
        text += QStringLiteral(" MULTIPLE");
    text += u'>' + crlf;
    for (const QString &e : v.entries) {
        // Only the first separator splits: "Red :V=r" becomes <OPTION VALUE="r">Red</OPTION>.
        const qsizetype sep = e.indexOf(valueSeparator);
        if (sep >= 0)
            text += QStringLiteral("    <OPTION VALUE=\"") + e.mid(sep + valueSeparator.size())
                    + QStringLiteral("\">") + e.left(sep) + QStringLiteral("</OPTION>") + crlf;
        else
            text += QStringLiteral("    <OPTION>") + e + QStringLiteral("</OPTION>") + crlf;
    }
    return text + QStringLiteral("</SELECT>") + crlf;
}

void sort(QStringList &entries)
{
    // Polish collation, case-insensitive; stable_sort keeps entries that compare equal, such as
    // "abc" and "ABC", in their existing order.
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(), [&](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
}

int moveUp(QStringList &entries, int chosen)
{
    if (chosen < 0 || chosen >= entries.size())
        return -1;
    // The top entry stays where it is and stays chosen.
    if (chosen == 0)
        return 0;
    entries.swapItemsAt(chosen, chosen - 1);
    return chosen - 1;
}

int moveDown(QStringList &entries, int chosen)
{
    if (chosen < 0 || chosen >= entries.size())
        return -1;
    // The last entry stays where it is and stays chosen.
    if (chosen + 1 >= entries.size())
        return chosen;
    entries.swapItemsAt(chosen, chosen + 1);
    return chosen + 1;
}

int remove(QStringList &entries, int chosen)
{
    if (chosen < 0 || chosen >= entries.size())
        return -1;
    entries.removeAt(chosen);
    // After a removal no entry is chosen, so -1 is returned here as well.
    return -1;
}

} // namespace SelectList
