// The scripts built from the link grid and the headliner list.
#include "library/builtin/ParameterisedScripts.h"

#include <functional>

#include "library/builtin/Placeholder.h"
#include "library/builtin/TemplateLoader.h"

namespace {

// One copy of a row template per row, each filled in a single pass.
template <typename Row>
QString rowLines(const QString &rowTemplate, const QList<Row> &rows,
                 const std::function<QHash<QString, QString>(const Row &)> &cells, int firstNumber)
{
    const QString row = LoadTemplate(rowTemplate);
    QString out;
    int number = firstNumber;
    for (const Row &r : rows) {
        QHash<QString, QString> values = cells(r);
        values.insert(QStringLiteral("[nr]"), QString::number(number++));
        out += FillTemplate(row, values);
    }
    return out;
}

QHash<QString, QString> linkCells(const LinkRow &row)
{
    return {{QStringLiteral("[opis]"), row.description}, {QStringLiteral("[url]"), row.url}};
}

} // namespace

std::optional<ScriptFragments> GenerateJumpList(const PageValues &values)
{
    if (values.links.isEmpty() || values.links.first().description.isEmpty())
        return std::nullopt;
    const QString options =
        rowLines<LinkRow>(QStringLiteral("skok_z_listy/option.txt"), values.links, linkCells, 1);
    const QString body = FillTemplate(LoadTemplate(QStringLiteral("skok_z_listy/body.txt")),
                                      {{QStringLiteral("[tytul]"), values.text(QStringLiteral("Edit_Lista_Opis"))},
                                       {QStringLiteral("[opcje]"), options},
                                       {QStringLiteral("[przycisk]"), values.text(QStringLiteral("Edit_Lista_Przycisk"))}});
    return ScriptFragments{LoadTemplate(QStringLiteral("skok_z_listy/head.txt")), body};
}

ScriptFragments GenerateSmartButton(const PageValues &values)
{
    const QString lines =
        rowLines<LinkRow>(QStringLiteral("madry_przycisk/row.txt"), values.links, linkCells, 1);
    const QString head = FillTemplate(LoadTemplate(QStringLiteral("madry_przycisk/head.txt")),
                                      {{QStringLiteral("[ile]"), QString::number(values.links.size())},
                                       {QStringLiteral("[linie]"), lines}});
    return {head, LoadTemplate(QStringLiteral("madry_przycisk/body.txt"))};
}

ScriptFragments GenerateRandomQuotes(const PageValues &values)
{
    const QString quotes = rowLines<LinkRow>(
        QStringLiteral("losowe_cytaty/row.txt"), values.links,
        [](const LinkRow &row) {
            return QHash<QString, QString>{{QStringLiteral("[autor]"), row.description},
                                           {QStringLiteral("[cytat]"), row.url}};
        },
        0);
    const QString body = SubstitutePlaceholders(
        LoadTemplate(QStringLiteral("losowe_cytaty/body.txt")),
        {{QStringLiteral("[ile_elementow]"), QString::number(values.links.size())},
         {QStringLiteral("[cytaty]"), quotes}});
    return {QString(), body};
}

ScriptFragments GenerateHeadliner(const PageValues &values)
{
    const QString rows = rowLines<HeadlinerRow>(
        QStringLiteral("headliner/row.txt"), values.headlines,
        [](const HeadlinerRow &row) {
            return QHash<QString, QString>{{QStringLiteral("[tekst]"), row.text},
                                           {QStringLiteral("[url]"), row.url},
                                           {QStringLiteral("[okno]"), row.window},
                                           {QStringLiteral("[efekt]"), row.effect},
                                           {QStringLiteral("[czekaj]"), row.wait}};
        },
        1);
    const QString list = FillTemplate(LoadTemplate(QStringLiteral("headliner/list.txt")),
                                      {{QStringLiteral("[ile]"), QString::number(values.headlines.size())},
                                       {QStringLiteral("[linie]"), rows}});
    const QString body = SubstitutePlaceholders(
        LoadTemplate(QStringLiteral("headliner/body.txt")),
        {{QStringLiteral("<tu_dac_skrypt>"), list, Qt::CaseInsensitive},
         {QStringLiteral("<nazwa_skryptu>"), values.text(QStringLiteral("EDT_HeadL_Name")), Qt::CaseInsensitive}});
    return {LoadTemplate(QStringLiteral("headliner/head.txt")), body};
}
