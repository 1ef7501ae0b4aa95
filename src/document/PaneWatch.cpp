/*
 * Runs a callback once for each editor pane of the main window, whichever way the pane appears: at
 * construction, when a pane is polished as a child of the window or of either panel, or one
 * event-loop turn after the window is shown. attachOnce keeps a set of panes already handled, so a
 * pane seen by more than one of these paths gets the callback only once. A pane is taken out of
 * the set when it is destroyed.
 */
#include "document/PaneWatch.h"

#include <QChildEvent>
#include <QTimer>

#include "app/MainWindow.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"

PaneWatch::PaneWatch(MainWindow &window, Attach attach)
    : QObject(&window)
    , m_window(window)
    , m_attach(std::move(attach))
{
    // Panels are looked up by object name; a panel that is not found is not watched.
    for (const char *panel : {"PNL_HEAD", "PNL_BODY"})
        if (QWidget *w = window.findChild<QWidget *>(QString::fromLatin1(panel)))
            w->installEventFilter(this);
    window.installEventFilter(this);
    check();
}

void PaneWatch::check()
{
    if (m_window.panes().hasPanes()) {
        attachOnce(m_window.panes().head());
        attachOnce(m_window.panes().body());
    }
}

void PaneWatch::attachOnce(EditorPane *pane)
{
    if (!pane || m_attached.contains(pane))
        return;
    m_attached.insert(pane);
    // Dropping a pane when it is destroyed lets a new pane at the same address be attached again.
    connect(pane, &QObject::destroyed, this, [this, pane] { m_attached.remove(pane); });
    m_attach(pane);
}

bool PaneWatch::eventFilter(QObject *watched, QEvent *event)
{
    // ChildPolished comes only for direct children of the watched window and panels.
    if (event->type() == QEvent::ChildPolished) {
        if (auto *pane = qobject_cast<EditorPane *>(static_cast<QChildEvent *>(event)->child()))
            attachOnce(pane);
    } else if (watched == &m_window && event->type() == QEvent::Show) {
        // The window builds its panes in its own show handler, after this filter.
        QTimer::singleShot(0, this, &PaneWatch::check);
    }
    // Events are only observed and are never stopped here.
    return false;
}
