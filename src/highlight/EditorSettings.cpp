// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/EditorSettings.h"

#include "highlight/HighlightStyle.h"

#include <QFile>

namespace {

using namespace HighlightStyle;
using PlatformColor::fromRgb;

// Builds the first-start settings and answers lookups on them. defaults() expands the compact
// tables below into styles, token-to-style pairs, style names, command names and key bindings. The
// lookup methods scan those lists and return the first entry whose number matches. The tab-column
// methods translate between a list of columns and the fixed 128-byte array, where 0xFF marks an
// unused slot. Colours are packed with red in the low byte, so Green is 128 << 8, that is
// 0x008000.
constexpr quint32 Black = fromRgb(0, 0, 0);
constexpr quint32 Green = fromRgb(0, 128, 0);
constexpr quint32 Red = fromRgb(255, 0, 0);
constexpr quint32 Maroon = fromRgb(128, 0, 0);
constexpr quint32 Grey = fromRgb(128, 128, 128);
constexpr quint32 Blue = fromRgb(0, 0, 255);
constexpr quint32 Navy = fromRgb(0, 0, 128);
constexpr quint32 Fuchsia = fromRgb(255, 0, 255);

enum Font { Normal = 0, Bold = 1, Italic = 2, Underline = 4, Link = 8 };

// One style of the first-start look: its number, the OR of Font bits and its packed foreground
// colour.
struct StyleRow
{
    quint8 number;
    int font;
    quint32 foreground;
};

// The first-start look; every background is white.
constexpr StyleRow StyleTable[] = {
    {Default, Normal, Black},       {Number, Normal, Green},       {AttributeValue, Normal, Red},
    {Unnamed, Bold, Maroon},        {Attribute, Bold, Maroon},     {Comment, Italic, Grey},
    {Entity, Italic, Blue},         {Url, Underline | Link, Blue}, {Tag, Bold, Navy},
    {JsKeyword, Bold, Green},       {JsComment, Italic, Blue},     {JsString, Italic, Black},
    {JsNumber, Normal, Fuchsia},    {JsSymbol, Normal, Green},     {JsMethod, Bold, Black},
    {JsIdentifier, Underline, Black}, {VbFunction, Underline, Black}, {VbMethod, Underline, Black},
    {VbKeyword, Bold, Black},       {VbComment, Italic, Blue},     {VbSymbol, Normal, Green},
    {VbString, Italic, Black},      {VbIdentifier, Underline, Black}, {VbNumber, Normal, Black},
};

// The order in which the options dialog lists the named styles.
const struct {
    const char16_t *name;
    quint8 number;
} NamedStyles[] = {
    {u"Komentarz", Comment},          {u"Wartość parametru", AttributeValue},
    {u"Znacznik", Tag},               {u"Parametr znacznika", Attribute},
    {u"Znaki specjalne", Entity},     {u"Liczby", Number},
    {u"Odnośniki URL", Url},          {u"JS Komentarz", JsComment},
    {u"JS Słowo kluczowe", JsKeyword}, {u"JS Metoda", JsMethod},
    {u"JS Symbol", JsSymbol},         {u"JS String", JsString},
    {u"JS Identyfikator", JsIdentifier}, {u"JS Liczba", JsNumber},
    {u"VB Komentarz", VbComment},     {u"VB Słowo kluczowe", VbKeyword},
    {u"VB Metoda", VbMethod},         {u"VB Funkcja", VbFunction},
    {u"VB Symbol", VbSymbol},         {u"VB String", VbString},
    {u"VB Identyfikator", VbIdentifier}, {u"VB Liczba", VbNumber},
    {u"Domyślny tekst", Default},
};

// Names of commands 0 to 19 in EditorCommandId order, since defaults() gives the name at index i
// the command number i.
const char16_t *const CommandNames[] = {
    u"Cursor Left", u"Cursor Right", u"Line start", u"Line end", u"Line up", u"Line down",
    u"Page up", u"Page down", u"Word left", u"Word right", u"Document start", u"Document end",
    u"Cut to clipboard", u"Copy to clipboard", u"Paste from clipboard", u"Delete at cursor",
    u"Delete before cursor", u"Indent block", u"Un-Indent block", u"Toggle insert / override mode",
};

// Virtual-key codes used by the default assignments.
enum Vk : quint16 {
    // A binding keeps one of these in its low byte, with the EditorKey bits for Shift, Ctrl and
    // Alt ORed above it.
    VkBack = 0x08, VkPrior = 0x21, VkNext = 0x22, VkEnd = 0x23, VkHome = 0x24, VkLeft = 0x25,
    VkUp = 0x26, VkRight = 0x27, VkDown = 0x28, VkInsert = 0x2D, VkDelete = 0x2E,
    Vk0 = 0x30, VkI = 0x49, VkK = 0x4B, VkQ = 0x51, VkU = 0x55,
};

// Returns an empty string when the resource cannot be opened. CRLF is reduced to LF first so that
// it is not doubled: "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace

// The returned pointer points into the styles list, so it is only good while that list is left
// unchanged.
const StyleAttributes *EditorSettings::style(int number) const
{
    for (const StyleAttributes &s : styles)
        if (s.number == number)
            return &s;
    return nullptr;
}

StyleAttributes *EditorSettings::style(int number)
{
    for (StyleAttributes &s : styles)
        if (s.number == number)
            return &s;
    return nullptr;
}

// Returns an empty string for a number with no name, as for style 3 (Unnamed), which NamedStyles
// leaves out.
QString EditorSettings::styleName(int number) const
{
    for (const StyleName &n : styleNames)
        if (n.number == number)
            return n.name;
    return {};
}

// Skips each 0xFF slot wherever it lies rather than stopping at the first, so a gap does not hide
// later columns.
QList<int> EditorSettings::tabColumnList() const
{
    QList<int> columns;
    for (char c : tabColumns)
        if (quint8(c) != 0xFF)
            columns.append(quint8(c));
    return columns;
}

void EditorSettings::setTabColumnList(const QList<int> &columns)
{
    // All slots are cleared first, so columns missing from the list do not survive. Columns
    // outside 0..254 are skipped, since 255 would read as unused, and at most 128 are kept: {4, 8,
    // 300, -1} stores 4 and 8 in slots 0 and 1.
    tabColumns = QByteArray(128, char(0xFF));
    int slot = 0;
    for (int column : columns)
        if (column >= 0 && column < 255 && slot < tabColumns.size())
            tabColumns[slot++] = char(column);
}

QString EditorSettings::commandName(qint32 command) const
{
    for (const EditorCommand &c : commands)
        if (c.number == command)
            return c.name;
    return {};
}

EditorSettings EditorSettings::defaults()
{
    EditorSettings s;
    s.sampleText = resourceText(QStringLiteral(":/highlight/sample.html"));
    // Each row yields a style and a token mapped to the style of the same number, so token n
    // starts out drawn with style n.
    for (const StyleRow &row : StyleTable) {
        StyleAttributes a;
        a.number = row.number;
        // The font bits are tested separately: Url's Underline | Link, that is 12, sets both
        // underline and link.
        a.bold = row.font & Bold;
        a.italic = row.font & Italic;
        a.underline = row.font & Underline;
        a.link = row.font & Link;
        a.foreground = row.foreground;
        s.styles.append(a);
        s.tokenStyles.append({row.number, row.number});
    }
    for (const auto &named : NamedStyles)
        s.styleNames.append({QString::fromUtf16(named.name), named.number});

    // Command numbers 0 to 19 are the table indexes. The bookmark commands follow as 20 to 29 and
    // 30 to 39.
    for (qint32 i = 0; i < qint32(std::size(CommandNames)); ++i)
        s.commands.append({i, QString::fromUtf16(CommandNames[i])});
    for (int n = 0; n < 10; ++n)
        s.commands.append({EditorCommandId::SetBookmark0 + n, QStringLiteral("Set bookmark %1").arg(n)});
    for (int n = 0; n < 10; ++n)
        s.commands.append({EditorCommandId::GotoBookmark0 + n, QStringLiteral("Goto bookmark %1").arg(n)});
    s.commands.append({EditorCommandId::Undo, QStringLiteral("Undo")});
    s.commands.append({EditorCommandId::Redo, QStringLiteral("Redo")});

    using namespace EditorCommandId;
    using EditorKey::Alt;
    using EditorKey::Ctrl;
    using EditorKey::Shift;
    s.keyBindings = {
        {VkLeft, 0, CursorLeft},         {VkRight, 0, CursorRight},
        {VkUp, 0, LineUp},               {VkDown, 0, LineDown},
        {VkHome, 0, LineStart},          {VkEnd, 0, LineEnd},
        {VkPrior, 0, PageUp},            {VkNext, 0, PageDown},
        {Ctrl | VkLeft, 0, WordLeft},    {Ctrl | VkRight, 0, WordRight},
        {Ctrl | VkHome, 0, DocumentStart}, {Ctrl | VkEnd, 0, DocumentEnd},
        {Shift | VkDelete, 0, Cut},      {Ctrl | VkInsert, 0, Copy},
        {Shift | VkInsert, 0, Paste},    {VkDelete, 0, DeleteAtCursor},
        {VkBack, 0, DeleteBeforeCursor}, {Ctrl | VkK, VkI, IndentBlock},
        {Ctrl | VkK, VkU, UnindentBlock}, {VkInsert, 0, ToggleInsert},
    };
    // For n = 3 the Set binding has key1 0x404B (Ctrl|K), key2 0x33 and command 23.
    for (quint16 n = 0; n < 10; ++n)
        s.keyBindings.append({quint16(Ctrl | VkK), quint16(Vk0 + n), SetBookmark0 + n});
    for (quint16 n = 0; n < 10; ++n)
        s.keyBindings.append({quint16(Ctrl | VkQ), quint16(Vk0 + n), GotoBookmark0 + n});
    s.keyBindings.append({quint16(Alt | VkBack), 0, Undo});
    s.keyBindings.append({quint16(Ctrl | Alt | VkBack), 0, Redo});
    return s;
}
