// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// Busy cursors shown and not released, and how many of them a pause has lifted for now.
int g_shown = 0;
int g_lifted = 0;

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
    // Released while a box is up: its cursor is off the stack already and stays off.
    if (g_lifted > 0)
        --g_lifted;
    else
        QGuiApplication::restoreOverrideCursor();
}

BusyCursor::Pause::Pause()
    : m_lifted(g_shown - g_lifted)
{
    for (int i = 0; i < m_lifted; ++i)
        QGuiApplication::restoreOverrideCursor();
    g_lifted += m_lifted;
}

BusyCursor::Pause::~Pause()
{
    const int back = qMin(m_lifted, g_lifted);
    for (int i = 0; i < back; ++i)
        showWait();
    g_lifted -= back;
}
