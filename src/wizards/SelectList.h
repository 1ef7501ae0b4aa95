// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The select-list wizard: its option entries ("text" or "text :V=value") and the block it builds.
namespace SelectList {

inline const QString valueSeparator = QStringLiteral(" :V=");

struct Values {
    QString name;
    int size = 8;
    bool multiple = false;
    QStringList entries;
};

// The entry for an option and its value; empty when the option is empty (nothing to add).
QString entry(const QString &option, const QString &value);

// "<SELECT ...>", one OPTION line per entry, "</SELECT>", each line ending with CR LF.
QString block(const Values &values);

// List editing; each returns the index of the chosen entry afterwards (-1 for none).
void sort(QStringList &entries);
int moveUp(QStringList &entries, int chosen);
int moveDown(QStringList &entries, int chosen);
int remove(QStringList &entries, int chosen);

} // namespace SelectList
