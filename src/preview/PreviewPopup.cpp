// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewPopup.h"

#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Qt 6.4.2's engine gives a window its settings only when a document is loaded into it. A window
// the page opened empty and wrote into has none, and the engine's browser process dereferences
// them on the window's first painted text: the whole program crashed. Printing looks the settings
// up and so makes them; the PDF itself is not wanted. The window must be adopted by its page
// first, and this must run before it is shown.
void giveWindowItsSettings(QWebEnginePage *page)
{
    page->printToPdf([](const QByteArray &) {});
}

} // namespace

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
    // Shown once the engine has had its turn to pass the requested geometry on.
    QTimer::singleShot(0, popup, [popup = QPointer<QWebEngineView>(popup)] {
        if (!popup)
            return;
        giveWindowItsSettings(popup->page());
        popup->show();
    });
}
