#include "BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// Busy cursors shown and not released; a pause lifts exactly these.
int g_shown = 0;

void showWait()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

} // namespace

BusyCursor::BusyCursor()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    showWait();
    m_shown = true;
    ++g_shown;
}

BusyCursor::~BusyCursor()
{
    release();
}

void BusyCursor::release()
{
    if (!m_shown)
        return;
    m_shown = false;
    --g_shown;
    QGuiApplication::restoreOverrideCursor();
}

BusyCursor::Pause::Pause()
    : m_lifted(g_shown)
{
    for (int i = 0; i < m_lifted; ++i)
        QGuiApplication::restoreOverrideCursor();
}

BusyCursor::Pause::~Pause()
{
    // A busy cursor released meanwhile stays released.
    for (int i = qMin(m_lifted, g_shown); i > 0; --i)
        showWait();
}
