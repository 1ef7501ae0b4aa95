// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/PrerenderedPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/AppInfo.h"

namespace PrerenderedPictures {

// e.g. a picture with a 32×16 default size in a 24×24 box is drawn at 24×12; an invalid file or a
// zero size gives a null image.
QImage DrawIcon(const QString &svgPath, const QSize &box)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    QSize size = renderer.defaultSize();
    if (!size.isNull())
        size.scale(box, Qt::KeepAspectRatio);
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Zero is transparent black in premultiplied ARGB.
    image.fill(0);
    QPainter p(&image);
    // Without a target rectangle the renderer fills the whole image.
    renderer.render(&p);
    return image;
}

QImage DrawSplash(const QString &svgPath, const QSize &logicalSize, qreal ratio)
{
    // The buffer holds device pixels, 786×738 for 393×369 at ratio 2, while the set ratio lets the
    // painter work in logical coordinates.
    QImage image(logicalSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    const QRect rect(QPoint(0, 0), logicalSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer picture(svgPath);
    if (picture.isValid()) {
        picture.render(&p, rect);
    } else {
        // A vertical gradient stands in when the artwork cannot be read.
        QLinearGradient g(0, 0, 0, rect.height());
        g.setColorAt(0, QColor(0x1d, 0x3b, 0x6e));
        g.setColorAt(1, QColor(0x0b, 0x16, 0x2c));
        p.fillRect(rect, g);
    }

    // The title band: white text with a soft shadow, legible on any part of the picture.
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(44);
    title.setBold(true);
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(14);
    const QRect titleRect(0, rect.height() - 118, rect.width(), 56);
    const QRect lineRect(0, rect.height() - 60, rect.width(), 24);
    p.setFont(title);
    // The translucent copy is drawn first, 2 pixels down and right for the title and 1 for the
    // line, so the white text lands on top.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(titleRect.translated(2, 2), Qt::AlignCenter, AppInfo::splashTitle);
    p.setPen(Qt::white);
    p.drawText(titleRect, Qt::AlignCenter, AppInfo::splashTitle);
    p.setFont(line);
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(lineRect.translated(1, 1), Qt::AlignCenter, AppInfo::description);
    p.setPen(QColor(0xf0, 0xf4, 0xff));
    p.drawText(lineRect, Qt::AlignCenter, AppInfo::description);
    p.setPen(QColor(255, 255, 255, 90));
    // Shrunk by one pixel so the outline's right and bottom edges fall inside the image.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    return image;
}

QString IconFile(const QString &name, int pixels)
{
    // e.g. "edytuj" at 24 pixels gives ":/prerendered/edytuj-24.png".
    return QStringLiteral(":/prerendered/%1-%2.png").arg(name).arg(pixels);
}

QString SplashFile(qreal ratio)
{
    // Ratio 2.0 gives "splash-2x.png"; 1.5 fails the comparison and 0.4 rounds to 0, and both give
    // an empty string.
    const int whole = qRound(ratio);
    if (whole < 1 || !qFuzzyCompare(ratio, qreal(whole)))
        return {};
    return QStringLiteral(":/prerendered/splash-%1x.png").arg(whole);
}

} // namespace PrerenderedPictures
