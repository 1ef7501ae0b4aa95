// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewConsole.h"

#include <QAction>
#include <QApplication>
#include <QFutureWatcher>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <QtConcurrent/QtConcurrentRun>

#include <unistd.h>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "highlight/QsciHeaders.h"
#include "platform/SettingsStore.h"
#include "preview/CompatibilityScan.h"
#include "preview/PageReport.h"
#include "preview/PageSourceActions.h"
#include "preview/PreviewPage.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewProfile.h"
#include "preview/SandboxedPage.h"

namespace {

const QString SwitchKey = QStringLiteral("View/Console");

// The script that reports what the engine's messages leave out, put into the page, its frames
// and pop-ups before their own scripts.
QWebEngineScript reporterScript()
{
    static const QString source = [] {
        QFile file(QStringLiteral(":/preview/page_reporter.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    QWebEngineScript script;
    script.setName(PageReport::ScriptName);
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

// A previewed page (or a pop-up it opened), passing what it reports on to the console. Its
// own menu shows and saves the page the editor made.
class ConsolePage : public SandboxedPage
{
public:
    ConsolePage(PreviewConsole *console, bool popup, QObject *parent)
        : SandboxedPage(parent)
        , m_console(console)
        , m_popup(popup)
    {
        scripts().insert(reporterScript());
        // A pop-up's page is not the one the editor made: nothing of it to show or save.
        action(ViewSource)->setVisible(!popup);
        action(SavePage)->setVisible(!popup);
        action(ViewSource)->setText(QStringLiteral("Pokaż źródło"));
        action(SavePage)->setText(QStringLiteral("Zapisz stronę"));
    }

    void triggerAction(WebAction action, bool checked = false) override
    {
        if (m_console && (action == ViewSource || action == SavePage)) {
            if (m_popup)
                return;
            if (action == ViewSource)
                PageSourceActions::ShowSource(m_console->window(), m_console->pageText());
            else
                PageSourceActions::SavePage(m_console->pageText());
            return;
        }
        QWebEnginePage::triggerAction(action, checked);
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        if (!m_console)
            return;
        const ConsoleEntry::Level l = level == ErrorMessageLevel     ? ConsoleEntry::Level::Error
                                      : level == WarningMessageLevel ? ConsoleEntry::Level::Warning
                                                                     : ConsoleEntry::Level::Information;
        m_console->addPageMessage(l, message, line, source, m_popup);
    }

private:
    QPointer<PreviewConsole> m_console;
    bool m_popup;
};

// One line at the top of the console while the engine runs without its sandbox (as root): the
// program's rules for pages still hold, the engine's own walls do not.
void addSandboxNote(PreviewConsole *console)
{
    auto *layout = console ? qobject_cast<QBoxLayout *>(console->layout()) : nullptr;
    if (!layout || !PreviewProfile::engineSandboxOff())
        return;
    const QString why = ::geteuid() == 0 ? QStringLiteral(" (program uruchomiono jako root)") : QString();
    auto *note = new QLabel(QStringLiteral("Silnik przeglądarki działa bez piaskownicy%1; zasady podglądu nadal "
                                           "obowiązują: strona nie czyta plików i nie otwiera okien bez kliknięcia.")
                                .arg(why),
                            console);
    note->setObjectName(QStringLiteral("LBL_Piaskownica"));
    note->setWordWrap(true);
    layout->insertWidget(1, note);
}

QString errorHint(int errors)
{
    return errors > 0 ? QStringLiteral("Błędy skryptu: %1").arg(errors) : QString();
}

QIcon levelIcon(ConsoleEntry::Level level)
{
    const QStyle::StandardPixmap pixmap = level == ConsoleEntry::Level::Error     ? QStyle::SP_MessageBoxCritical
                                          : level == ConsoleEntry::Level::Warning ? QStyle::SP_MessageBoxWarning
                                                                                  : QStyle::SP_MessageBoxInformation;
    return QApplication::style()->standardIcon(pixmap);
}

QTreeWidgetItem *newItem(const ConsoleEntry &entry)
{
    auto *item = new QTreeWidgetItem({LevelText(entry.level), entry.message, PlaceText(entry)});
    item->setIcon(0, levelIcon(entry.level));
    item->setToolTip(1, entry.message);
    return item;
}

QToolButton *textButton(const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // A narrow window clips the caption rather than growing the whole window's minimum width.
    button->setMinimumWidth(24);
    return button;
}

// Back to the editor page, into the pane, with the whole line selected.
void jumpTo(Workbench &window, ScriptPart part, int line)
{
    EditorPane *pane = part == ScriptPart::Head ? window.panes().head() : window.panes().body();
    window.showEditorPage();
    pane->setFocus(Qt::OtherFocusReason);
    const int index = qBound(0, line - 1, qMax(0, pane->lines() - 1));
    const long start = pane->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, index);
    const long end = pane->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, index);
    pane->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
    pane->SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
}

} // namespace

PreviewConsole::PreviewConsole(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PNL_Konsola"));
    m_checks.setMaxThreadCount(1);
    // A page that waits long for pictures from the network does not hold the warnings back.
    m_checkLater = new QTimer(this);
    m_checkLater->setSingleShot(true);
    m_checkLater->setInterval(2000);
    connect(m_checkLater, &QTimer::timeout, this, &PreviewConsole::runCheck);
    auto *title = new QLabel(QStringLiteral("Konsola"), this);
    title->setObjectName(QStringLiteral("LBL_Konsola"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("LST_Konsola"));
    m_list->setHeaderLabels({QStringLiteral("Poziom"), QStringLiteral("Komunikat"), QStringLiteral("Miejsce")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(title);
    layout->addWidget(m_list, 1);
    // Double click and Enter only: a single click selects, whatever the style would activate with.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { activate(m_list->indexOfTopLevelItem(item)); });
    m_list->installEventFilter(this);
    m_on = SettingsStore().readFlag(SwitchKey, true);
    setVisible(false);
}

bool PreviewConsole::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            activate(m_list->indexOfTopLevelItem(m_list->currentItem()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

PreviewConsole *PreviewConsole::install(PreviewPane &pane, Workbench &window)
{
    if (auto *existing = pane.findChild<PreviewConsole *>())
        return existing;
    QWebEngineView *view = pane.view();
    if (!view)
        return nullptr;
    auto *splitter = new QSplitter(Qt::Vertical, &pane);
    splitter->setObjectName(QStringLiteral("SPL_Konsola"));
    splitter->setChildrenCollapsible(false);
    if (pane.layout())
        delete pane.layout()->replaceWidget(view, splitter);
    auto *console = new PreviewConsole(splitter);
    splitter->addWidget(view);
    splitter->addWidget(console);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({400, 150});
    const QPointer<QWebEnginePage> first = view->page();
    view->setPage(new ConsolePage(console, false, view));
    delete first;
    pane.setPopupPages([console = QPointer<PreviewConsole>(console)](QWebEngineView *popup) -> SandboxedPage * {
        if (console)
            return console->popupPage(popup);
        return new SandboxedPage(popup);
    });
    connect(view->page(), &QWebEnginePage::loadStarted, console, &PreviewConsole::pageLoadStarted);
    connect(view->page(), &QWebEnginePage::loadFinished, console, &PreviewConsole::runCheck);

    if (auto *bar = pane.findChild<QWidget *>(QStringLiteral("PNL_IE_Bar")); bar && bar->layout()) {
        QToolButton *check = textButton("BTN_IE_Zgodnosc", bar);
        QToolButton *live = textButton("BTN_IE_Zywo", bar);
        const std::pair<QToolButton *, QLatin1StringView> commands[] = {{check, CommandName::MMNU_V_Zgodnosc},
                                                                         {live, CommandName::MMNU_V_Zywo}};
        for (const auto &[button, name] : commands)
            if (QAction *command = window.commands().action(name))
                button->setDefaultAction(command);
        console->m_switch = textButton("BTN_IE_Konsola", bar);
        console->m_switch->setText(QStringLiteral("Konsola"));
        const QString hint = QStringLiteral("Pokazuje/ukrywa konsolę");
        console->m_switch->setToolTip(hint);
        console->m_switch->setStatusTip(hint);
        console->m_switch->setCheckable(true);
        console->m_switch->setChecked(console->m_on);
        connect(console->m_switch, &QToolButton::toggled, console, &PreviewConsole::setSwitchedOn);
        bar->layout()->addWidget(live);
        bar->layout()->addWidget(check);
        bar->layout()->addWidget(console->m_switch);
    }

    addSandboxNote(console);
    connect(console, &PreviewConsole::jumpRequested, window.dialogParent(),
            [&window](ScriptPart part, int line) { jumpTo(window, part, line); });
    connect(console, &PreviewConsole::noticeRequested, window.dialogParent(),
            [&window](const QString &text) { window.showHint(text); });
    connect(console, &PreviewConsole::errorCountChanged, window.dialogParent(),
            [&window](int errors) {
                // The count stays in the hint panel when a hovered button's hint goes.
                window.setRestingHint(errorHint(errors));
                window.showHint(errorHint(errors));
            });
    return console;
}

void PreviewConsole::setSwitchedOn(bool on)
{
    if (m_switch && m_switch->isChecked() != on)
        m_switch->setChecked(on); // comes back here through toggled
    if (m_on == on)
        return;
    m_on = on;
    m_forced = on;
    SettingsStore store;
    store.writeFlag(SwitchKey, on);
    updateVisibility();
}

void PreviewConsole::setEntries(const QList<ConsoleEntry> &entries)
{
    m_entries = entries;
    if (m_list->topLevelItemCount() > 0) // clearing an empty list still lays out the view again
        m_list->clear();
    const int errorsBefore = m_errors;
    m_errors = 0;
    // In one go: a script with thousands of findings would otherwise lay the list out per row.
    QList<QTreeWidgetItem *> items;
    items.reserve(entries.size());
    for (const ConsoleEntry &e : entries) {
        items.append(newItem(e));
        if (e.level == ConsoleEntry::Level::Error)
            ++m_errors;
    }
    m_list->addTopLevelItems(items);
    if (!items.isEmpty())
        m_list->scrollToItem(items.last());
    if (m_errors != errorsBefore)
        Q_EMIT errorCountChanged(m_errors);
}

const PageLineMap &PreviewConsole::map()
{
    // Made when the page first reports: a clean page of many megabytes never waits for it.
    if (!m_map)
        m_map.emplace(m_script);
    return *m_map;
}

SandboxedPage *PreviewConsole::popupPage(QWebEngineView *popup)
{
    // A sandboxed page, as the opener's: the engine puts a window into the profile of the page
    // that opened it, under the same rules.
    return new ConsolePage(this, true, popup);
}

QString PreviewConsole::pageText() const
{
    return PreviewPage::PageText(m_script);
}

void PreviewConsole::startRun(const ScriptFragments &script, const QUrl &page, bool fromPanes)
{
    m_script = script;
    m_map.reset();
    m_pageUrl = page;
    m_fromPanes = fromPanes;
    m_forced = false;
    m_checkCount = 0;
    setEntries({});
    updateVisibility();
    // The check waits for the page: on this thread it would hold up the engine, which loads the
    // page here, and beside it it would take processor time the page's renderer needs.
    ++m_run;
    m_checking = true;
    m_checkPending = true;
    m_checkLater->start();
}

void PreviewConsole::runCheck()
{
    if (!m_checkPending)
        return;
    m_checkPending = false;
    m_checkLater->stop();
    const int run = m_run;
    auto *watcher = new QFutureWatcher<QList<ConsoleEntry>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, run] {
        watcher->deleteLater();
        if (run == m_run)
            checkDone(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&m_checks, [script = m_script] {
        return CompatibilityScan::AsEntries(CompatibilityScan::Scan(script));
    }));
}

void PreviewConsole::checkDone(const QList<ConsoleEntry> &warnings)
{
    m_checking = false;
    m_checkCount = int(warnings.size());
    if (!warnings.isEmpty())
        setEntries(warnings + m_entries);
    updateVisibility();
}

void PreviewConsole::pageLoadStarted()
{
    // A reload lists the page's messages afresh; the check's warnings stay.
    if (m_entries.size() > m_checkCount)
        setEntries(m_entries.first(m_checkCount));
    updateVisibility();
}

void PreviewConsole::showCheck(const ScriptFragments &script)
{
    QList<ConsoleEntry> entries = CompatibilityScan::AsEntries(CompatibilityScan::Scan(script));
    if (entries.isEmpty())
        entries.append({ConsoleEntry::Level::Information,
                        QStringLiteral("Sprawdzanie zgodności: skrypt nie używa niczego, czego dzisiejsze "
                                       "przeglądarki nie obsługują."),
                        {}});
    // It replaces the check of the last preview if that has not come back yet.
    ++m_run;
    m_checking = false;
    m_checkPending = false;
    const int checked = int(entries.size());
    // The page's own messages stay, after the new check.
    entries += m_entries.mid(m_checkCount);
    m_checkCount = checked;
    m_script = script;
    m_map.reset();
    m_fromPanes = true;
    setEntries(entries);
    m_forced = true;
    updateVisibility();
}

void PreviewConsole::addPageMessage(ConsoleEntry::Level level, const QString &message, int line, const QString &source,
                                    bool fromPopup)
{
    // A pop-up's lines are never the panes': what the page wrote into it carries the page's
    // address but is a document of its own.
    const QUrl page = fromPopup ? QUrl() : m_pageUrl;
    ConsoleEntry entry;
    if (const std::optional<PageReport::Report> report = PageReport::Parse(message, source)) {
        entry = PageReport::Entry(*report, map(), page);
    } else if (PageReport::IsEngineInternal(source)) {
        return;
    } else {
        entry.level = level;
        entry.message = message;
        if (!page.isEmpty() && QUrl(source) == page)
            entry.where = map().locate(line);
        else
            entry.where = {ScriptPart::Elsewhere, line, source, {}};
    }
    // Nor is it named after the page's file, which the user never saw.
    if (fromPopup && QUrl(entry.where.source) == m_pageUrl)
        entry.where.source.clear();
    entry.fromPopup = fromPopup;
    append(entry);
    updateVisibility();
}

void PreviewConsole::append(const ConsoleEntry &entry)
{
    m_entries.append(entry);
    QTreeWidgetItem *item = newItem(entry);
    m_list->addTopLevelItem(item);
    m_list->scrollToItem(item);
    if (entry.level == ConsoleEntry::Level::Error)
        Q_EMIT errorCountChanged(++m_errors);
}

void PreviewConsole::updateVisibility()
{
    setVisible(m_on && (m_forced || !m_entries.isEmpty()));
}

void PreviewConsole::activate(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    const ScriptLocation &where = m_entries[row].where;
    if (where.part != ScriptPart::Elsewhere && where.line > 0) {
        if (m_fromPanes)
            Q_EMIT jumpRequested(where.part, where.line);
        else
            Q_EMIT noticeRequested(QStringLiteral("Ten skrypt pochodzi z biblioteki, nie z edytora."));
        return;
    }
    if (!where.code.isEmpty())
        Q_EMIT noticeRequested(QStringLiteral("Przeglądarka nie podała, skąd wywołano ten kod."));
    else if (m_entries[row].fromPopup && where.source.isEmpty())
        Q_EMIT noticeRequested(QStringLiteral("To miejsce jest w oknie podręcznym, które otworzyła strona."));
    else if (!where.source.isEmpty())
        Q_EMIT noticeRequested(QStringLiteral("To miejsce jest w pliku %1, który nie jest otwarty w edytorze.")
                                   .arg(LocationText({ScriptPart::Elsewhere, 0, where.source, {}})));
}
