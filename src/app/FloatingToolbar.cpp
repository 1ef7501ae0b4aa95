// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FloatingToolbar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QToolBar>

namespace {

const char *const Closable = "floatsClosable";

Qt::WindowFlags floatingFlags(const QToolBar *bar)
{
    const Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return bar->property(Closable).toBool() ? flags | Qt::WindowCloseButtonHint : flags;
}

void giveFrame(QToolBar *bar)
{
    if (!bar->isFloating() || bar->windowFlags() == floatingFlags(bar))
        return;
    const bool visible = !bar->isHidden();
    const QPoint at = bar->pos();
    bar->setWindowFlags(floatingFlags(bar)); // hides it
    bar->move(at);
    bar->setVisible(visible);
}

// Qt gives a floating toolbar its bare flags again whenever it is dragged by its handle; the
// frame comes back when the drag is over.
class Framer : public QObject
{
public:
    explicit Framer(QToolBar *bar)
        : QObject(bar)
        , m_bar(bar)
    {
        setObjectName(QStringLiteral("FloatingToolbarFramer"));
        bar->installEventFilter(this);
        QObject::connect(bar, &QToolBar::topLevelChanged, this, [this](bool floating) {
            if (floating && QGuiApplication::mouseButtons() == Qt::NoButton)
                QTimer::singleShot(0, m_bar, [bar = m_bar] { giveFrame(bar); });
        });
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, m_bar, [bar = m_bar] { giveFrame(bar); });
        return false;
    }

private:
    QToolBar *m_bar;
};

} // namespace

namespace FloatingToolbar {

void Decorate(QToolBar *bar, bool closable)
{
    bar->setProperty(Closable, closable);
    if (!bar->findChild<QObject *>(QStringLiteral("FloatingToolbarFramer"), Qt::FindDirectChildrenOnly))
        new Framer(bar);
}

void Float(QToolBar *bar, const QPoint &framePos)
{
    const bool visible = !bar->isHidden();
    // A toolbar that is a window of its own is left out of its dock's layout but stays known
    // to it, so dragging it back by its handle docks it again.
    bar->setWindowFlags(floatingFlags(bar));
    bar->setOrientation(Qt::Horizontal); // as Qt floats a dragged one
    bar->adjustSize();
    bar->move(framePos);
    bar->setVisible(visible);
}

} // namespace FloatingToolbar
