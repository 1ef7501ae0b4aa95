#include "app/SplashWindow.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "platform/AppInfo.h"

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TSplashForm"));
    setFixedSize(393, 369);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void SplashWindow::showNow()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio)
        m_picture = render();
    QPainter(this).drawPixmap(0, 0, m_picture);
}

QPixmap SplashWindow::render() const
{
    const qreal ratio = devicePixelRatioF();
    QPixmap image(size() * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer picture(QStringLiteral(":/splash/splash.svg"));
    if (picture.isValid()) {
        picture.render(&p, rect());
    } else {
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0x1d, 0x3b, 0x6e));
        g.setColorAt(1, QColor(0x0b, 0x16, 0x2c));
        p.fillRect(rect(), g);
    }

    // The title band: white text with a soft shadow, legible on any part of the picture.
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(44);
    title.setBold(true);
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(14);
    const QRect titleRect(0, height() - 118, width(), 56);
    const QRect lineRect(0, height() - 60, width(), 24);
    p.setFont(title);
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
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.end();
    return image;
}
