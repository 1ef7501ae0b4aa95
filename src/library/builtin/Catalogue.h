// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

#include "library/builtin/PageValues.h"

// What selecting a built-in script does to its parameter page. Controls are named by objectName:
// texts set label, group-box and edit captions; visibility shows or hides controls.
struct GridSetup {
    QStringList header;    // the two column titles
    QList<LinkRow> rows;   // data rows, replacing the grid's rows
};

struct PageSetup {
    bool kept = false;     // the page keeps the user's values
    QList<std::pair<QString, QString>> texts;
    QList<std::pair<QString, bool>> visibility;
    std::optional<GridSetup> grid;
};

struct CatalogueEntry {
    QString title;   // node text of the built-in tree
    QString page;    // objectName of the parameter page
    PageSetup setup;
};

// The 35 built-in scripts, read once from the catalogue resource.
namespace Catalogue {

int count();
const QList<CatalogueEntry> &entries();
// Page of an index; an index outside the catalogue shows the empty page.
QString pageOf(int index);
// Set-up of an index; an index outside the catalogue has none.
PageSetup setupOf(int index);
// The values every page holds when the program starts.
PageValues formDefaults();
// Items of a drop-down list (LST_Scroll1_Speed, Date_Month, LST_Window, LST_Effect).
QStringList choices(const QString &control);
// The limits of a spinner (Spin_Scroll_Szer, Spin_Drukarz_Szer, Spin_Speed, UP_Day, Up_Year);
// nothing for any other control.
std::optional<std::pair<int, int>> range(const QString &spinner);
// Applies the set-up of an index to page values, as selecting that script does.
void applySetup(int index, PageValues &values);
// The form defaults with the set-up of an index applied: the values right after selecting it.
PageValues valuesFor(int index);

} // namespace Catalogue
