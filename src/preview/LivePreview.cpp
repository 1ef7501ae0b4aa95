// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/LivePreview.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "platform/AppFolders.h"
#include "platform/SettingsStore.h"
#include "preview/PreviewCommands.h"
#include "preview/PreviewConsole.h"
#include "preview/PreviewPage.h"
#include "preview/PreviewPane.h"
#include "preview/ScriptSources.h"
#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"

namespace {

const QString SwitchKey = QStringLiteral("View/Live_Preview");

} // namespace

LivePreview::LivePreview(Workbench &window, ScriptSources &sources, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_sources(sources)
{
    setObjectName(QStringLiteral("LivePreview"));
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseMs);
    connect(&m_pause, &QTimer::timeout, this, &LivePreview::refresh);
    CommandTable &c = window.commands();
    c.bind(CommandName::MMNU_V_Zywo, [this](QAction *a) { setOn(a->isChecked()); });
    if (QAction *a = c.action(CommandName::MMNU_V_Zywo))
        a->setEnabled(PreviewPane::engineInstalled());
    window.panes().forEachPane(this, [this](EditorPane *pane) {
        connect(pane, &QsciScintilla::textChanged, this, &LivePreview::changed);
    });
}

bool LivePreview::isOn() const
{
    return m_pane;
}

PreviewPane *LivePreview::pane() const
{
    return m_pane;
}

PreviewConsole *LivePreview::console() const
{
    return m_console;
}

void LivePreview::restoreSwitch()
{
    if (SettingsStore().readFlag(SwitchKey, false))
        setOn(true);
}

void LivePreview::setOn(bool on)
{
    if (on && !m_pane)
        showPane();
    else if (!on && m_pane) {
        m_pause.stop();
        m_pane->stopPages();
        // Later: the switch may be turned off from inside a box the page waits on.
        m_box->hide();
        m_box->deleteLater();
        m_pane = nullptr;
        m_console = nullptr;
        m_note = nullptr;
        m_loading = false;
    }
    m_window.commands().setChecked({CommandName::MMNU_V_Zywo}, isOn());
    SettingsStore store;
    store.writeFlag(SwitchKey, isOn());
    store.sync();
}

void LivePreview::showPane()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("PNL_Zywo"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Why the page does not follow, when it cannot.
    m_note = new QLabel(box);
    m_note->setObjectName(QStringLiteral("LBL_Zywo"));
    m_note->setWordWrap(true);
    m_note->setMargin(4);
    m_note->hide();
    layout->addWidget(m_note);
    // Placed first, so that the pane stops its page when the window closes.
    m_window.placeBesidePanes(box);
    m_pane = PreviewPane::create(box);
    if (!m_pane) {
        delete box;
        m_note = nullptr;
        return;
    }
    m_box = box;
    m_console = PreviewConsole::install(*m_pane, m_window);
    QWebEnginePage *page = m_pane->view()->page();
    // The keys stay with the pane being typed in.
    page->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && info.url() == m_url)
            loaded();
    });
    // A page stopped with its renderer (it asked for boxes and the editor page went) is
    // loaded again when the editor page comes back.
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_stale = true;
        m_loading = false;
    });
    box->installEventFilter(this);
    box->show();
    refresh();
}

bool LivePreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::Show && m_stale)
        m_pause.start(0);
    return QObject::eventFilter(watched, event);
}

void LivePreview::changed()
{
    if (m_pane)
        m_pause.start();
}

void LivePreview::refresh()
{
    m_pause.stop();
    if (!m_pane)
        return;
    // Behind the "Podgląd" page nobody sees it: loaded when it shows again.
    if (!m_box->isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    const ScriptFragments script = m_sources.panes();
    QString error;
    QString path;
    if (PreviewPage::RefusesInternalPane(script, m_sources.exitScriptSelected())) {
        error = PreviewCommands::refusalText();
    } else {
        const QString folder = AppFolders::privateTempFolder(&error);
        // A file of its own: the "Podgląd" page may show a library script meanwhile.
        if (!folder.isEmpty())
            path = PreviewPage::WriteFileTo(folder + QStringLiteral("live.html"), script, &error);
    }
    m_note->setText(error);
    m_note->setVisible(path.isEmpty());
    if (path.isEmpty())
        return;
    // A page still loading has not been scrolled yet: the place read before it stands.
    if (!m_loading)
        m_scroll = m_pane->view()->page()->scrollPosition();
    m_loading = true;
    m_url = m_pane->navigate(path, m_sources.panesFolder());
    m_console->startRun(script, m_url, true);
}

void LivePreview::loaded()
{
    m_loading = false;
    if (m_scroll.isNull())
        return;
    // In a world of its own: the page's scripts cannot be hit by it, nor hide scrollTo.
    m_pane->view()->page()->runJavaScript(
        QStringLiteral("window.scrollTo(%1, %2);").arg(m_scroll.x()).arg(m_scroll.y()),
        QWebEngineScript::ApplicationWorld);
}
