// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewPopup.h"

#include "preview/PopupPlacement.h"

#include <QEvent>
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

QRect availableFor(const QWidget *owner, const QRect &asked)
{
    QScreen *screen = QGuiApplication::screenAt(asked.center());
    return (screen ? screen : owner->screen())->availableGeometry();
}

// The requested geometry is the page's area, which is the whole popup; it is kept on the screen
// it points at, else on the main window's. Placed by its frame: a window manager puts a new
// window's frame, not its page area, where it is asked to.
void place(QWidget *popup, const QRect &asked, const QMargins &frame)
{
    const QRect area = PopupPlacement::OnScreen(asked, availableFor(popup, asked), frame);
    popup->resize(area.size());
    popup->move(area.topLeft() - QPoint(frame.left(), frame.top()));
}

const QWidget *ownerOf(const QWidget *popup)
{
    return popup->parentWidget() ? popup->parentWidget()->window() : popup;
}

// The popup's own frame is known only once the window system has framed it (a maximized main
// window shows no borders to go by): then it is placed once more, if it does not fit.
class FramedOnce : public QObject
{
public:
    explicit FramedOnce(QWidget *popup)
        : QObject(popup)
    {
        popup->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *popup = static_cast<QWidget *>(watched);
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && popup->isVisible()
            && popup->frameGeometry() != popup->geometry()) {
            popup->removeEventFilter(this);
            deleteLater();
            if (!availableFor(popup, popup->geometry()).contains(popup->frameGeometry()))
                place(popup, popup->geometry(), frameOf(popup));
        }
        return false;
    }
};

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
            place(popup, geometry, frameOf(ownerOf(popup)));
        else if (!geometry.topLeft().isNull())
            place(popup, QRect(geometry.topLeft(), popup->size()), frameOf(ownerOf(popup)));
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
        new FramedOnce(popup);
        popup->show();
    });
}
