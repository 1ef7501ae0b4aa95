// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/PlatformColors.h"

#include "highlight/EditorSettings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

namespace PlatformColors {

QColor toQColor(quint32 value)
{
    // A value that is not a system colour holds red in its low byte, then green, then blue. For
    // example, 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
    if (!PlatformColor::isSystem(value))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    // System colours are looked up in the application palette on every call, so they follow a
    // palette change. Only the low byte picks the role.
    const QPalette palette = QApplication::palette();
    switch (value & 0xFF) {
    case 5: return palette.color(QPalette::Base);               // window
    case 8: return palette.color(QPalette::Text);               // window text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);            // button face
    case 16: return palette.color(QPalette::Mid);               // button shadow
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);             // button highlight
    default: return palette.color(QPalette::Window);            // scroll bar and the rest
    }
}

quint32 fromQColor(const QColor &color)
{
    return PlatformColor::fromRgb(color.red(), color.green(), color.blue());
}

QFont resolveFont(const QString &family, int pointSize)
{
    // Sizes are clamped to 4..96 points, so 200 becomes 96 and 0 becomes 4.
    const int size = qBound(4, pointSize, 96);
    if (QFontDatabase::hasFamily(family)) {
        QFont font(family, size);
        font.setStyleHint(QFont::TypeWriter);
        return font;
    }
    // Without the named family, the system fixed font is used. If that family does not report
    // fixed pitch, an installed DejaVu Sans Mono takes its place. The typewriter hint is set only
    // on the named-family path.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontDatabase::isFixedPitch(font.family()) && QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Mono")))
        font = QFont(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(size);
    return font;
}

} // namespace PlatformColors
