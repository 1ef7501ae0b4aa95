// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ScriptNamesCache.h"

#include <QtConcurrent/QtConcurrentRun>

#include "document/EditorPane.h"

ScriptNamesCache::ScriptNamesCache(QObject *parent)
    : QObject(parent)
{
    m_pause.setSingleShot(true);
    // Each change restarts this single 400 ms shot, so a large script is handed to the worker only
    // once typing pauses.
    m_pause.setInterval(400);
    connect(&m_pause, &QTimer::timeout, this, &ScriptNamesCache::scanLater);
    connect(&m_worker, &QFutureWatcher<QList<ScriptName>>::finished, this, [this] {
        // The worker's result is always taken. If the generation moved on while it ran, the names
        // stay stale and another pause is started.
        m_names = m_worker.result();
        if (m_workerGeneration == m_generation)
            m_stale = false;
        else
            m_pause.start();
    });
}

void ScriptNamesCache::watch(EditorPane *pane)
{
    m_panes.append(pane);
    // Only inserted or deleted text counts as a change; other modification notices leave the cache
    // as it is.
    connect(pane, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int type) {
        if (type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))
            changed();
    });
    changed();
}

void ScriptNamesCache::changed()
{
    ++m_generation;
    m_stale = true;
    // Until names() has been called once, a change only marks the names stale and starts no
    // background scan.
    if (m_asked)
        m_pause.start();
}

QByteArray ScriptNamesCache::scriptText() const
{
    QByteArray text;
    for (const QPointer<EditorPane> &pane : m_panes) {
        if (pane) {
            text += pane->utf8Text();
            // A newline after each pane keeps the last line of one pane from running into the
            // first line of the next.
            text += '\n';
        }
    }
    return text;
}

const QList<ScriptName> &ScriptNamesCache::names()
{
    m_asked = true;
    if (!m_stale)
        return m_names;
    qsizetype size = 0;
    for (const QPointer<EditorPane> &pane : m_panes)
        size += pane ? pane->length() : 0;
    // With up to ScanAtOnceLimit bytes summed over the live panes, the scan runs at once and any
    // pending pause is cancelled. A larger script gets the previous names, and a pause is started
    // unless one is pending or a worker is running.
    if (size <= ScanAtOnceLimit) {
        m_pause.stop();
        m_names = ScanScriptNames(scriptText());
        m_stale = false;
    } else if (!m_pause.isActive() && !m_worker.isRunning()) {
        m_pause.start();
    }
    return m_names;
}

void ScriptNamesCache::scanLater()
{
    if (!m_stale || m_worker.isRunning())
        return;
    m_workerGeneration = m_generation;
    // The text is built on this thread and captured by value. The generation is recorded so the
    // finished handler can tell whether edits came in meanwhile.
    m_worker.setFuture(QtConcurrent::run([text = scriptText()] { return ScanScriptNames(text); }));
}
