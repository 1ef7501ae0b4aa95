// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewCommands.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWebEngineView>

#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"
#include "platform/DialogService.h"
#include "platform/SettingsStore.h"
#include "platform/ShellOpen.h"
#include "preview/CompatibilityScan.h"
#include "preview/PreviewConsole.h"
#include "preview/PreviewPage.h"
#include "preview/PreviewPane.h"
#include "preview/ProcBrowserRemote.h"
#include "preview/WwwDde.h"
#include "platform/BusyCursor.h"

namespace {

QString browserProgram(QAction *sender)
{
    const QString key = CommandTable::tag(sender) == 2 ? QStringLiteral("Netscape.exe") : QStringLiteral("IEXPLORE.EXE");
    return SettingsStore().appPath(key);
}

} // namespace

QString PreviewCommands::refusalText()
{
    return QStringLiteral("Ten skrypt powinien być oglądany przy pomocy zewnętrznej przeglądarki!");
}

QString PreviewCommands::userRefusalText()
{
    return QStringLiteral("Ten skrypt powinien być oglądany przy użyciu zewnętrznej przeglądarki!");
}

PreviewCommands::PreviewCommands(Workbench &window, ScriptSources &sources)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_sources(sources)
{
    setObjectName(QStringLiteral("PreviewCommands"));
    setBrowserTransport(std::make_unique<ProcBrowserRemote>());
}

PreviewCommands::~PreviewCommands() = default;

void PreviewCommands::setBrowserTransport(std::unique_ptr<BrowserRemoteTransport> transport)
{
    m_dde.reset();
    m_transport = std::move(transport);
    m_dde = std::make_unique<TWwwDde>(*m_transport);
    m_dde->setBusyHook([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    m_dde->setErrorHook([](const QString &text) { ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"), text); });
}

void PreviewCommands::createPane()
{
    if (m_paneTried)
        return;
    m_paneTried = true;
    QWidget *page = m_window.previewPage();
    if (!page)
        return;
    m_pane = PreviewPane::create(page);
    if (m_pane) {
        m_console = PreviewConsole::install(*m_pane, m_window);
        m_window.setPreviewPageAvailable();
    }
}

PreviewPane *PreviewCommands::pane() const
{
    return m_pane;
}

PreviewConsole *PreviewCommands::console() const
{
    return m_console;
}

void PreviewCommands::warmUp()
{
    if (m_warm)
        return;
    m_warm = true;
    createPane();
    // On the next turn, so that the pointer's hover is drawn first.
    QTimer::singleShot(0, this, [this] {
        if (m_pane)
            m_pane->prepareEngine();
    });
}

bool PreviewCommands::previewAvailable()
{
    if (m_window.previewPageAvailable())
        createPane();
    return m_pane && m_window.previewPageAvailable();
}

void PreviewCommands::showPreviewPage()
{
    // The window previews the panes whenever its page comes to the front; here the caller
    // decides what the page shows.
    m_switching = true;
    m_window.showPreviewPage();
    m_switching = false;
    // The page takes the keys (scrolling, its own fields), as after a browser's navigation. The
    // address field would take the focus otherwise and blink its caret, and with the web view on
    // the page every blink redraws the whole window.
    if (m_pane)
        m_pane->view()->setFocus(Qt::OtherFocusReason);
    // The page change resizes layouts nested in layouts (the tabs, the tool window, splitters,
    // the window's own). Left to the event loop they settle one level per turn, and every turn
    // ends with the whole window composed again, web view included: several full frames before
    // the engine gets its turn. Settled here, the window is drawn once.
    for (int level = 0; level < 10; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QString PreviewCommands::writePage(const ScriptFragments &script, const QString &folder) const
{
    QString error;
    const QString path = PreviewPage::WriteFile(script, &error, folder);
    // A failed write is reported: otherwise the previous page would pass for this script.
    if (path.isEmpty())
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"), error);
    return path;
}

void PreviewCommands::showInPane(const ScriptFragments &script, const QString &refusal, bool fromPanes)
{
    const QString path = writePage(script);
    if (path.isEmpty())
        return;
    if (PreviewPage::RefusesInternalPane(script, m_sources.exitScriptSelected())) {
        ShowNotice(DialogService::Icon::Warning, QStringLiteral("Uwaga!"), refusal);
        m_window.showEditorPage();
        return;
    }
    if (!m_console && m_pane)
        m_console = PreviewConsole::install(*m_pane, m_window);
    const QUrl url = m_pane ? m_pane->navigate(path, fromPanes ? panesFolder() : QString()) : QUrl();
    // The console checks the script once the page has loaded; its warnings go first in the list.
    if (m_console)
        m_console->startRun(script, url, fromPanes);
}

void PreviewCommands::POP_PodgladClick()
{
    if (m_switching)
        return;
    if (!previewAvailable()) {
        openInDefaultBrowser(m_sources.panes(), panesFolder());
        return;
    }
    // Its messages lift the busy cursor while they are up.
    BusyCursor busy;
    showPreviewPage();
    showInPane(m_sources.panes(), refusalText(), true);
}

void PreviewCommands::previewLibraryScript(const Generator &generate, const QString &refusal)
{
    if (!previewAvailable()) {
        Przycisk_OKClick();
        return;
    }
    showPreviewPage();
    const std::optional<ScriptFragments> script = generate ? generate() : std::nullopt;
    if (script)
        showInPane(*script, refusal, false);
}

void PreviewCommands::openInDefaultBrowser(const ScriptFragments &script, const QString &folder)
{
    const QString path = writePage(script, folder);
    if (path.isEmpty())
        return;
    const int code = ShellOpen(path);
    if (code != 0)
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"),
                   QStringLiteral("Nie można uruchomić domyślnej przeglądarki - kod błędu %1").arg(code));
}

void PreviewCommands::Przycisk_OKClick()
{
    openInDefaultBrowser(m_sources.panes(), panesFolder());
}

std::optional<ScriptFragments> PreviewCommands::librarySourceOrPanes(QString *folder) const
{
    const ScriptSources::Source source = m_sources.focused();
    *folder = source == ScriptSources::Source::None ? panesFolder() : QString();
    if (source == ScriptSources::Source::None)
        return m_sources.panes();
    return m_sources.generate(source);
}

void PreviewCommands::POP_PRev_SystemClick()
{
    QString folder;
    if (const std::optional<ScriptFragments> script = librarySourceOrPanes(&folder))
        openInDefaultBrowser(*script, folder);
}

void PreviewCommands::openInRemoteBrowser(const QString &program, const ScriptFragments &script, const QString &folder)
{
    m_dde->setServiceApplication(program);
    m_dde->Activate();
    const QString path = writePage(script, folder);
    if (path.isEmpty())
        return;
    if (!m_dde->OpenURL(PreviewPage::FileUrl(path)))
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"), QStringLiteral("Nie można uruchomić przeglądarki!"));
}

void PreviewCommands::PMNU_Prev_MSIEClick(QAction *sender)
{
    const QString program = browserProgram(sender);
    QString folder;
    if (const std::optional<ScriptFragments> script = librarySourceOrPanes(&folder))
        openInRemoteBrowser(program, *script, folder);
}

void PreviewCommands::POP_Prev_Ed_MsieClick(QAction *sender)
{
    openInRemoteBrowser(browserProgram(sender), m_sources.panes(), panesFolder());
}

void PreviewCommands::MMNU_V_ZgodnoscClick()
{
    const ScriptFragments script = m_sources.panes();
    if (previewAvailable() && m_console) {
        showPreviewPage();
        m_console->showCheck(script);
        return;
    }
    // Without the "Podgląd" page there is no console: the findings come in a message.
    QStringList lines;
    for (const CompatibilityScan::Finding &f : CompatibilityScan::Scan(script))
        lines << LocationText(f.where) + QStringLiteral(": ") + f.message;
    ShowNotice(DialogService::Icon::Information, QStringLiteral("Informacja"),
               lines.isEmpty() ? QStringLiteral("Skrypt nie używa niczego, czego dzisiejsze przeglądarki nie obsługują.")
                               : lines.join(QLatin1Char('\n')));
}
