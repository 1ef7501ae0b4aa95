// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// Colours are kept as platform colour values: low byte red, then green, then blue; a value with
// the top bit set names a system colour by its index in the low byte.
namespace PlatformColor {
constexpr quint32 SystemFlag = 0xFF000000u;
constexpr quint32 ScrollBar = SystemFlag | 0;
constexpr quint32 ButtonFace = SystemFlag | 15;
constexpr quint32 fromRgb(int r, int g, int b) { return quint32(r) | (quint32(g) << 8) | (quint32(b) << 16); }
constexpr bool isSystem(quint32 c) { return (c & 0x80000000u) != 0; }
} // namespace PlatformColor

// Option bits of the scheme.
namespace EditorOption {
enum : int {
    PrintColor = 4, PrintWrap = 5, PrintLineNumbers = 6, PrintTitle = 7, PrintDate = 8,
    PrintPageNumbers = 9, WordWrap = 10, AutoIndent = 11, TabColumn = 12, WrapOverride = 13,
    WordSelect = 14, ShowRightMargin = 15, ShowGutter = 16, ShowWrapColumn = 17,
    TitleAsFileName = 18, ProcessDropFiles = 19, BlockCursor = 20, WrapGlyph = 21,
    ColumnTrack = 22, UseTab = 23, SmartFill = 24,
};
constexpr quint32 Defaults = 33545200u;
} // namespace EditorOption

struct StyleAttributes
{
    quint8 number = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    quint32 foreground = 0;
    quint32 background = PlatformColor::fromRgb(255, 255, 255);
    bool useDefaultForeground = false;
    bool useDefaultBackground = false;
    bool link = false;
    qint32 extra = 1;
    bool operator==(const StyleAttributes &) const = default;
};

struct StyleName
{
    QString name;
    quint8 number = 0;
    bool operator==(const StyleName &) const = default;
};

struct TokenStyle
{
    quint8 token = 0;
    quint8 style = 0;
    bool operator==(const TokenStyle &) const = default;
};

struct KeywordDefinition
{
    QString name;
    QString words;
    quint8 style = 0;
    bool operator==(const KeywordDefinition &) const = default;
};

struct AutoCorrectEntry
{
    QString from;
    QString to;
    bool operator==(const AutoCorrectEntry &) const = default;
};

struct CodeTemplate
{
    QString name;
    QString description;
    QString shortcut;
    QString text;
    bool operator==(const CodeTemplate &) const = default;
};

struct EditorCommand
{
    qint32 number = 0;
    QString name;
    bool operator==(const EditorCommand &) const = default;
};

// A key: virtual-key code in the low byte, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt.
namespace EditorKey {
constexpr quint16 Shift = 0x2000, Ctrl = 0x4000, Alt = 0x8000;
}

struct KeyBinding
{
    quint16 key1 = 0;
    quint16 key2 = 0; // second key of a two-key sequence, 0 if none
    qint32 command = 0;
    bool operator==(const KeyBinding &) const = default;
};

// Editor commands by number.
namespace EditorCommandId {
enum : qint32 {
    CursorLeft = 0, CursorRight, LineStart, LineEnd, LineUp, LineDown, PageUp, PageDown,
    WordLeft, WordRight, DocumentStart, DocumentEnd, Cut, Copy, Paste, DeleteAtCursor,
    DeleteBeforeCursor, IndentBlock, UnindentBlock, ToggleInsert, SetBookmark0 = 20,
    GotoBookmark0 = 30, Undo = 41, Redo = 42,
};
}

// The editor settings shared by every pane attached to the scheme.
struct EditorSettings
{
    QString sampleText;
    QString schemeName = QStringLiteral("HTML");
    QString wrapOverride = QStringLiteral(">|:");
    quint32 options = EditorOption::Defaults;
    qint32 leftMarginWidth = 2;
    qint32 rightMarginColumn = 80;
    qint32 wordWrapColumn = 0;
    qint32 gutterWidth = 18;
    qint32 indentStep = 1;
    quint32 leftMarginColor = PlatformColor::fromRgb(255, 255, 255);
    quint32 gutterColor = PlatformColor::ButtonFace;
    quint32 selectedTextColor = PlatformColor::fromRgb(255, 255, 255);
    quint32 selectedTextBackground = PlatformColor::fromRgb(0, 0, 128);
    qint32 defaultTabStop = 4;
    QList<StyleAttributes> styles;
    QList<TokenStyle> tokenStyles;
    QList<StyleName> styleNames;
    QByteArray tabColumns = QByteArray(128, char(0xFF)); // 255 marks an unused slot
    QString fontName = QStringLiteral("Courier New");
    qint32 fontSize = 10;
    // The second gives the left margin the background of style 0; the fifth gives the gutter the
    // scroll-bar colour.
    std::array<quint8, 5> flags{1, 0, 0, 0, 0};
    QList<KeywordDefinition> keywordDefinitions;
    QList<AutoCorrectEntry> autoCorrect;
    QString autoCorrectTriggers = QStringLiteral(";,:.=()[]\n\t ");
    QList<CodeTemplate> codeTemplates;
    QList<EditorCommand> commands;
    QList<KeyBinding> keyBindings;

    bool operator==(const EditorSettings &) const = default;

    bool option(int bit) const { return (options >> bit) & 1u; }
    void setOption(int bit, bool on) { options = on ? (options | (1u << bit)) : (options & ~(1u << bit)); }
    const StyleAttributes *style(int number) const;
    StyleAttributes *style(int number);
    QString styleName(int number) const;
    QList<int> tabColumnList() const;
    void setTabColumnList(const QList<int> &columns);
    QString commandName(qint32 command) const;

    // What a first start shows.
    static EditorSettings defaults();
};
