// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplashWindow.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

#include "workbench/PrerenderedPictures.h"

// Splash-screen, frameless and always-on-top flags; the size comes fixed from the prerendered
// picture's design size.
SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TSplashForm"));
    setFixedSize(PrerenderedPictures::SplashSize);
    // Deletion on close is left off here, so whoever creates the window decides; Startup's
    // OpenMainWindow turns it on after construction.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void SplashWindow::showNow()
{
    // Centred on the primary screen's available area; repaint paints at once, and processing
    // events without user input lets the window system put it on screen before the main window's
    // build blocks the loop.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // The cached picture is drawn again only when it is missing or the pixel ratio changed, for
    // example after moving to a screen with another scale.
    if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio)
        m_picture = render();
    QPainter(this).drawPixmap(0, 0, m_picture);
}

QPixmap SplashWindow::render() const
{
    const qreal ratio = devicePixelRatioF();
    // The build drew the picture for the usual pixel ratios; others are drawn here.
    QPixmap picture(PrerenderedPictures::SplashFile(ratio));
    // The prebuilt file is used only if it loads and has exactly size times ratio device pixels,
    // e.g. twice the widget size in each direction at ratio 2; otherwise the SVG is drawn at this
    // ratio.
    if (picture.isNull() || picture.size() != size() * ratio)
        return QPixmap::fromImage(
            PrerenderedPictures::DrawSplash(QStringLiteral(":/splash/splash.svg"), size(), ratio));
    // Without the ratio, drawPixmap would paint the picture at its device-pixel size instead of
    // the widget's logical size.
    picture.setDevicePixelRatio(ratio);
    return picture;
}
