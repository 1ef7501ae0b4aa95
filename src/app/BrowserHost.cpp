// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BrowserHost.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>

namespace BrowserHost {

void PrepareWindow(QWidget *window)
{
    // The context every OpenGL user shares exists from the application's start; where it
    // could not be made (no OpenGL at all) the web view draws without it and nothing is needed.
    const QOpenGLContext *shared = QOpenGLContext::globalShareContext();
    if (!shared || !shared->isValid())
        return;
    // The offscreen platform can make a context through a display it finds, but flushing an
    // OpenGL window of its own crashes.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    // Qt picks a window's surface from the widgets inside it when the window is created; an
    // OpenGL widget that never shows is enough.
    auto *marker = new QOpenGLWidget(window);
    marker->setObjectName(QStringLiteral("BrowserSurface"));
    marker->setAttribute(Qt::WA_DontShowOnScreen);
    marker->setFixedSize(0, 0);
    marker->hide();
}

} // namespace BrowserHost
