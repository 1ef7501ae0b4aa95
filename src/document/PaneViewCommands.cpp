// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PaneViewCommands.h"

#include <QAction>

#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "highlight/Folding.h"
#include "highlight/LineNumberMargin.h"
#include "platform/SettingsStore.h"
#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"

namespace {

using Sci = QsciScintillaBase;

// Scintilla's own limits: from ten points smaller than the font up to twenty larger.
constexpr int SmallestZoom = -10;
constexpr int LargestZoom = 20;

// Settings keys for the two flags that are remembered between runs.
const QString WhiteSpaceKey = QStringLiteral("View/Show_white_space");
const QString LineEndsKey = QStringLiteral("View/Show_line_ends");

// Each change is written and synced at once, not held until the program closes.
void remember(const QString &key, bool on)
{
    SettingsStore store;
    store.writeFlag(key, on);
    store.sync();
}

} // namespace

PaneViewCommands::PaneViewCommands(Workbench &window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("PaneViewCommands"));
    {
        const SettingsStore store;
        // Read once; both stay hidden when nothing was saved.
        m_whiteSpace = store.readFlag(WhiteSpaceKey, false);
        m_lineEnds = store.readFlag(LineEndsKey, false);
    }
    CommandTable &c = window.commands();
    // The checkable commands take their new state from the action's check mark.
    c.bind(CommandName::MMNU_V_ZoomIn, [this](QAction *) { zoomIn(); });
    c.bind(CommandName::MMNU_V_ZoomOut, [this](QAction *) { zoomOut(); });
    c.bind(CommandName::MMNU_V_ZoomReset, [this](QAction *) { zoomReset(); });
    c.bind(CommandName::MMNU_V_WhiteSpace, [this](QAction *a) { setWhiteSpaceShown(a->isChecked()); });
    c.bind(CommandName::MMNU_V_LineEnds, [this](QAction *a) { setLineEndsShown(a->isChecked()); });
    c.bind(CommandName::MMNU_V_FoldAll, [this](QAction *) { foldAll(); });
    c.bind(CommandName::MMNU_V_UnfoldAll, [this](QAction *) { unfoldAll(); });
    // The menu's check marks start from the saved values.
    c.setChecked({CommandName::MMNU_V_WhiteSpace}, m_whiteSpace);
    c.setChecked({CommandName::MMNU_V_LineEnds}, m_lineEnds);
    // Panes made before or after this point get the current view settings through attach.
    window.panes().forEachPane(this, [this](EditorPane *pane) { attach(pane); });
}

void PaneViewCommands::attach(EditorPane *pane)
{
    // A new pane gets the settings already chosen, so both panes look alike.
    pane->setWhitespaceVisibility(m_whiteSpace ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
    pane->setEolVisibility(m_lineEnds);
    // Ctrl+wheel zooms one pane: the other follows, so both keep one size.
    connect(pane, &QsciScintillaBase::SCN_ZOOM, this, [this, pane] {
        fitLineNumberMargin(pane);
        // setZoom skips a pane that already has the level, so once both panes agree nothing is set
        // again.
        setZoom(int(pane->SendScintilla(Sci::SCI_GETZOOM)));
    });
}

int PaneViewCommands::zoom() const
{
    // The body pane's zoom stands for both panes; without panes it is 0.
    return m_window.panes().hasPanes() ? int(m_window.panes().body()->SendScintilla(Sci::SCI_GETZOOM)) : 0;
}

void PaneViewCommands::setZoom(int zoom)
{
    if (!m_window.panes().hasPanes())
        return;
    // Clamped to Scintilla's range: at 20, zoomIn asks for 21 and gets 20 again, so nothing
    // changes.
    zoom = qBound(SmallestZoom, zoom, LargestZoom);
    for (EditorPane *pane : {m_window.panes().head(), m_window.panes().body()}) {
        if (pane->SendScintilla(Sci::SCI_GETZOOM) != zoom)
            pane->SendScintilla(Sci::SCI_SETZOOM, ulong(zoom));
    }
}

void PaneViewCommands::zoomIn()
{
    setZoom(zoom() + 1);
}

void PaneViewCommands::zoomOut()
{
    setZoom(zoom() - 1);
}

void PaneViewCommands::zoomReset()
{
    setZoom(0);
}

void PaneViewCommands::setWhiteSpaceShown(bool shown)
{
    // Kept even without panes, so that attach gives it to panes made later.
    m_whiteSpace = shown;
    if (m_window.panes().hasPanes())
        for (EditorPane *pane : {m_window.panes().head(), m_window.panes().body()})
            pane->setWhitespaceVisibility(shown ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
    // The check mark is set here too, so it stays right when this is called from somewhere other
    // than the menu.
    m_window.commands().setChecked({CommandName::MMNU_V_WhiteSpace}, shown);
    remember(WhiteSpaceKey, shown);
}

void PaneViewCommands::setLineEndsShown(bool shown)
{
    m_lineEnds = shown;
    if (m_window.panes().hasPanes())
        for (EditorPane *pane : {m_window.panes().head(), m_window.panes().body()})
            pane->setEolVisibility(shown);
    m_window.commands().setChecked({CommandName::MMNU_V_LineEnds}, shown);
    remember(LineEndsKey, shown);
}

void PaneViewCommands::foldAll()
{
    // Folding acts on the pane last worked in (rule A), not the one that has the focus.
    if (m_window.panes().hasPanes())
        Folding::foldAll(m_window.panes().ruleA());
}

void PaneViewCommands::unfoldAll()
{
    if (m_window.panes().hasPanes())
        Folding::unfoldAll(m_window.panes().ruleA());
}
