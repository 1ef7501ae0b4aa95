// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "workbench/Workbench.h"

class CommandTable;
class DocumentCommands;
class EditorSettingsFile;
class EditorPane;
class FileCommands;
class LibraryPages;
class PaneRules;
class JScriptParser;
class ParameterNotebook;
class RecoveryKeeper;
class QLabel;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolBar;
class StatusPanels;
class ViewCommands;

// The main window composes the panels and wires them; each feature lives in its own class.
class MainWindow : public QMainWindow, public Workbench
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QWidget *dialogParent() override { return this; }
    CommandTable &commands() override { return *m_commands; }
    PaneRules &panes() override { return *m_panes; }
    DocumentCommands &document() override { return *m_document; }
    void showEditorPage() override;
    QWidget *previewPage() override;
    void setPreviewPageAvailable() override;
    bool previewPageAvailable() const override;
    void showPreviewPage() override;
    void placeBesidePanes(QWidget *widget) override;
    void showHint(const QString &hint) override;
    void setRestingHint(const QString &hint) override;
    void setTreeDrop(const QString &treeName, TreeDrop drop) override;
    void attachEditor(EditorPane *editor) override;
    void afterFirstPaint(std::function<void()> task) override;
    void refreshPanes(bool workedIn = true) override;

    JScriptParser &scheme() const { return *m_scheme; }
    EditorSettingsFile &editorSettingsFile() const { return *m_editorSettingsFile; }
    // Writes the editor settings file when this copy changed them (F8 confirmed, and at exit).
    // Returns the error, empty when written or nothing needed writing.
    QString saveEditorSettings();
    StatusPanels *statusPanels() const { return m_status; }
    LibraryPages *libraryPages() const { return m_library; }
    QTabWidget *mainBook() const { return m_mainBook; }
    ParameterNotebook *noteBook() const { return m_noteBook; }
    QWidget *headPanel() const { return m_headPanel; }
    QWidget *buttonPanel() const { return m_panel3; }
    QSplitter *resourceSplitter() const { return m_splitter3; }
    QSplitter *headSplitter() const { return m_splitter2; }
    ViewCommands &viewCommands() const { return *m_view; }
    QMainWindow *toolDockHost() const { return m_inner; }

    // A warning shown once the window is on screen (start-up problems the user should know of).
    void warnAtFirstShow(const QString &text) { m_firstShowWarnings << text; }

    // The splash closes once the window has painted, before anything else waiting for that.
    void closeSplashAfterFirstPaint(QWidget *splash) { m_splash = splash; }

    // The desktop ends the program (SIGTERM, SIGHUP, the session's end): the unsaved panes are
    // kept in the recovery copy and the window closes without asking anything.
    void endFromOutside();
    // Writes the recovery copy of unsaved panes at once (the session manager saving its programs).
    void keepUnsavedNow();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void buildPanel3();
    void bindCommands();
    void firstShow();
    void firstPainted();
    EditorPane *createPane(QWidget *panel, const QString &name, const QString &hint);
    void mainBookChanged(int index);
    void setEditingMenusEnabled(bool enabled);
    bool acceptsTreeDrop(QObject *source) const;
    void installLibraries();

    PaneRules *m_panes;
    JScriptParser *m_scheme;
    DocumentCommands *m_document;
    std::unique_ptr<EditorSettingsFile> m_editorSettingsFile;
    CommandTable *m_commands = nullptr;
    StatusPanels *m_status = nullptr;
    LibraryPages *m_library = nullptr;
    QSplitter *m_splitter3 = nullptr;
    QSplitter *m_splitter2 = nullptr;
    QSplitter *m_besidePanes = nullptr;
    ViewCommands *m_view = nullptr;
    QMainWindow *m_inner = nullptr;
    QTabWidget *m_mainBook = nullptr;
    ParameterNotebook *m_noteBook = nullptr;
    QWidget *m_headPanel = nullptr;
    QWidget *m_bodyPanel = nullptr;
    QWidget *m_panel3 = nullptr;
    QToolBar *m_menuHolder = nullptr;
    QTimer *m_refreshTimer = nullptr;
    FileCommands *m_files = nullptr;
    bool m_shown = false;
    bool m_painted = false;
    QList<std::function<void()>> m_afterPaint;
    QPointer<QWidget> m_splash;
    bool m_siblingInstalled = false;
    RecoveryKeeper *m_recovery = nullptr;
    bool m_endingFromOutside = false;
    bool m_closed = false;
    bool m_clipboardHasText = false;
    QHash<QString, TreeDrop> m_treeDrops;
    QString m_restingHint;
    QStringList m_firstShowWarnings;
};
