// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewPopup.h"

#include <QWebEnginePage>
#include <QWebEngineView>

void ArrangePreviewPopup(QWebEngineView *popup)
{
    popup->resize(640, 480);
    QWebEnginePage *page = popup->page();
    // The requested geometry is the page's area, which is the whole popup.
    QObject::connect(page, &QWebEnginePage::geometryChangeRequested, popup, [popup](const QRect &geometry) {
        if (geometry.width() > 0 && geometry.height() > 0)
            popup->setGeometry(geometry);
        else if (!geometry.topLeft().isNull())
            popup->move(geometry.topLeft());
    });
    QObject::connect(page, &QWebEnginePage::titleChanged, popup, [popup](const QString &title) {
        if (!title.isEmpty())
            popup->setWindowTitle(title);
    });
}
