// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class PreviewConsole;
class PreviewPane;
class QLabel;
class ScriptSources;
class Workbench;

// "Podgląd na żywo" (MMNU_V_Zywo, remembered): the panes' script as a page beside the panes on
// the editor page, with its console under it, loaded again after each pause in typing at the
// page's scroll position. It is the "Podgląd" page's pane and console, under the same rules.
// Typing never waits for it: a key only restarts the pause, and the page loads in the engine's
// own process.
class LivePreview : public QObject
{
    Q_OBJECT
public:
    // How long typing must pause before the page follows.
    static constexpr int PauseMs = 500;

    LivePreview(Workbench &window, ScriptSources &sources, QObject *parent);

    // The switch as it was left (at the window's first paint: the page starts the engine).
    void restoreSwitch();
    void setOn(bool on);
    bool isOn() const;
    PreviewPane *pane() const;
    PreviewConsole *console() const;

private:
    void showPane();
    void changed();
    void refresh();
    void loaded();
    bool eventFilter(QObject *watched, QEvent *event) override;

    Workbench &m_window;
    ScriptSources &m_sources;
    QTimer m_pause;
    QPointer<QWidget> m_box;
    QPointer<PreviewPane> m_pane;
    QPointer<PreviewConsole> m_console;
    QLabel *m_note = nullptr;
    QUrl m_url;          // the page last asked for
    QPointF m_scroll;    // where the reader was, given back to each new page
    bool m_loading = false;
    bool m_stale = false; // changed (or stopped) while hidden: loaded again when shown
};
