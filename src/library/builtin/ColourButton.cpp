// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/ColourButton.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWidgetAction>

#include "platform/DialogService.h"

namespace {

// Each entry is a 0xRRGGBB value for QColor::fromRgb, laid out as [row][column] so that the table
// reads like the 4 x 5 grid the constructor builds.
constexpr QRgb paletteColours[4][5] = {
    {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xBFD7BF},
    {0x000000, 0x7F0000, 0x007F00, 0x00007F, 0x9FBFEF},
    {0xBFBFBF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFF7EF},
    {0x7F7F7F, 0x7F7F00, 0x007F7F, 0x7F007F, 0x9F9F9F},
};

// Fills a pixmap of the given size with the colour and outlines it in gray. The rectangle is
// shrunk by one pixel on the right and bottom so the one-pixel border stays inside the pixmap.
QIcon swatch(const QColor &color, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

ColourButton::ColourButton(QWidget *parent) : QToolButton(parent)
{
    // InstantPopup opens the palette on a click anywhere on the button, not only on a separate
    // arrow.
    setPopupMode(QToolButton::InstantPopup);
    setIconSize(QSize(40, 14));
    auto *menu = new QMenu(this);
    auto *grid = new QWidget(menu);
    auto *layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const QColor color = QColor::fromRgb(paletteColours[row][column]);
            auto *cell = new QToolButton(grid);
            // Each cell is named after its colour's hex digits without the '#', so 0xFF0000 gives
            // "Kolor_FF0000".
            cell->setObjectName(QStringLiteral("Kolor_") + color.name().mid(1).toUpper());
            cell->setAutoRaise(true);
            cell->setIcon(swatch(color, QSize(16, 16)));
            // The click lands on a button inside a QWidgetAction rather than on a menu action, so
            // the menu is closed here before the pick is reported.
            connect(cell, &QToolButton::clicked, this, [this, menu, color] {
                menu->close();
                pick(color);
            });
            layout->addWidget(cell, row, column);
        }
    }
    auto *gridAction = new QWidgetAction(menu);
    gridAction->setDefaultWidget(grid);
    menu->addAction(gridAction);
    menu->addSeparator();
    QAction *other = menu->addAction(QStringLiteral("&Inny"));
    other->setObjectName(QStringLiteral("Kolor_Inny"));
    connect(other, &QAction::triggered, this, &ColourButton::chooseOther);
    setMenu(menu);
    // The icon size is set above, so this first swatch is 40 x 14 and shows the default gray of
    // m_color.
    setColor(m_color);
}

void ColourButton::setColor(const QColor &color)
{
    m_color = color;
    setIcon(swatch(color, iconSize()));
}

// Unlike setColor, this also emits colorPicked, so only user choices reach listeners.
void ColourButton::pick(const QColor &color)
{
    setColor(color);
    Q_EMIT colorPicked(color);
}

void ColourButton::chooseOther()
{
    // If the dialog returns no colour, the button and its colour stay as they were and no signal
    // is sent.
    if (const std::optional<QColor> chosen = DialogService::instance().chooseColor(m_color))
        pick(*chosen);
}
