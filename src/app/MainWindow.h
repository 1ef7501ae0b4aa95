#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

class CommandTable;
class DocumentCommands;
class EditorPane;
class FileCommands;
class LibraryPages;
class PaneRules;
class JScriptParser;
class ParameterNotebook;
class QLabel;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolBar;
class StatusPanels;
class ViewCommands;

// The main window composes the panels and wires them; each feature lives in its own class.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Operations other parts of the program call.
    void ShowEditorPage();
    void UpdateHintPanel(const QString &hint);
    // Inserts into the pane last worked in; warns when the editor page is not in front.
    void InsertWrapped(const QString &open, const QString &close);
    void InsertPlaceholderText(const QString &text);

    PaneRules &panes() const { return *m_panes; }
    CommandTable &commands() const { return *m_commands; }
    DocumentCommands &document() const { return *m_document; }
    JScriptParser &scheme() const { return *m_scheme; }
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
    QString startFolder() const { return m_startFolder; }

    // What a drop of a tree item onto a pane does, by the tree's objectName.
    using TreeDrop = std::function<void()>;
    void setTreeDrop(const QString &treeName, TreeDrop drop);

    // Gives another editor (the form generator's) the panes' word rules and highlighting.
    void attachEditor(EditorPane *editor);

    // A warning shown once the window is on screen (start-up problems the user should know of).
    void warnAtFirstShow(const QString &text) { m_firstShowWarnings << text; }

    // Runs once the window has painted for the first time (at once when it already has):
    // work the first paint does not show waits until then.
    void afterFirstPaint(std::function<void()> task);
    // The splash closes once the window has painted, before anything else waiting for that.
    void closeSplashAfterFirstPaint(QWidget *splash) { m_splash = splash; }

    // Pane refresh (HEAD_EDChange): menus, buttons and status panels follow the pane worked in.
    void refreshPanes(bool workedIn = true);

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

    PaneRules *m_panes;
    JScriptParser *m_scheme;
    DocumentCommands *m_document;
    CommandTable *m_commands = nullptr;
    StatusPanels *m_status = nullptr;
    LibraryPages *m_library = nullptr;
    QSplitter *m_splitter3 = nullptr;
    QSplitter *m_splitter2 = nullptr;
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
    QString m_startFolder;
    bool m_shown = false;
    bool m_painted = false;
    QList<std::function<void()>> m_afterPaint;
    QPointer<QWidget> m_splash;
    bool m_siblingInstalled = false;
    bool m_clipboardHasText = false;
    QHash<QString, TreeDrop> m_treeDrops;
    QStringList m_firstShowWarnings;
};
