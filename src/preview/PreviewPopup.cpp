// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewPopup.h"

#include "preview/PopupPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// The frame the window system puts round a window, read off the main window: a window not yet
// shown has none to read.
QMargins frameOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The requested geometry is the page's area, which is the whole popup; it is kept on the screen
// it points at, else on the main window's.
void place(QWebEngineView *popup, const QRect &asked)
{
    const QWidget *owner = popup->parentWidget() ? popup->parentWidget()->window() : popup;
    QScreen *screen = QGuiApplication::screenAt(asked.center());
    if (!screen)
        screen = owner->screen();
    popup->setGeometry(PopupPlacement::OnScreen(asked, screen->availableGeometry(), frameOf(owner)));
}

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
    QObject::connect(page, &QWebEnginePage::geometryChangeRequested, popup, [popup](const QRect &geometry) {
        if (geometry.width() > 0 && geometry.height() > 0)
            place(popup, geometry);
        else if (!geometry.topLeft().isNull())
            place(popup, QRect(geometry.topLeft(), popup->size()));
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
