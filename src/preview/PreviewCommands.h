// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

#include "document/ScriptFragments.h"
#include "preview/ScriptSources.h"

class BrowserRemoteTransport;
class Workbench;
class PreviewConsole;
class PreviewPane;
class QAction;
class TWwwDde;

// The preview commands: the script of the panes or of a library shown on the "Podgląd" page,
// in the default browser or in a browser driven over its remote control.
class PreviewCommands : public QObject
{
    Q_OBJECT
public:
    using Generator = ScriptSources::Generator;

    // The refusal warnings: the panes' and built-in previews say "pomocy", the user library's "użyciu".
    static QString refusalText();
    static QString userRefusalText();

    PreviewCommands(Workbench &window, ScriptSources &sources);
    ~PreviewCommands() override;

    // Creates the browser pane on TAB_Preview and shows that page when it could be made.
    void createPane();
    // Creates the pane and starts its engine and renderer ahead of a preview; cheap when done.
    void warmUp();
    PreviewPane *pane() const;
    PreviewConsole *console() const;
    // The "Podgląd" page exists (its tab is shown); its pane is made now if it was not yet.
    bool previewAvailable();

    TWwwDde &dde() const { return *m_dde; }
    void setBrowserTransport(std::unique_ptr<BrowserRemoteTransport> transport);

    void POP_PodgladClick();
    void Przycisk_OKClick(); // also POP_Prev_Ed_System
    void POP_PRev_SystemClick();
    void PMNU_Prev_MSIEClick(QAction *sender);
    void POP_Prev_Ed_MsieClick(QAction *sender);
    // "Sprawdź zgodność": the panes' script checked, the findings listed in the console.
    void MMNU_V_ZgodnoscClick();

    // A library script on the "Podgląd" page (the editor's script in the default browser when
    // the page does not exist). The generator runs after the page has come to the front.
    void previewLibraryScript(const Generator &generate, const QString &refusal);

private:
    void showPreviewPage();
    void showInPane(const ScriptFragments &script, const QString &refusal, bool fromPanes);
    // `folder`: where the script's file stands, for the page's relative addresses (empty: none).
    void openInDefaultBrowser(const ScriptFragments &script, const QString &folder);
    void openInRemoteBrowser(const QString &program, const ScriptFragments &script, const QString &folder);
    // The library script in focus, else the panes (then *folder is their file's folder).
    std::optional<ScriptFragments> librarySourceOrPanes(QString *folder) const;
    QString writePage(const ScriptFragments &script, const QString &folder = {}) const;
    QString panesFolder() const { return m_sources.panesFolder(); }

    Workbench &m_window;
    ScriptSources &m_sources;
    QPointer<PreviewPane> m_pane;
    QPointer<PreviewConsole> m_console;
    std::unique_ptr<BrowserRemoteTransport> m_transport;
    std::unique_ptr<TWwwDde> m_dde;
    bool m_paneTried = false;
    bool m_warm = false;
    bool m_switching = false;
};
