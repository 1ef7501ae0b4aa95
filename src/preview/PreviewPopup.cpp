// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewPopup.h"

#include "preview/PopupPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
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
    // Placed again once framed, if it does not fit; it is shown by whoever opened it.
    new FramedOnce(popup);
}
