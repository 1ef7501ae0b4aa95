// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "workbench/CommandNames.h"
#include "app/AboutDialog.h"
#include "app/BrowserHost.h"
#include "app/FileCommands.h"
#include "workbench/CommandCatalogue.h"
#include "workbench/CommandTable.h"
#include "app/LargeButton.h"
#include "workbench/LazyIcon.h"
#include "workbench/LibraryPages.h"
#include "app/SplitKeeper.h"
#include "app/StatusPanels.h"
#include "app/ViewCommands.h"
#include "app/WindowSettings.h"
#include "app/HelpCommands.h"
#include "document/DocumentCommands.h"
#include "document/EditingCommands.h"
#include "document/PrintCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/RecoveryKeeper.h"
#include "document/WordChars.h"
#include "navigation/NavigationWiring.h"
#include "library/builtin/BuiltinLibraryWiring.h"
#include "library/builtin/ParameterNotebook.h"
#include "library/user/UserLibraryPanel.h"
#include "library/user/UserLibraryWiring.h"
#include "highlight/EditorSettings.h"
#include "highlight/EditorSettingsFile.h"
#include "highlight/HighlightingStore.h"
#include "highlight/JScriptParser.h"
#include "platform/AppFolders.h"
#include "platform/AppInfo.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewWiring.h"
#include "wizards/WizardWiring.h"
#include "platform/DialogButtons.h"
#include "platform/DialogService.h"
#include "platform/SettingsStore.h"

namespace {
const QStringList EditingMenus = {CommandName::MMNU_Edit, CommandName::MMNU_Find,
                                  CommandName::MMNU_Tools, CommandName::MMNU_HTML};
const QStringList DropSources = {ComponentName::TRE_Skrypty, ComponentName::TRE_Wlasne,
                                 ComponentName::TRE_JS};

QWidget *titledPanel(const QString &name, const QString &title, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *label = new QLabel(title, panel);
    label->setObjectName(name + QStringLiteral("_Title"));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(2);
    // A narrow window wraps the title instead of being held wide by it.
    label->setWordWrap(true);
    label->setMinimumWidth(1);
    layout->addWidget(label);
    return panel;
}
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_panes(new PaneRules(this))
    , m_scheme(new JScriptParser(this))
    , m_document(new DocumentCommands(*m_panes, this))
    , m_editorSettingsFile(std::make_unique<EditorSettingsFile>(AppFolders::editorSettingsFile()))
{
    m_scheme->setObjectName(QStringLiteral("JScriptParser"));
    static StoreBackedHighlighting<SettingsStore> highlightingStore;
    m_scheme->setHighlightingStore(&highlightingStore);
    if (!m_scheme->defaultsError().isEmpty())
        warnAtFirstShow(QStringLiteral("Nie można wczytać wbudowanego schematu kolorowania (%1).\r\n"
                                       "Edytor użyje ustawień zapisanych w programie.")
                            .arg(m_scheme->defaultsError()));
    setObjectName(QStringLiteral("KT_Quillet_MF"));
    // Toolbars snap into place when dragged. Animated, every relayout of the window (a page
    // change, a panel shown) ended in one more drawing of the whole window, which with the web
    // view inside is composed through OpenGL: tens of milliseconds each without a GPU.
    setAnimated(false);
    setWindowTitle(AppInfo::title);
    setWindowIcon(LazyIcon::Named(QStringLiteral("notarion")));
    DialogService::setParentWindow(this);
    if (PreviewPane::engineInstalled())
        BrowserHost::PrepareWindow(this);

    m_commands = new CommandTable(this, CommandCatalogue::builtin());
    buildLayout();
    buildPanel3();
    InstallNavigation(*this, *m_library);
    bindCommands();
    InstallUserLibrary(*this, *m_library, *m_noteBook);
    InstallWizards(*this);
    InstallBuiltinLibrary(*this, *m_library, *m_noteBook);
    EditingCommands *editing = InstallEditingCommands(*this);
    // Word wrap and the print background live in the shared editor settings.
    editing->setWordWrap({[this] { return m_panes->hasPanes() && m_panes->head()->wrapMode() != QsciScintilla::WrapNone; },
                          [this](bool on) { m_scheme->setWordWrap(on); }});
    editing->print().setBackground([this](QRgb color) { m_scheme->setDefaultBackground(color); });
    editing->print().setOptions([this] {
        using namespace EditorOption;
        const EditorSettings &s = m_scheme->settings();
        return PrintOptions{s.option(PrintColor), s.option(PrintWrap), s.option(PrintLineNumbers),
                            s.option(PrintTitle), s.option(PrintDate), s.option(PrintPageNumbers), windowTitle()};
    });
    InstallHelp(*this);
    InstallPreview(*this);
    installLibraries();

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(0);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] { refreshPanes(); });
    // Asking the clipboard can mean a round trip to another program: ask once per change,
    // not on every keystroke's refresh.
    const auto readClipboard = [this] {
        const QMimeData *clip = QApplication::clipboard()->mimeData();
        m_clipboardHasText = clip && clip->hasText();
    };
    readClipboard();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this, readClipboard] {
        readClipboard();
        if (m_panes->hasPanes())
            m_refreshTimer->start();
    });

    m_document->setShowEditorPage([this] { showEditorPage(); });
    resize(730, 443 + 120);
    move(36, 55);
    {
        SettingsStore store;
        store.removeLeftStaging();
        WindowSettings::LoadSettings(*this, store);
        m_siblingInstalled = !store.appPath(QStringLiteral("MODRZYK.EXE")).isEmpty();
    }
    // The toolbar ticks follow the visibility restored above (ViewCommands keeps them in step).
    m_panes->setLastFocus(PaneRules::Head);
}

MainWindow::~MainWindow()
{
    DialogService::setParentWindow(nullptr);
}

void MainWindow::buildLayout()
{
    // The menu bar lives in a toolbar so that it docks and floats like the others.
    m_menuHolder = new QToolBar(QStringLiteral("Pasek menu"), this);
    m_menuHolder->setObjectName(ComponentName::MainMenu981);
    m_menuHolder->addWidget(m_commands->menuBar());
    m_menuHolder->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, m_menuHolder);
    addToolBarBreak(Qt::TopToolBarArea);
    QToolBar *mainBar = m_commands->toolbar(CommandName::MainToolbar);
    mainBar->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, mainBar);

    auto *centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("ClientArea"));
    auto *centreLayout = new QHBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    centreLayout->setSpacing(0);

    m_splitter3 = new QSplitter(Qt::Horizontal, centre);
    m_splitter3->setObjectName(QStringLiteral("Splitter3"));
    m_splitter3->setHandleWidth(3);
    m_splitter3->setChildrenCollapsible(false);
    m_library = new LibraryPages(m_splitter3);

    // The script and HTML toolbars dock at the inner edges of the editor, between the library
    // pages and the button panel, so they get a host window of their own.
    m_inner = new QMainWindow(m_splitter3);
    m_inner->setObjectName(QStringLiteral("ToolDockHost"));
    m_inner->setWindowFlags(Qt::Widget);
    m_inner->setAnimated(false);
    QToolBar *scriptBar = m_commands->toolbar(CommandName::ScriptToolbar);
    QToolBar *htmlBar = m_commands->toolbar(CommandName::HTMLToolbar);
    for (QToolBar *bar : {scriptBar, htmlBar}) {
        bar->setIconSize(QSize(20, 20));
        bar->setOrientation(Qt::Vertical);
    }
    m_inner->addToolBar(Qt::LeftToolBarArea, scriptBar);
    m_inner->addToolBar(Qt::RightToolBarArea, htmlBar);

    auto *editor = new QWidget(m_inner);
    editor->setObjectName(QStringLiteral("PNL_Edytor"));
    auto *editorLayout = new QVBoxLayout(editor);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->setSpacing(0);

    m_mainBook = new QTabWidget(editor);
    m_mainBook->setObjectName(QStringLiteral("MainBook"));
    m_mainBook->setToolTip(QStringLiteral("Wybierz zakładkę"));
    m_mainBook->setStatusTip(QStringLiteral("Wybierz zakładkę"));
    m_mainBook->tabBar()->setAttribute(Qt::WA_Hover);

    auto *editorPage = new QWidget(m_mainBook);
    editorPage->setObjectName(QStringLiteral("TAB_Glowny"));
    auto *splitter2 = m_splitter2 = new QSplitter(Qt::Vertical, editorPage);
    splitter2->setObjectName(QStringLiteral("Splitter2"));
    splitter2->setHandleWidth(3);
    splitter2->setChildrenCollapsible(false);
    m_headPanel = titledPanel(QStringLiteral("PNL_HEAD"),
                              QStringLiteral("Fragment wstawiany w część <HEAD> strony WWW"), splitter2);
    m_bodyPanel = titledPanel(QStringLiteral("PNL_BODY"),
                              QStringLiteral("Fragment wstawiany w miejscu kursora w części <BODY> strony WWW"),
                              splitter2);
    m_headPanel->setMinimumHeight(50);
    m_bodyPanel->setMinimumHeight(50);
    splitter2->addWidget(m_headPanel);
    splitter2->addWidget(m_bodyPanel);
    splitter2->setStretchFactor(1, 1);
    // The live preview stands beside the panes when it is switched on.
    m_besidePanes = new QSplitter(Qt::Horizontal, editorPage);
    m_besidePanes->setObjectName(QStringLiteral("SPL_Zywo"));
    m_besidePanes->setHandleWidth(3);
    m_besidePanes->setChildrenCollapsible(false);
    m_besidePanes->addWidget(splitter2);
    auto *editorPageLayout = new QVBoxLayout(editorPage);
    editorPageLayout->setContentsMargins(0, 0, 0, 0);
    editorPageLayout->addWidget(m_besidePanes);

    auto *previewPage = new QWidget(m_mainBook);
    previewPage->setObjectName(ComponentName::TAB_Preview);
    m_mainBook->addTab(editorPage, LazyIcon::Named(QStringLiteral("funkcja2")), QStringLiteral("Edytor"));
    m_mainBook->addTab(previewPage, LazyIcon::Named(QStringLiteral("podglad")), QStringLiteral("Podgląd"));
    m_mainBook->setTabVisible(1, false); // until the browser component exists
    connect(m_mainBook, &QTabWidget::currentChanged, this, &MainWindow::mainBookChanged);

    m_noteBook = new ParameterNotebook(editor);

    editorLayout->addWidget(m_mainBook, 1);
    editorLayout->addWidget(m_noteBook);
    m_inner->setCentralWidget(editor);

    m_splitter3->addWidget(m_library);
    m_splitter3->addWidget(m_inner);
    m_splitter3->setStretchFactor(1, 1);
    m_splitter3->setSizes({250, 480});

    m_panel3 = new QWidget(centre);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_panel3->setFixedWidth(80);

    centreLayout->addWidget(m_splitter3, 1);
    centreLayout->addWidget(m_panel3);
    setCentralWidget(centre);

    m_status = new StatusPanels(this);
    setStatusBar(m_status);
}

void MainWindow::buildPanel3()
{
    auto *layout = new QVBoxLayout(m_panel3);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    const struct {
        QLatin1StringView name;
        QLatin1StringView popup;
    } buttons[] = {{CommandName::Przycisk_OK, CommandName::POP_PRev_Ed},
                   {CommandName::BTN_DoSchowka, CommandName::POP_Clip},
                   {CommandName::Przycisk_Anuluj, {}},
                   {CommandName::Przycisk_Pomoc, {}},
                   {CommandName::BTN_DoMod, CommandName::PPMNU_Modrzyk}};
    for (const auto &b : buttons) {
        auto *button = new LargeButton(m_panel3);
        button->setDefaultAction(m_commands->action(b.name));
        button->setObjectName(b.name);
        button->setToolTipShown(b.name != CommandName::BTN_DoMod);
        if (!b.popup.isEmpty()) {
            button->setMenu(m_commands->menu(b.popup));
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    // Shown at first show only when the sibling editor is installed.
    m_panel3->findChild<QToolButton *>(CommandName::BTN_DoMod)->hide();
}

void MainWindow::bindCommands()
{
    CommandTable &c = *m_commands;
    c.bind(CommandName::MMNU_F_New, [this](QAction *) { m_document->newScript(); });
    c.bind(CommandName::MMNU_F_Open, [this](QAction *) { m_document->openScript(); });
    c.bind(CommandName::MMNU_F_SaveAs, [this](QAction *) { m_document->saveAs(); });
    m_files = new FileCommands(*this, c, *m_document, *m_status);
    m_files->setCaptionNamesFile([this] { return m_scheme->settings().option(EditorOption::TitleAsFileName); });
    c.bind(CommandName::MMNU_F_Exit, [this](QAction *) { close(); });
    c.bind(CommandName::MMNU_P_About, [this](QAction *) {
        AboutDialog about(this);
        about.exec();
    });
    c.bind(CommandName::Showeditortab1, [this](QAction *) { showEditorPage(); });
    m_view = new ViewCommands(*this, c, this);
    c.bind(CommandName::MMNU_E_Settings, [this](QAction *) {
        if (!m_scheme->execOptionsDialog(this))
            return;
        m_files->updateCaption();
        // Kept at once: another copy exiting later, or this one being killed, loses nothing.
        const QString error = saveEditorSettings();
        if (!error.isEmpty())
            ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"), error);
    });

    for (const QString &menu : EditingMenus)
        if (QMenu *m = c.menu(menu))
            m->menuAction()->setStatusTip(QStringLiteral("Menu ") + QString(m->title()).remove(QLatin1Char('&')));
    if (QMenu *tools = c.menu(CommandName::MMNU_Tools))
        tools->menuAction()->setStatusTip(QStringLiteral("Menu Wstaw"));
}

// What ties the libraries to the preview and to the window's layout.
void MainWindow::installLibraries()
{
    const auto builtIn = [this] { return GenerateSelectedBuiltin(*m_library, *m_noteBook); };
    SetBuiltInScriptSource(*this, builtIn);
    // The library preview: a double click on a script or the "Podgląd" button.
    const auto preview = [this, builtIn] { PreviewFragments(*this, builtIn); };
    connect(m_library->builtInTree(), &QTreeWidget::itemDoubleClicked, this, preview);
    connect(m_library->button(ComponentName::BTN_Preview_Built), &QToolButton::clicked, this, preview);
    // A script clicked brings up its notebook under the panes, which share what is left. The
    // layout is settled first, so the panes' sizes already leave out the notebook, whether it
    // was shown before or comes up now.
    connect(m_library->builtInTree(), &QTreeWidget::itemClicked, this, [this] {
        if (QLayout *editor = m_noteBook->parentWidget()->layout())
            editor->activate();
        const int available = m_splitter2->sizes().value(0) + m_splitter2->sizes().value(1);
        const int head = qMax(1, available / 2);
        m_splitter2->setSizes({head, qMax(1, available - head)});
    });
    // The parameter notebook makes room when the library pages change.
    connect(m_library, &QTabWidget::currentChanged, m_noteBook, &QWidget::hide);
}

QString MainWindow::saveEditorSettings()
{
    if (!m_editorSettingsFile->changedSince(m_scheme->settings()))
        return {};
    QString error;
    EditorSettings merged;
    if (!m_editorSettingsFile->write(m_scheme->settings(), &merged, &error))
        return error.isEmpty() ? QStringLiteral("Nie można zapisać pliku \"%1\".")
                                     .arg(QDir::toNativeSeparators(m_editorSettingsFile->path()))
                               : error;
    // What another copy changed meanwhile shows here too.
    if (!(merged == m_scheme->settings()))
        m_scheme->setSettings(merged);
    return {};
}

void MainWindow::attachEditor(EditorPane *editor)
{
    editor->setWordCharTests(WordChars::isInWord, WordChars::startsWord);
    m_scheme->attach(editor);
}

void MainWindow::setTreeDrop(const QString &treeName, TreeDrop drop)
{
    m_treeDrops.insert(treeName, std::move(drop));
}

bool MainWindow::acceptsTreeDrop(QObject *source) const
{
    auto *tree = qobject_cast<QTreeWidget *>(source);
    return tree && DropSources.contains(tree->objectName()) && tree->currentItem()
           && tree->currentItem()->isSelected();
}

EditorPane *MainWindow::createPane(QWidget *panel, const QString &name, const QString &hint)
{
    auto *pane = new EditorPane(panel);
    pane->setObjectName(name);
    pane->setToolTip(QString());
    pane->setStatusTip(hint);
    pane->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pane, &QWidget::customContextMenuRequested, this, [this, pane](const QPoint &pos) {
        if (QMenu *menu = m_commands->menu(CommandName::POPMENU))
            menu->popup(pane->mapToGlobal(pos));
    });
    attachEditor(pane);
    QList<QKeySequence> windowKeys;
    for (const QAction *a : actions())
        if (!a->shortcut().isEmpty() && a->shortcutContext() != Qt::WidgetShortcut)
            windowKeys << a->shortcut();
    pane->setWindowKeys(windowKeys);
    pane->setContractText(DocumentCommands::StartupTemplate);
    static_cast<QVBoxLayout *>(panel->layout())->addWidget(pane, 1);
    pane->show(); // now, not later: the first show gives it the focus

    const auto refresh = [this] { refreshPanes(); };
    connect(pane, &QsciScintilla::textChanged, this, refresh);
    // Not cursorPositionChanged: for that signal QScintilla counts the caret's column itself.
    connect(pane, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & QsciScintillaBase::SC_UPDATE_SELECTION)
            refreshPanes();
    });
    connect(pane, &QsciScintilla::selectionChanged, this, refresh);
    // Key and mouse events are seen before the pane acts on them: refresh once it has.
    connect(pane, &EditorPane::keyDown, m_refreshTimer, qOverload<>(&QTimer::start));
    connect(pane, &EditorPane::mouseDown, m_refreshTimer, qOverload<>(&QTimer::start));
    connect(pane, &EditorPane::entered, this, [this] {
        m_noteBook->hide(); // SMEnter
        refreshPanes(false); // show where the caret is; entering alone is not working in it
    });
    connect(pane, &EditorPane::dragOverPane, this, [this, pane] { m_panes->setLastFocus(pane); });
    pane->setTreeDropHandlers([this](QObject *source) { return acceptsTreeDrop(source); },
                              [this](QObject *source) {
                                  if (!acceptsTreeDrop(source))
                                      return;
                                  const auto drop = m_treeDrops.value(source->objectName());
                                  if (drop)
                                      drop();
                              });
    // The editor option "drop files" (on unless the settings file turned it off) lets them open.
    pane->setFileDropHandlers([this] { return m_scheme->settings().option(EditorOption::ProcessDropFiles); },
                              [this](const QString &path) { m_document->openChosenFile(path); });
    return pane;
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        firstShow();
    }
}

void MainWindow::firstShow()
{
    if (QWindow *handle = windowHandle())
        handle->installEventFilter(this); // to learn when the first paint is done
    if (QLayout *l = layout())
        l->activate();
    // Stored panel sizes, in place before the first paint.
    for (SplitKeeper *keeper : findChildren<SplitKeeper *>())
        keeper->apply();
    EditorPane *head = createPane(m_headPanel, QStringLiteral("HEAD_ED"), QStringLiteral("Edytor części HEAD"));
    EditorPane *body = createPane(m_bodyPanel, QStringLiteral("BODY_ED"), QStringLiteral("Edytor części BODY"));
    m_panes->setPanes(head, body);
    m_recovery = new RecoveryKeeper(*m_panes, AppFolders::dataFolder() + QStringLiteral("recovery/"), this);
    connect(m_recovery, &RecoveryKeeper::writeFailed, this, &MainWindow::showHint);
    body->setFocus();
    body->setCaret(1, 3);
    m_panes->setLastFocus(PaneRules::Head);
    m_panel3->findChild<QToolButton *>(CommandName::BTN_DoMod)->setVisible(m_siblingInstalled);
    refreshPanes();
    afterFirstPaint([this] {
        // The user library can report a damaged tree file: after the splash has gone.
        if (auto *userLibrary = findChild<UserLibraryPanel *>())
            userLibrary->Okresl_Skrypty();
        // Buttons made at first show (the browser bar) follow the cursor setting too.
        DialogButtons::applyCursor(this);
        for (const QString &text : std::exchange(m_firstShowWarnings, {}))
            ShowNotice(DialogService::Icon::Warning, QStringLiteral("Uwaga!"), text);
        m_recovery->offerLeftCopy();
    });
}

void MainWindow::afterFirstPaint(std::function<void()> task)
{
    if (m_painted)
        task();
    else
        m_afterPaint.append(std::move(task));
}

void MainWindow::firstPainted()
{
    if (m_painted)
        return;
    m_painted = true;
    if (m_splash)
        m_splash->close();
    // A task may show a modal message: take them all first.
    for (const auto &task : std::exchange(m_afterPaint, {}))
        task();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        // The window paints while it handles this event: let it, then do what waits for that,
        // before anything else (a test or a click) can reach the window.
        watched->removeEventFilter(this);
        watched->event(event);
        firstPainted();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::refreshPanes(bool workedIn)
{
    if (!m_panes->hasPanes())
        return;
    EditorPane *head = m_panes->head();
    EditorPane *body = m_panes->body();
    // The pane worked in: the one with the keyboard focus, else the one last worked in.
    // Panes also report caret moves they make on their own (first paint, programmatic
    // edits); those do not make them the pane worked in.
    EditorPane *pane = head->hasFocus() ? head : body->hasFocus() ? body : nullptr;
    if (pane && workedIn)
        m_panes->setLastFocus(pane);
    else if (!pane)
        pane = m_panes->ruleA();

    const bool hasSelection = pane->hasSelectedText();
    m_commands->setEnabled({CommandName::PMNU_Wytnij, CommandName::PMNU_Kopiuj,
                            CommandName::MMNU_E_Cut, CommandName::MMNU_E_Copy,
                            CommandName::BTN_Wytnij, CommandName::BTN_Kopiuj},
                           hasSelection);
    m_commands->setEnabled({CommandName::PMNU_Wklej, CommandName::MMNU_E_Paste,
                            CommandName::BTN_Wklej},
                           m_clipboardHasText);
    m_commands->setChecked({CommandName::MMNU_E_WordWrap, CommandName::BTN_Zawijanie,
                            CommandName::Wordwrap1},
                           head->wrapMode() != QsciScintilla::WrapNone);
    m_commands->setEnabled({CommandName::PMNU_Undo, CommandName::MMNU_E_Undo,
                            CommandName::BTN_Undo},
                           pane->isUndoAvailable());
    m_commands->setEnabled({CommandName::PMNU_Redo, CommandName::MMNU_E_REDO,
                            CommandName::BTN_Redo},
                           pane->isRedoAvailable());
    m_status->setPanelText(3, pane->insertMode() ? QStringLiteral("wstawianie") : QStringLiteral("nadpisywanie"));
    m_status->setPanelText(0, pane->isChanged() ? QStringLiteral("zmodyfikowany") : QStringLiteral("brak zmian"));
    m_status->setPanelText(1, QStringLiteral("linia %1").arg(pane->caretLine()));
    m_status->setPanelText(2, QStringLiteral("kol. %1").arg(pane->caretColumn()));
    m_files->updateCaption();
}

void MainWindow::showEditorPage()
{
    m_mainBook->setCurrentIndex(0);
    setEditingMenusEnabled(true);
}

void MainWindow::setEditingMenusEnabled(bool enabled)
{
    for (const QString &name : EditingMenus)
        if (QMenu *m = m_commands->menu(name))
            m->menuAction()->setEnabled(enabled);
}

void MainWindow::mainBookChanged(int index)
{
    const bool preview = m_mainBook->widget(index)
                         && m_mainBook->widget(index)->objectName() == ComponentName::TAB_Preview;
    setEditingMenusEnabled(!preview);
    if (preview)
        if (QAction *a = m_commands->action(CommandName::POP_Podglad))
            a->trigger();
}

void MainWindow::showHint(const QString &hint)
{
    m_status->showHint(hint);
}

void MainWindow::setRestingHint(const QString &hint)
{
    m_restingHint = hint;
}

QWidget *MainWindow::previewPage()
{
    return m_mainBook->findChild<QWidget *>(ComponentName::TAB_Preview);
}

void MainWindow::setPreviewPageAvailable()
{
    m_mainBook->setTabVisible(m_mainBook->indexOf(previewPage()), true);
}

bool MainWindow::previewPageAvailable() const
{
    const QWidget *page = m_mainBook->findChild<QWidget *>(ComponentName::TAB_Preview);
    return page && m_mainBook->isTabVisible(m_mainBook->indexOf(page));
}

void MainWindow::placeBesidePanes(QWidget *widget)
{
    m_besidePanes->addWidget(widget);
    const int width = m_besidePanes->width();
    m_besidePanes->setSizes({width - width / 2, width / 2});
}

void MainWindow::showPreviewPage()
{
    m_mainBook->setCurrentWidget(previewPage());
    setEditingMenusEnabled(false);
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        // A passing hint going away (the mouse left a button) gives the panel back to the resting one.
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        showHint(tip.isEmpty() ? m_restingHint : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (m_endingFromOutside) {
        // Nothing may wait for an answer now: the unsaved panes stay in the recovery copy.
        keepUnsavedNow();
    } else if (m_panes->hasPanes() && !m_document->closeQuery()) {
        event->ignore();
        return;
    } else if (m_recovery) {
        m_recovery->closedNormally();
    }
    event->accept();
    m_closed = true;
    SettingsStore store;
    WindowSettings::SaveSettings(*this, store,
                                 m_endingFromOutside ? WindowSettings::Failures::Logged
                                                     : WindowSettings::Failures::Shown);
}

void MainWindow::keepUnsavedNow()
{
    if (m_recovery && !m_closed)
        m_recovery->writeNow();
}

void MainWindow::endFromOutside()
{
    if (m_closed || m_endingFromOutside)
        return;
    m_endingFromOutside = true;
    keepUnsavedNow();
    // A box open now would hold the program in its own event loop.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == this || !top->isVisible() || !top->isModal())
            continue;
        if (auto *dialog = qobject_cast<QDialog *>(top))
            dialog->reject();
        else
            top->close();
    }
    close();
    QCoreApplication::quit();
}
