// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "navigation/ScriptNames.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class EditorPane;

// The names the script in the watched panes defines, kept for the completion list. A small
// script is scanned again when asked after a change; a large one is scanned on a worker once
// typing pauses, and the last scan answers meanwhile, so a key never waits for megabytes.
class ScriptNamesCache : public QObject
{
    Q_OBJECT
public:
    explicit ScriptNamesCache(QObject *parent = nullptr);

    void watch(EditorPane *pane);
    const QList<ScriptName> &names();

    static constexpr qsizetype ScanAtOnceLimit = 256 * 1024; // bytes in all panes

private:
    void changed();
    QByteArray scriptText() const;
    void scanLater();

    QList<QPointer<EditorPane>> m_panes;
    QList<ScriptName> m_names;
    bool m_stale = true;
    bool m_asked = false;
    quint64 m_generation = 0;
    QTimer m_pause;
    QFutureWatcher<QList<ScriptName>> m_worker;
    quint64 m_workerGeneration = 0;
};
