// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LargeButton.h"

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionToolButton>
#include <QStylePainter>

LargeButton::LargeButton(QWidget *parent)
    : QToolButton(parent)
{
    setFixedSize(72, 65);
    setIconSize(QSize(24, 24));
    QFont f = font();
    f.setPixelSize(10);
    setFont(f);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

bool LargeButton::event(QEvent *event)
{
    // With the pop-up switched off, the tooltip event is swallowed: returning true marks it
    // handled, so the base class never shows it.
    if (event->type() == QEvent::ToolTip && !m_toolTipShown)
        return true;
    return QToolButton::event(event);
}

void LargeButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    const QIcon icon = opt.icon;
    // Caption and glyph are cleared before the style draws, so it paints only the frame, hover and
    // arrow; both are drawn by hand below.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawComplexControl(QStyle::CC_ToolButton, opt);

    // The caption may run under the drop-down arrow: the arrow sits beside the glyph.
    const QRect area = rect().adjusted(1, 3, -1, -1);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // The glyph is centred across the inset area: with the 72-pixel width the area spans 1 to 70,
    // so a 24-pixel icon starts at 23.
    const QRect iconRect(area.center().x() - iconSize().width() / 2, area.top(), iconSize().width(),
                         iconSize().height());
    icon.paint(&p, iconRect, Qt::AlignCenter, mode);
    QRect textRect = area;
    textRect.setTop(iconRect.bottom() + 2);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    QString shown = caption;
    // Mnemonic markers go: "&S" becomes "S", while "&&" keeps one ampersand, since only an
    // ampersand not followed by another is removed.
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, shown);
}
