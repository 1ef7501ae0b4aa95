// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "app/FloatingToolbar.h"
#include "app/SplitKeeper.h"
#include "app/WindowBounds.h"
#include "workbench/LibraryPages.h"
#include "app/MainWindow.h"
#include "app/ViewCommands.h"
#include "highlight/EditorSettingsFile.h"
#include "highlight/JScriptParser.h"
#include "platform/AppFolders.h"
#include "platform/DialogButtons.h"
#include "platform/DialogService.h"
#include "platform/FileWriter.h"
#include "platform/SettingsStore.h"

namespace {

// Prefix of the main window's Left, Top, Width, Height and State keys.
const QString WindowKey = QStringLiteral("View/KT_Quillet_MF/");
// Prefix of the per-bar keys; each bar's object name and a slash follow it.
const QString ToolbarsKey = QStringLiteral("View/Toolbars/");

struct ToolWindow {
    QLatin1StringView name;
    bool outer; // docks in the window's top dock rather than beside the editor
};
// The order matters: saveToolWindows numbers DockRow by position among the outer entries, so the
// menu bar gets row 0 and the main toolbar gets row 1.
const ToolWindow ToolWindows[] = {
    {ComponentName::MainMenu981, true},
    {CommandName::MainToolbar, true},
    {CommandName::ScriptToolbar, false},
    {CommandName::HTMLToolbar, false}};

// Gives the DockedTo value that restoreToolWindows compares against. A floating bar gives "+", and
// the left and right areas have names of their own. The top, bottom and any other area all give
// the third name.
QString dockName(QMainWindow *host, QToolBar *bar)
{
    if (bar->isFloating())
        return QStringLiteral("+");
    switch (host->toolBarArea(bar)) {
    case Qt::LeftToolBarArea:
        return QStringLiteral("ChwytakScript");
    case Qt::RightToolBarArea:
        return QStringLiteral("ChwytakScript2");
    default:
        return QStringLiteral("Chwytak");
    }
}

// Sets host as an out-parameter: outer bars are looked for in the main window, inner ones in
// toolDockHost(). Returns null when no toolbar has that object name, and both callers then skip
// the entry.
QToolBar *toolWindow(MainWindow &w, const ToolWindow &t, QMainWindow *&host)
{
    host = t.outer ? static_cast<QMainWindow *>(&w) : w.toolDockHost();
    return host->findChild<QToolBar *>(t.name);
}

// A bar whose Visible key is absent keeps the layout it was built with. Only the menu bar is
// forced to be visible.
void restoreToolWindows(MainWindow &w, SettingsStore &store, const QRect &screen)
{
    for (const ToolWindow &t : ToolWindows) {
        QMainWindow *host = nullptr;
        QToolBar *bar = toolWindow(w, t, host);
        if (!bar)
            continue;
        const bool menuBar = t.name == ComponentName::MainMenu981;
        // Decorate runs before the stored-key check, so every bar that is found is decorated, even
        // when nothing was stored for it.
        FloatingToolbar::Decorate(bar, !menuBar); // the menu bar cannot be closed
        const QString key = ToolbarsKey + t.name + QLatin1Char('/');
        if (!store.contains(key + QStringLiteral("Visible")))
            continue; // keep the design layout
        const QString docked = store.readString(key + QStringLiteral("DockedTo"));
        // Only inner bars are moved to the left or right area. Outer bars, and any other DockedTo
        // value, stay in the area they were built in.
        if (!t.outer && (docked == QLatin1String("ChwytakScript") || docked == QLatin1String("ChwytakScript2")))
            host->addToolBar(docked == QLatin1String("ChwytakScript") ? Qt::LeftToolBarArea
                                                                       : Qt::RightToolBarArea,
                             bar);
        // the menu bar cannot be hidden
        bar->setVisible(menuBar || store.readFlag(key + QStringLiteral("Visible"), true));
        // A floating bar is put at its stored point and then pushed so that its frame lies within
        // the screen, with no minimum size. A point beyond every screen therefore ends at the
        // nearest edge.
        if (docked == QLatin1String("+")) {
            FloatingToolbar::Float(bar, QPoint(store.readInt(key + QStringLiteral("FloatLeft"), 0),
                                               store.readInt(key + QStringLiteral("FloatTop"), 0)));
            bar->move(WindowBounds::FitOnScreen(bar->frameGeometry(), screen, {}).topLeft());
        }
    }
}

// Writes every key restoreToolWindows reads, plus Rev, DockRow and DockPos. DockPos is always 0.
// DockRow counts only outer bars (0, then 1), and inner bars always get 0.
void saveToolWindows(MainWindow &w, SettingsStore &store)
{
    int row = 0;
    for (const ToolWindow &t : ToolWindows) {
        QMainWindow *host = nullptr;
        QToolBar *bar = toolWindow(w, t, host);
        if (!bar)
            continue;
        const QString key = ToolbarsKey + t.name + QLatin1Char('/');
        // a floating bar's frame, where it is put back
        const QPoint global = bar->isFloating() ? bar->pos() : bar->mapToGlobal(QPoint(0, 0));
        // The revision is always 2; nothing here reads it back.
        store.writeInt(key + QStringLiteral("Rev"), 2);
        store.writeFlag(key + QStringLiteral("Visible"), !bar->isHidden());
        store.writeString(key + QStringLiteral("DockedTo"), dockName(host, bar));
        store.writeInt(key + QStringLiteral("DockRow"), t.outer ? row++ : 0);
        store.writeInt(key + QStringLiteral("DockPos"), 0);
        store.writeInt(key + QStringLiteral("FloatLeft"), global.x());
        store.writeInt(key + QStringLiteral("FloatTop"), global.y());
    }
}

// The available virtual geometry is the area of all screens together, minus what the desktop
// reserves. Without a primary screen, an invalid QRect is returned: FitOnScreen then applies no
// screen limit, and keepSplit falls back to 4096.
QRect screenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

// Stored panel sizes are kept within the screen; the splitter itself then keeps both sides
// usable whatever the window's size.
void keepSplit(QSplitter *splitter, SettingsStore &store, const QString &key, int fallback)
{
    // Clamps the stored size to [0, the screen's extent along the splitter]. Example: a horizontal
    // splitter, a 1920-wide area and a stored 5000 give 1920. The SplitKeeper is not held here;
    // shownSize finds it again through SplitKeeper::of.
    const QRect screen = screenArea();
    const int most = splitter->orientation() == Qt::Horizontal ? screen.width() : screen.height();
    new SplitKeeper(splitter, WindowBounds::ClampSize(store.readInt(key, fallback), 0, most > 0 ? most : 4096));
}

// When no keeper is attached to the splitter, the caller's fallback is returned.
int shownSize(QSplitter *splitter, int fallback)
{
    const SplitKeeper *keeper = SplitKeeper::of(splitter);
    return keeper ? keeper->shownSize() : fallback;
}

} // namespace

namespace WindowSettings {

void LoadSettings(MainWindow &w, SettingsStore &store)
{
    // The same client rectangle that is saved, so the window stays where it was left.
    const QRect screen = screenArea();
    // The current geometry supplies the default for each key that is missing.
    const QRect g = w.geometry();
    const QRect stored(store.readInt(WindowKey + QStringLiteral("Left"), g.x()),
                       store.readInt(WindowKey + QStringLiteral("Top"), g.y()),
                       store.readInt(WindowKey + QStringLiteral("Width"), g.width()),
                       store.readInt(WindowKey + QStringLiteral("Height"), g.height()));
    // The frame is not known before the window shows: leave room for a usual one.
    const QRect clientArea = screen.marginsRemoved(QMargins(2, 24, 2, 4));
    // The client area is the screen less 2 pixels on each side, 24 at the top and 4 at the bottom.
    // Example: on a 1920×1040 area at the origin it is 1916×1012 at (2, 24). A window smaller than
    // 200×150 is enlarged unless the screen is smaller still.
    w.setGeometry(WindowBounds::FitOnScreen(stored, clientArea, QSize(200, 150)));
    // Maximized is the default when State is missing. In that case the geometry set just before
    // maximizing is a fixed 550×400 at (50, 50), moved onto the screen, rather than the stored
    // one.
    if (store.readFlag(WindowKey + QStringLiteral("State"), true)) {
        w.setGeometry(WindowBounds::FitOnScreen(QRect(50, 50, 550, 400), screen, {}));
        w.setWindowState(w.windowState() | Qt::WindowMaximized);
    } else {
        // The maximized flag is cleared explicitly, so a window that already carries it comes back
        // normal.
        w.setWindowState(w.windowState() & ~Qt::WindowMaximized);
    }

    // Runs after the window's geometry is set, with the same screen area.
    restoreToolWindows(w, store, screen);

    w.buttonPanel()->setVisible(store.readFlag(QStringLiteral("View/User_Library"), true));
    keepSplit(w.headSplitter(), store, QStringLiteral("View/HEAD_Size"), 130);
    DialogButtons::setHandCursorEnabled(store.readFlag(QStringLiteral("View/HandPoint"), true));
    DialogButtons::applyCursor(&w);
    keepSplit(w.resourceSplitter(), store, QStringLiteral("View/Resource_size"), 250);
    // Any Active_tab value outside 0..2 opens the first page. Example: a stored 7 gives 0.
    const int tab = store.readInt(QStringLiteral("View/Active_tab"), 0);
    w.libraryPages()->setCurrentIndex(tab >= 0 && tab <= 2 ? tab : 0);
    w.viewCommands().setLibraryVisible(store.readFlag(QStringLiteral("View/Resource_visible"), true));
    keepSplit(w.libraryPages()->librarySplitter(), store, QStringLiteral("View/Libraries_size"), 230);
    // Runs after the bars' and the library's visibility have been set above.
    w.viewCommands().syncToolbarTicks();

    // The editor settings file; missing or damaged, the scheme keeps its defaults.
    EditorSettings settings = w.scheme().settings();
    // settings starts as the scheme's current values and is applied only when Loaded. Damaged
    // keeps the defaults and queues a warning for the window's first show. Missing keeps them
    // without any message.
    switch (w.editorSettingsFile().read(settings)) {
    case EditorSettingsFile::Read::Loaded:
        w.scheme().setSettings(settings);
        break;
    case EditorSettingsFile::Read::Damaged:
        w.warnAtFirstShow(QStringLiteral("Nie można odczytać zapisanych ustawień edytora z pliku\r\n%1.\r\n"
                                         "Użyto ustawień domyślnych.")
                              .arg(QDir::toNativeSeparators(w.editorSettingsFile().path())));
        break;
    case EditorSettingsFile::Read::Missing:
        break;
    }
}

void SaveSettings(MainWindow &w, SettingsStore &store, Failures report)
{
    // Records this executable's path under the "notarion" name in the store.
    store.setAppPath(QStringLiteral("notarion"), QCoreApplication::applicationFilePath());

    const QRect g = w.geometry();
    store.writeInt(WindowKey + QStringLiteral("Left"), g.x());
    store.writeInt(WindowKey + QStringLiteral("Top"), g.y());
    store.writeInt(WindowKey + QStringLiteral("Width"), g.width());
    store.writeInt(WindowKey + QStringLiteral("Height"), g.height());
    // Left, Top, Width and Height come from geometry() even when the window is maximized; State
    // alone records maximization.
    store.writeFlag(WindowKey + QStringLiteral("State"), w.isMaximized());

    saveToolWindows(w, store);

    // Panels hidden now are saved at the size they had when last shown.
    store.writeInt(QStringLiteral("View/HEAD_Size"), shownSize(w.headSplitter(), w.headPanel()->height()));
    store.writeFlag(QStringLiteral("View/HandPoint"), DialogButtons::handCursorEnabled());
    store.writeInt(QStringLiteral("View/Resource_size"), shownSize(w.resourceSplitter(), w.libraryPages()->width()));
    store.writeInt(QStringLiteral("View/Active_tab"), w.libraryPages()->currentIndex());
    store.writeFlag(QStringLiteral("View/Resource_visible"), !w.libraryPages()->isHidden());
    store.writeInt(QStringLiteral("View/Libraries_size"),
                   shownSize(w.libraryPages()->librarySplitter(), w.libraryPages()->builtInPanel()->height()));
    // Messages from both writes are gathered, so that the user sees one report at the end.
    QStringList failures;
    // A failed sync names the store's file, with native separators.
    if (!store.sync())
        failures.append(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(QDir::toNativeSeparators(store.fileName())));

    // Only when this copy changed them, merged with what other copies wrote meanwhile.
    const QString error = w.saveEditorSettings();
    // An empty string from saveEditorSettings counts as success.
    if (!error.isEmpty())
        failures.append(error);

    // One message for the whole exit; every file that failed keeps its previous content.
    if (!failures.isEmpty() && report == Failures::Logged)
        qWarning("%s", qPrintable(failures.join(u'\n')));
    else if (!failures.isEmpty())
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"),
                   QStringLiteral("Nie udało się zapisać ustawień programu:\r\n") + failures.join(QStringLiteral("\r\n"))
                       + QStringLiteral("\r\nPoprzednie ustawienia zostały zachowane."));
}

} // namespace WindowSettings
