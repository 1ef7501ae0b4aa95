// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/Catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// This holds everything read from the catalogue resource: the scripts in file order, the shared
// form defaults, and the choice-control items and spinner limits, both keyed by control name.
struct CatalogueData {
    QList<CatalogueEntry> entries;
    PageValues defaults;
    QHash<QString, QStringList> choices;
    QHash<QString, std::pair<int, int>> ranges;
};

// Each row is a [description, url] array. A missing or non-string cell becomes an empty string.
QList<LinkRow> linkRows(const QJsonArray &rows)
{
    QList<LinkRow> out;
    for (const QJsonValue &row : rows) {
        const QJsonArray cells = row.toArray();
        out.append({cells.at(0).toString(), cells.at(1).toString()});
    }
    return out;
}

PageSetup readSetup(const QJsonObject &entry)
{
    PageSetup setup;
    // Absent keys give false, empty lists or no grid, so an entry with only a title and a page is
    // still valid.
    setup.kept = entry.value(QLatin1String("kept")).toBool();
    const QJsonObject s = entry.value(QLatin1String("setup")).toObject();
    const QJsonObject texts = s.value(QLatin1String("texts")).toObject();
    // Pairs arrive in QJsonObject's key order, not in the order written in the file.
    for (auto it = texts.begin(); it != texts.end(); ++it)
        setup.texts.append({it.key(), it.value().toString()});
    const QJsonObject visible = s.value(QLatin1String("visible")).toObject();
    for (auto it = visible.begin(); it != visible.end(); ++it)
        setup.visibility.append({it.key(), it.value().toBool()});
    // grid is set whenever the key exists, so even an empty grid object makes applySetup clear the
    // default links.
    if (s.contains(QLatin1String("grid"))) {
        const QJsonObject grid = s.value(QLatin1String("grid")).toObject();
        GridSetup g;
        for (const QJsonValue &h : grid.value(QLatin1String("header")).toArray())
            g.header.append(h.toString());
        g.rows = linkRows(grid.value(QLatin1String("rows")).toArray());
        setup.grid = g;
    }
    return setup;
}

PageValues readDefaults(const QJsonObject &d)
{
    PageValues v;
    const QJsonObject texts = d.value(QLatin1String("texts")).toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it)
        v.texts.insert(it.key(), it.value().toString());
    const QJsonObject checks = d.value(QLatin1String("checks")).toObject();
    for (auto it = checks.begin(); it != checks.end(); ++it)
        v.checks.insert(it.key(), it.value().toBool());
    const QJsonObject colors = d.value(QLatin1String("colors")).toObject();
    for (auto it = colors.begin(); it != colors.end(); ++it)
        v.colors.insert(it.key(), it.value().toString().mid(1).toUInt(nullptr, 16));
    v.links = linkRows(d.value(QLatin1String("links")).toArray());
    // Each headline row has five cells, and missing cells read as empty strings.
    for (const QJsonValue &row : d.value(QLatin1String("headlines")).toArray()) {
        const QJsonArray c = row.toArray();
        v.headlines.append({c.at(0).toString(), c.at(1).toString(), c.at(2).toString(),
                            c.at(3).toString(), c.at(4).toString()});
    }
    return v;
}

const CatalogueData &data()
{
    // The catalogue is loaded once, on the first call that needs it. The language guarantees a
    // single initialisation even when several threads make that first call.
    static const CatalogueData loaded = [] {
        CatalogueData d;
        QFile file(QStringLiteral(":/builtin/catalogue.json"));
        if (!file.open(QIODevice::ReadOnly))
            return d; // an empty catalogue shows an empty tree instead of ending the program
        // Text that is not a JSON object gives an empty object, so a malformed file also yields an
        // empty catalogue rather than an error.
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        for (const QJsonValue &e : root.value(QLatin1String("scripts")).toArray()) {
            const QJsonObject entry = e.toObject();
            d.entries.append({entry.value(QLatin1String("title")).toString(),
                              entry.value(QLatin1String("page")).toString(), readSetup(entry)});
        }
        d.defaults = readDefaults(root.value(QLatin1String("defaults")).toObject());
        const QJsonObject choices = root.value(QLatin1String("choices")).toObject();
        for (auto it = choices.begin(); it != choices.end(); ++it) {
            QStringList items;
            for (const QJsonValue &item : it.value().toArray())
                items.append(item.toString());
            d.choices.insert(it.key(), items);
        }
        const QJsonObject ranges = root.value(QLatin1String("ranges")).toObject();
        for (auto it = ranges.begin(); it != ranges.end(); ++it) {
            const QJsonArray limits = it.value().toArray();
            // A range is written as [min, max], and a missing limit reads as 0.
            d.ranges.insert(it.key(), {limits.at(0).toInt(), limits.at(1).toInt()});
        }
        return d;
    }();
    return loaded;
}

// Valid indices run from 0 to count() - 1. The -1 that the tree uses for no selection falls
// outside this range.
bool inRange(int index)
{
    return index >= 0 && index < data().entries.size();
}

} // namespace

namespace Catalogue {

int count()
{
    return int(data().entries.size());
}

const QList<CatalogueEntry> &entries()
{
    return data().entries;
}

QString pageOf(int index)
{
    // Out-of-range indices, -1 included, get a fixed page name instead of failing.
    return inRange(index) ? data().entries.at(index).page : QStringLiteral("TAB_Pusty");
}

PageSetup setupOf(int index)
{
    return inRange(index) ? data().entries.at(index).setup : PageSetup{};
}

PageValues formDefaults()
{
    return data().defaults;
}

QStringList choices(const QString &control)
{
    // An unknown control gives an empty list.
    return data().choices.value(control);
}

std::optional<std::pair<int, int>> range(const QString &spinner)
{
    // A spinner without an entry gives no range, which lets callers tell missing limits apart from
    // limits of 0..0.
    const auto it = data().ranges.constFind(spinner);
    if (it == data().ranges.cend())
        return std::nullopt;
    return *it;
}

void applySetup(int index, PageValues &values)
{
    const PageSetup setup = setupOf(index);
    // Setup texts overwrite defaults for the same control. Grid rows replace the default links as
    // a whole rather than merging with them.
    for (const auto &[control, text] : setup.texts)
        values.texts.insert(control, text);
    if (setup.grid)
        values.links = setup.grid->rows;
}

PageValues valuesFor(int index)
{
    // Defaults are applied first and the script's setup second, so the setup wins. For an
    // out-of-range index the defaults come back unchanged.
    PageValues values = formDefaults();
    applySetup(index, values);
    return values;
}

} // namespace Catalogue
