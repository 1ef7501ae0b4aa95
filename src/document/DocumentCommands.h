// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "document/ScriptFragments.h"
#include "platform/TextCodec.h"

class PaneRules;

// New, Open, Save, Save As, replacing the document by a library script, and the close query.
// The document is the two panes and the file they came from or went to, if any.
class DocumentCommands : public QObject
{
    Q_OBJECT
public:
    static const QString NewScriptTemplate;
    static const QString StartupTemplate;
    static const QString OpenFilter;
    static const QString SaveFilter;
    // The encodings Save As offers, the automatic rule first.
    static const QStringList EncodingChoices;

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
    // Open with the file already chosen (the recent list, a file dropped on a pane): the discard
    // question first; a file that is gone is reported before anything is asked.
    bool openChosenFile(const QString &path);
    void saveAs();      // BTN_Save_AsClick
    // Zapisz: back to the current file, in its encoding while the text fits it, else by the
    // automatic rule; Save As when there is no file.
    void save();
    // Wczytaj_Skrypt: `generate` fills the fragment pair (and has shown its own message on failure).
    bool replaceByLibraryScript(const std::function<std::optional<ScriptFragments>()> &generate);
    bool closeQuery();  // FormCloseQuery: true lets the window close

    // The file the script was opened from or last saved to; empty when it never had one (New, a
    // library script, Open cancelled after emptying the panes).
    QString currentFile() const { return m_file; }
    // How that file is encoded: as read, or as last written.
    TextCodec::Encoding currentEncoding() const { return m_encoding; }

    // The script fragment pair of the last successful read or generation.

Q_SIGNALS:
    void currentFileChanged(const QString &path);
    void currentEncodingChanged(TextCodec::Encoding encoding);
    // A file was opened or written: the recent list takes it.
    void fileUsed(const QString &path);

private:
    void setCurrentFile(const QString &path, TextCodec::Encoding encoding);
    bool writeFile(const QString &path, const QByteArray &bytes, TextCodec::Encoding encoding);
    // Offers writing over the file where its folder allows no new file; false when not written
    // (error empty when the user chose not to).
    bool saveInPlace(const QString &path, const QByteArray &bytes, QString *error);
    // Says why the text cannot be written in the encoding chosen.
    void refuseEncoding(TextCodec::Encoding encoding, const ScriptFragments &current) const;
    bool askDiscard() const;
    void emptyPanes();
    void putIntoPanes(const ScriptFragments &fragments);

    PaneRules &m_panes;
    QString m_openFolder;
    QString m_file;
    TextCodec::Encoding m_encoding = TextCodec::Encoding::Windows1250;
    bool m_fileCut = false; // read only up to a NUL: writing back would drop the rest
    std::function<void()> m_showEditorPage;
    std::function<void()> m_rebuildUserLibrary;
};
