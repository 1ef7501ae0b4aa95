// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QUrl>
#include <QThreadPool>
#include <QWidget>

#include <QUrl>

#include <optional>

#include "document/ScriptFragments.h"
#include "preview/ConsoleEntry.h"
#include "preview/PageLineMap.h"

class Workbench;
class PreviewPane;
class QLabel;
class QToolButton;
class QTimer;
class QTreeWidget;
class QWebEngineProfile;
class QWebEngineView;
class SandboxedPage;

// The "Konsola" panel under the web view of the "Podgląd" page: what the previewed page
// reported (uncaught errors, console messages) and the warnings of the compatibility check,
// newest last, each with the pane line it comes from. It shows itself when there is something
// to list and the user has not switched it off (BTN_IE_Konsola on the browser bar, remembered).
class PreviewConsole : public QWidget
{
    Q_OBJECT
public:
    // Puts the console under the pane's web view, its switch and the "Sprawdź zgodność" command
    // on the pane's bar, and sends jumps and the error count to the window. Once per pane (later
    // calls give the same console); nullptr while the pane has no web view.
    static PreviewConsole *install(PreviewPane &pane, Workbench &window);
    // The text of the page being previewed, as it was written.
    QString pageText() const;

    // A new preview of `script` at `page`: the list starts again, the check's warnings first;
    // the page's messages map back to the script's lines. Entries point into the editor panes
    // only when `fromPanes`. The check runs on a worker thread once the page has loaded (or has
    // been loading for two seconds); its warnings go before the page's messages.
    void startRun(const ScriptFragments &script, const QUrl &page, bool fromPanes);
    // True while the check of the last preview has not come back.
    bool checking() const { return m_checking; }
    // The check asked for by the user: its warnings, or a note that there are none; shown.
    void showCheck(const ScriptFragments &script);
    // One message of the page (QWebEnginePage::javaScriptConsoleMessage): the page's own, a
    // report of the script put into it, or the engine's, which is dropped.
    void addPageMessage(ConsoleEntry::Level level, const QString &message, int line, const QString &source,
                        bool fromPopup = false);
    // A window the previewed page opened reports here too, its entries marked as the pop-up's.
    // Called as the window is made, before anything is loaded into it.
    SandboxedPage *popupPage(QWebEngineView *popup);

    const QList<ConsoleEntry> &entries() const { return m_entries; }
    int errorCount() const { return m_errors; }
    bool switchedOn() const { return m_on; }
    void setSwitchedOn(bool on);

Q_SIGNALS:
    void jumpRequested(ScriptPart part, int line);
    // An entry with no pane line to go to says why in the status bar.
    void noticeRequested(const QString &text);
    void errorCountChanged(int errors);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PreviewConsole(QWidget *parent);
    void append(const ConsoleEntry &entry);
    void setEntries(const QList<ConsoleEntry> &entries);
    void runCheck();
    void checkDone(const QList<ConsoleEntry> &warnings);
    void pageLoadStarted();
    void updateVisibility();
    void activate(int row);
    const PageLineMap &map();

    QTreeWidget *m_list;
    QToolButton *m_switch = nullptr;
    QList<ConsoleEntry> m_entries;
    ScriptFragments m_script;
    std::optional<PageLineMap> m_map;
    QUrl m_pageUrl;
    bool m_fromPanes = false;
    bool m_on = true;
    bool m_forced = false; // shown on the user's request even with nothing to list
    int m_errors = 0;
    int m_checkCount = 0; // the first entries are the check's
    int m_run = 0;        // which preview a check coming back belongs to
    bool m_checking = false;
    bool m_checkPending = false;
    QTimer *m_checkLater;
    // Last, so that it is destroyed first: waits for a running check before the rest goes.
    QThreadPool m_checks;
};
