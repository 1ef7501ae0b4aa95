#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "document/ScriptFragments.h"

class PaneRules;

// New, Open, Save As, replacing the document by a library script, and the close query.
// The document is the two panes; it remembers the file they were last read from or written to.
class DocumentCommands : public QObject
{
    Q_OBJECT
public:
    static const QString NewScriptTemplate;
    static const QString StartupTemplate;
    static const QString OpenFilter;
    static const QString SaveFilter;

    DocumentCommands(PaneRules &panes, QObject *parent = nullptr);

    // ShowEditorPage and the user library rebuild belong to the window.
    void setShowEditorPage(std::function<void()> f) { m_showEditorPage = std::move(f); }
    void setRebuildUserLibrary(std::function<void()> f) { m_rebuildUserLibrary = std::move(f); }

    bool holdsChanges() const;
    void newScript();   // BTN_NowyClick
    void openScript();  // MMNU_F_OpenClick
    // Reads a script file into the panes as Open does once a file is chosen; a file that cannot be
    // read shows the error box and leaves the panes as they were.
    bool openFile(const QString &path);
    void saveAs();      // BTN_Save_AsClick
    // Wczytaj_Skrypt: `generate` fills the fragment pair (and has shown its own message on failure).
    bool replaceByLibraryScript(const std::function<std::optional<ScriptFragments>()> &generate);
    bool closeQuery();  // FormCloseQuery: true lets the window close

    // The script fragment pair of the last successful read or generation.
    const ScriptFragments &fragments() const { return m_fragments; }
    // The file the panes' script was read from (Open, the command line) or last saved to (Save
    // As); empty when it never had one (new, from a library, emptied).
    QString currentFile() const { return m_currentFile; }

Q_SIGNALS:
    void currentFileChanged(const QString &path);

private:
    bool askDiscard() const;
    // Offers writing over the file where its folder allows no new file; false when not written
    // (error empty when the user chose not to).
    bool saveInPlace(const QString &path, const ScriptFragments &script, QString *error);
    void emptyPanes();
    void putIntoPanes(const ScriptFragments &fragments);
    void setCurrentFile(const QString &path);

    PaneRules &m_panes;
    ScriptFragments m_fragments;
    QString m_openFolder;
    QString m_currentFile;
    std::function<void()> m_showEditorPage;
    std::function<void()> m_rebuildUserLibrary;
};
