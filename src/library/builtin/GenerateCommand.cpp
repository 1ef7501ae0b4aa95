// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/GenerateCommand.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "library/builtin/Catalogue.h"
#include "library/builtin/GenerateBuiltin.h"

namespace {

// Matches the usage-error exit code documented on CommandResult.
constexpr int usageError = 2;

const QStringList &textControls()
{
    // The text controls are the keys of the form defaults' texts, computed once on first use.
    static const QStringList names = Catalogue::formDefaults().texts.keys();
    return names;
}

std::optional<QString> setText(PageValues &values, const QString &control, const QString &value)
{
    // Spinner limits are checked first. For example, "abc" or a value above the upper limit is
    // rejected with the range in the message.
    if (const auto limits = Catalogue::range(control)) {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok || n < limits->first || n > limits->second)
            return QStringLiteral("%1 takes a whole number from %2 to %3").arg(control).arg(limits->first).arg(limits->second);
    }
    const QStringList items = Catalogue::choices(control);
    // A drop-down value must be one of its items, but an empty value is accepted even for a list.
    if (!items.isEmpty() && !value.isEmpty() && !items.contains(value))
        return QStringLiteral("%1 takes one of: %2").arg(control, items.join(QStringLiteral(", ")));
    values.texts.insert(control, value);
    return std::nullopt;
}

std::optional<QString> setCheck(PageValues &values, const QString &control, const QString &value)
{
    if (value != QLatin1String("0") && value != QLatin1String("1"))
        return QStringLiteral("%1 takes 1 or 0").arg(control);
    const bool on = value == QLatin1String("1");
    values.checks.insert(control, on);
    // The two scroll variants are radio buttons: choosing one clears the other.
    static const QStringList radios{QStringLiteral("CHK_Scr1"), QStringLiteral("CHK_SCR2")};
    // 1 - indexOf maps each radio to the other one. Setting CHK_Scr1 to 0 therefore sets CHK_SCR2
    // to 1, and the reverse.
    if (radios.contains(control))
        values.checks.insert(radios.at(1 - radios.indexOf(control)), !on);
    return std::nullopt;
}

std::optional<QString> setColour(PageValues &values, const QString &control, const QString &value)
{
    bool ok = false;
    // The digits after '#' are parsed as hexadecimal, so "#FF8000" stores 0xFF8000. Length and
    // prefix are then checked, so "FF8000" or "#FFF" are rejected.
    const quint32 rgb = value.mid(1).toUInt(&ok, 16);
    if (!ok || value.size() != 7 || !value.startsWith(u'#'))
        return QStringLiteral("%1 takes a colour as #RRGGBB").arg(control);
    values.colors.insert(control, rgb);
    (control.endsWith(u'1') ? values.startColourChosen : values.endColourChosen) = true;
    return std::nullopt;
}

// "a|b;c|d" as rows of `cells` cells; an empty text is no rows.
std::optional<QList<QStringList>> rows(const QString &value, int cells)
{
    // For example, "a|b;c|d" with 2 cells gives [[a,b],[c,d]]. A single row with the wrong number
    // of cells fails the whole text, including the empty row left by a trailing ";".
    QList<QStringList> out;
    if (value.isEmpty())
        return out;
    for (const QString &row : value.split(u';')) {
        const QStringList parts = row.split(u'|');
        if (parts.size() != cells)
            return std::nullopt;
        out.append(parts);
    }
    return out;
}

QByteArray jsonString(const QString &text)
{
    // Serialising a one-element array gives a fully escaped JSON string. Dropping the surrounding
    // '[' and ']' leaves just that quoted string, so a"b becomes "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

CommandResult usage(const QString &message)
{
    // Usage errors leave out empty and put the message plus the usage line on err.
    return {usageError, {},
            (message + QStringLiteral("\nusage: notarion --generate <index 0-34> [--set <control>=<value>]...\n")).toUtf8()};
}

} // namespace

std::optional<QString> ApplyPageSetting(PageValues &values, const QString &assignment)
{
    const qsizetype equals = assignment.indexOf(u'=');
    // indexOf returns -1 when there is no '=' and 0 when the control name is empty; both are
    // rejected. Everything after the first '=' is the value, so a value may itself contain '='.
    if (equals <= 0)
        return QStringLiteral("expected <control>=<value>, got \"%1\"").arg(assignment);
    const QString control = assignment.left(equals);
    const QString value = assignment.mid(equals + 1);
    // Names are tried in this order: colour buttons, check boxes, the two grids, then text
    // controls. Anything else is an unknown control.
    const PageValues defaults = Catalogue::formDefaults();
    if (defaults.colors.contains(control))
        return setColour(values, control, value);
    if (defaults.checks.contains(control))
        return setCheck(values, control, value);
    if (control == QLatin1String("LST_Odnosnik")) {
        const auto parsed = rows(value, 2);
        if (!parsed)
            return QStringLiteral("LST_Odnosnik takes rows \"description|url\" separated by \";\"");
        // The grid is cleared only after the whole text has parsed, so a bad value leaves the
        // existing rows untouched.
        values.links.clear();
        for (const QStringList &r : *parsed)
            values.links.append({r.at(0), r.at(1)});
        return std::nullopt;
    }
    if (control == QLatin1String("LST_HEadLiner")) {
        const auto parsed = rows(value, 5);
        if (!parsed)
            return QStringLiteral("LST_HEadLiner takes rows \"text|url|effect|window|wait\" separated by \";\"");
        values.headlines.clear();
        for (const QStringList &r : *parsed)
            values.headlines.append({r.at(0), r.at(1), r.at(2), r.at(3), r.at(4)});
        return std::nullopt;
    }
    if (textControls().contains(control))
        return setText(values, control, value);
    return QStringLiteral("unknown control \"%1\"").arg(control);
}

CommandResult RunGenerateCommand(const QStringList &arguments)
{
    // The arguments start at "--generate"; the program name is not part of them.
    if (arguments.size() < 2 || arguments.at(0) != QLatin1String("--generate"))
        return usage(QStringLiteral("missing --generate <index>"));
    bool ok = false;
    const int index = arguments.at(1).toInt(&ok);
    if (!ok || index < 0 || index >= Catalogue::count())
        return usage(QStringLiteral("unknown script index \"%1\"").arg(arguments.at(1)));
    // Overrides are applied on top of the values that selecting the script produces, not on top of
    // the bare form defaults.
    PageValues values = Catalogue::valuesFor(index);
    // Arguments are read in "--set" pairs starting after the index. A "--set" with no value, or
    // any other word, is a usage error, and the first failing setting stops the run.
    for (qsizetype i = 2; i < arguments.size(); i += 2) {
        if (arguments.at(i) != QLatin1String("--set") || i + 1 >= arguments.size())
            return usage(QStringLiteral("unexpected argument \"%1\"").arg(arguments.at(i)));
        if (const std::optional<QString> error = ApplyPageSetting(values, arguments.at(i + 1)))
            return usage(*error);
    }
    const GenerateResult result = GenerateBuiltinFragments(index, values);
    if (!result.ok)
        return {1, {}, (result.message + u'\n').toUtf8()};
    return {0,
            "{\"head\": " + jsonString(result.fragments.head) + ", \"body\": " + jsonString(result.fragments.body)
                + "}\n",
            {}};
}
