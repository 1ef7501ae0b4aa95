// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/HighlightingValues.h"

#include "highlight/SettingsStream.h"

#include <algorithm>

namespace HighlightingValues {

namespace {
// Builds the two Highlighting values for a scheme. highlightingValue() starts with the signature
// and appends each entry as key, '#', the value's length in UTF-16 units, '#' and the value,
// ending with "#END#": fontSize 10 gives "FOS#2#10". Colours are written as signed 32-bit numbers,
// so a system colour with the top bit set comes out negative.
const QString Signature = QStringLiteral("DBSoft6:");

QString number(qint64 v)
{
    return QString::number(v);
}

// Styles are sorted by number. The value is the count, a comma if any style follows, then per
// style its number, foreground, background and the letters of its set flags, closed by ';'. One
// bold style 0, black on white, gives "1,0,0,16777215,B;".
QString effects(const EditorSettings &s)
{
    QList<StyleAttributes> styles = s.styles;
    std::stable_sort(styles.begin(), styles.end(),
                     [](const StyleAttributes &a, const StyleAttributes &b) { return a.number < b.number; });
    QString v = number(styles.size());
    if (!styles.isEmpty())
        v += QLatin1Char(',');
    for (const StyleAttributes &a : styles) {
        v += number(a.number) + QLatin1Char(',') + number(qint32(a.foreground)) + QLatin1Char(',')
            + number(qint32(a.background)) + QLatin1Char(',');
        if (a.useDefaultBackground)
            v += QLatin1Char('X');
        if (a.useDefaultForeground)
            v += QLatin1Char('Y');
        if (a.bold)
            v += QLatin1Char('B');
        if (a.italic)
            v += QLatin1Char('I');
        if (a.underline)
            v += QLatin1Char('U');
        v += QLatin1Char(';');
    }
    return v;
}

// The used tab columns joined by commas, or empty when there are none.
QString tabColumns(const EditorSettings &s)
{
    QStringList parts;
    for (int c : s.tabColumnList())
        parts.append(number(c));
    return parts.join(QLatin1Char(','));
}
} // namespace

QString highlightingName(const QString &schemeName)
{
    return QStringLiteral("Highlighting - ") + schemeName;
}

QString keyAssignmentsName(const QString &schemeName)
{
    return QStringLiteral("Key Assignments - ") + schemeName;
}

QString highlightingValue(const EditorSettings &s)
{
    const std::pair<const char *, QString> entries[] = {
        {"OPT", number(qint32(s.options))},
        {"GWD", number(s.gutterWidth)},
        {"GCL", number(qint32(s.gutterColor))},
        {"WRC", number(s.wordWrapColumn)},
        {"IDS", number(s.indentStep)},
        {"WRO", s.wrapOverride},
        {"FON", s.fontName},
        {"FOS", number(s.fontSize)},
        {"STC", number(qint32(s.selectedTextColor))},
        {"STB", number(qint32(s.selectedTextBackground))},
        {"TBC", tabColumns(s)},
        {"TBD", number(s.defaultTabStop)},
        {"EFF", effects(s)},
    };
    QString v = Signature;
    for (const auto &[key, value] : entries)
        v += QLatin1String(key) + QLatin1Char('#') + number(value.size()) + QLatin1Char('#') + value;
    return v + QStringLiteral("#END#");
}

QByteArray keyAssignmentsValue(const EditorSettings &settings)
{
    return Signature.toLatin1() + SettingsStream::writeKeyAssignments(settings);
}

} // namespace HighlightingValues
