// SPDX-License-Identifier: GPL-3.0-or-later
// The scripts built from the link grid and the headliner list.
#include "library/builtin/ParameterisedScripts.h"

#include <functional>

#include "library/builtin/Placeholder.h"
#include "library/builtin/TemplateLoader.h"
#include "library/builtin/ValueEscaping.h"

namespace {

// One copy of a row template per row, each filled in a single pass.
template <typename Row>
QString rowLines(const QString &rowTemplate, const QList<Row> &rows,
                 const std::function<QHash<QString, QString>(const Row &)> &cells, int firstNumber)
{
    // The row template is loaded once. Each row gets its cells plus a "[nr]" counter, and the
    // results are concatenated with no separator: rows a, b, c with firstNumber 1 get 1, 2, 3.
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

// Options written as markup from a single-quoted string: the text is page text, the URL an attribute.
QHash<QString, QString> optionCells(const LinkRow &row)
{
    // The description is escaped as page text and the URL as an attribute, and then each is
    // escaped for a single-quoted JavaScript string.
    return {{QStringLiteral("[opis]"), EscapeValue(row.description, {Nest::text(), Nest::js(u'\'')})},
            {QStringLiteral("[url]"), EscapeValue(row.url, {Nest::attribute(), Nest::js(u'\'')})}};
}

// Array entries in double-quoted strings, shown as the value of a button.
QHash<QString, QString> lineCells(const LinkRow &row)
{
    // Only JavaScript escaping is applied, for double-quoted strings.
    return {{QStringLiteral("[opis]"), EscapeValue(row.description, {Nest::js()})},
            {QStringLiteral("[url]"), EscapeValue(row.url, {Nest::js()})}};
}

} // namespace

std::optional<ScriptFragments> GenerateJumpList(const PageValues &values)
{
    // The jump list is refused when there are no rows or the first row has no description.
    // GenerateBuiltinFragments turns that into the "define the settings" message.
    if (values.links.isEmpty() || values.links.first().description.isEmpty())
        return std::nullopt;
    const QString options =
        rowLines<LinkRow>(QStringLiteral("skok_z_listy/option.txt"), values.links, optionCells, 1);
    // The options are already escaped, so they are inserted as they are; the title and button text
    // are escaped here.
    const QString body = FillTemplate(LoadTemplate(QStringLiteral("skok_z_listy/body.txt")),
                                      {{QStringLiteral("[tytul]"), EscapeValue(values.text(QStringLiteral("Edit_Lista_Opis")),
                                                                                  {Nest::text(), Nest::js(u'\'')})},
                                       {QStringLiteral("[opcje]"), options},
                                       {QStringLiteral("[przycisk]"), EscapeValue(values.text(QStringLiteral("Edit_Lista_Przycisk")),
                                                                                     {Nest::attribute(), Nest::js(u'\'')})}});
    // The head template is used unchanged.
    return ScriptFragments{LoadTemplate(QStringLiteral("skok_z_listy/head.txt")), body};
}

ScriptFragments GenerateSmartButton(const PageValues &values)
{
    // An empty link grid is not refused: "[ile]" becomes 0 and "[linie]" stays empty.
    const QString lines =
        rowLines<LinkRow>(QStringLiteral("madry_przycisk/row.txt"), values.links, lineCells, 1);
    const QString head = FillTemplate(LoadTemplate(QStringLiteral("madry_przycisk/head.txt")),
                                      {{QStringLiteral("[ile]"), QString::number(values.links.size())},
                                       {QStringLiteral("[linie]"), lines}});
    return {head, LoadTemplate(QStringLiteral("madry_przycisk/body.txt"))};
}

ScriptFragments GenerateRandomQuotes(const PageValues &values)
{
    // The description column holds the author and the URL column holds the quote. Numbering starts
    // at 0 here, unlike the other lists.
    const QString quotes = rowLines<LinkRow>(
        QStringLiteral("losowe_cytaty/row.txt"), values.links,
        [](const LinkRow &row) {
            // Written into the page with document.write, so both are page text.
            return QHash<QString, QString>{
                {QStringLiteral("[autor]"), EscapeValue(row.description, {Nest::text(), Nest::js()})},
                {QStringLiteral("[cytat]"), EscapeValue(row.url, {Nest::text(), Nest::js()})}};
        },
        0);
    const QString body = SubstitutePlaceholders(
        LoadTemplate(QStringLiteral("losowe_cytaty/body.txt")),
        {{QStringLiteral("[ile_elementow]"), QString::number(values.links.size())},
         {QStringLiteral("[cytaty]"), quotes}});
    // Only a body is produced; the head is an empty string.
    return {QString(), body};
}

ScriptFragments GenerateHeadliner(const PageValues &values)
{
    // Rows come from the headliner list. Text, URL and window are escaped for JavaScript strings,
    // while effect and wait are inserted as they are.
    const QString rows = rowLines<HeadlinerRow>(
        QStringLiteral("headliner/row.txt"), values.headlines,
        [](const HeadlinerRow &row) {
            // Effect and wait stand unquoted: they come from the dialog's list and spinner.
            return QHash<QString, QString>{{QStringLiteral("[tekst]"), EscapeValue(row.text, {Nest::js()})},
                                           {QStringLiteral("[url]"), EscapeValue(row.url, {Nest::js()})},
                                           {QStringLiteral("[okno]"), EscapeValue(row.window, {Nest::js()})},
                                           {QStringLiteral("[efekt]"), row.effect},
                                           {QStringLiteral("[czekaj]"), row.wait}};
        },
        1);
    // The count and the filled rows make up the list, which is then placed in the body at
    // "<tu_dac_skrypt>".
    const QString list = FillTemplate(LoadTemplate(QStringLiteral("headliner/list.txt")),
                                      {{QStringLiteral("[ile]"), QString::number(values.headlines.size())},
                                       {QStringLiteral("[linie]"), rows}});
    // Both body tokens are matched without regard to case. The script name is escaped as an
    // attribute and then for a single-quoted JavaScript string.
    const QString body = SubstitutePlaceholders(
        LoadTemplate(QStringLiteral("headliner/body.txt")),
        {{QStringLiteral("<tu_dac_skrypt>"), list, Qt::CaseInsensitive},
         {QStringLiteral("<nazwa_skryptu>"),
          EscapeValue(values.text(QStringLiteral("EDT_HeadL_Name")), {Nest::attribute(), Nest::js(u'\'')}),
          Qt::CaseInsensitive}});
    return {LoadTemplate(QStringLiteral("headliner/head.txt")), body};
}
