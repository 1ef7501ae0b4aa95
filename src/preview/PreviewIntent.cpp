// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewIntent.h"

#include <QAbstractItemView>
#include <QAction>
#include <QEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"

namespace {

// The tab bar has no hover signal of its own: the pointer over the preview's tab is read here.
class TabHover : public QObject
{
public:
    // Parented to the tab bar, so the filter goes away with it.
    TabHover(QTabWidget *book, QWidget *page, std::function<void()> warm)
        : QObject(book->tabBar())
        , m_book(book)
        , m_page(page)
        , m_warm(std::move(warm))
    {
        // Without mouse tracking the tab bar gets MouseMove only while a button is held.
        book->tabBar()->setMouseTracking(true);
        book->tabBar()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            // Checked on every move, so `warm` runs again and again while the pointer stays on the
            // preview's tab.
            if (m_book->tabBar()->tabAt(at) == m_book->indexOf(m_page))
                m_warm();
        }
        // Never consumes the event: the tab bar still handles its own hovering and clicks.
        return false;
    }

private:
    QTabWidget *m_book;
    QWidget *m_page;
    std::function<void()> m_warm;
};

// The nearest QTabWidget among the page and its ancestors; nullptr when none holds it.
QTabWidget *bookOf(QWidget *page)
{
    for (QWidget *w = page; w; w = w->parentWidget())
        if (auto *book = qobject_cast<QTabWidget *>(w))
            return book;
    return nullptr;
}

void watchTree(QWidget *window, QLatin1StringView name, const std::function<void()> &warm)
{
    // Does nothing when the tree is not found or has no selection model yet.
    auto *tree = window->findChild<QAbstractItemView *>(name);
    if (tree && tree->selectionModel())
        QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, tree, [warm] { warm(); });
}

} // namespace

void WatchPreviewIntent(Workbench &window, std::function<void()> warm)
{
    QWidget *page = window.previewPage();
    // No hover watch when the preview page stands in no tab widget.
    if (QTabWidget *book = page ? bookOf(page) : nullptr)
        new TabHover(book, page, warm);

    CommandTable &c = window.commands();
    // Hovering any of these commands, in a menu or on a bar, counts as intent.
    for (const QLatin1StringView name : {CommandName::Podgld1, CommandName::POP_Podglad, CommandName::Przycisk_OK,
                                         CommandName::MMNU_V_Zgodnosc, CommandName::Showeditortab1,
                                         CommandName::MMNU_V_Zywo})
        if (QAction *a = c.action(name))
            QObject::connect(a, &QAction::hovered, a, [warm] { warm(); });
    // The live preview switched on (also as the window comes back with it on) shows a page now.
    if (QAction *live = c.action(CommandName::MMNU_V_Zywo))
        QObject::connect(live, &QAction::toggled, live, [warm](bool on) {
            if (on)
                warm();
        });
    // Opening either preview menu warms before its items are even shown.
    for (const QLatin1StringView name : {CommandName::Pop_Prev, CommandName::POP_PRev_Ed})
        if (QMenu *menu = c.menu(name))
            QObject::connect(menu, &QMenu::aboutToShow, menu, [warm] { warm(); });
    if (auto *button = window.dialogParent()->findChild<QToolButton *>(ComponentName::BTN_Preview_Built))
        QObject::connect(button, &QToolButton::pressed, button, [warm] { warm(); });

    // The user library's tree is built after the first paint, on a later turn.
    QWidget *top = window.dialogParent();
    watchTree(top, ComponentName::TRE_Skrypty, warm);
    // A zero-delay shot runs on the next turn of the event loop, after that tree exists; with
    // `top` as context it is dropped if the window goes first.
    QTimer::singleShot(0, top, [top, warm] { watchTree(top, ComponentName::TRE_Wlasne, warm); });
}
