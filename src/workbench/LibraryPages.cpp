// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/CommandNames.h"
#include "workbench/LibraryPages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTabBar>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "workbench/LazyIcon.h"

namespace {
// The status tip keeps these CRLF breaks; the tooltip is given plain newlines.
const QString TreeHint = QStringLiteral(
    "Kliknij podwójnie aby zobaczyć wybrany skrypt w akcji\r\nlub przenieś skrypt do okna edytora aby go otworzyć!");

// Items can be dragged out of the tree to other widgets, but the tree itself takes no drops.
QTreeWidget *libraryTree(const QString &name, QWidget *parent)
{
    auto *tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    tree->setDragEnabled(true);
    tree->setDragDropMode(QAbstractItemView::DragOnly);
    tree->setAcceptDrops(false);
    tree->setToolTip(QString(TreeHint).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    tree->setStatusTip(TreeHint);
    return tree;
}

// The stretch below the header keeps it at the top until replacePage() swaps in the real page.
QWidget *placeholderPage(const QString &name, const QString &caption, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LibraryPages::header(caption, page));
    layout->addStretch();
    return page;
}
} // namespace

QWidget *LibraryPages::header(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    // Spaces are dropped from the name, e.g. "Elementy języków" gives "Header_Elementyjęzyków";
    // two headers with the same caption share a name.
    label->setObjectName(QStringLiteral("Header_") + QString(caption).remove(QLatin1Char(' ')));
    label->setAlignment(Qt::AlignCenter);
    // Without auto-fill the Mid background role would not be painted behind the label.
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Mid);
    label->setForegroundRole(QPalette::BrightText);
    label->setMargin(2);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QToolButton *LibraryPages::pageButton(const QString &name, const QString &caption,
                                      const QString &hint, const QString &icon, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    // An icon-only button with no hint gets an empty tooltip, since its caption is empty too.
    b->setToolTip(hint.isEmpty() ? caption : hint);
    b->setStatusTip(hint);
    b->setAutoRaise(true);
    if (!icon.isEmpty())
        b->setIcon(LazyIcon::Named(icon));
    // An empty caption gives an icon-only button; otherwise the text sits beside the icon.
    b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    return b;
}

LibraryPages::LibraryPages(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PGC_Lib"));
    setIconSize(QSize(14, 14));
    setUsesScrollButtons(true);
    // With no eliding, captions stay whole and the scroll buttons take over when the tabs do not
    // fit.
    tabBar()->setElideMode(Qt::ElideNone);
    // Three captioned tabs must fit the design width of the page control.
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 2px; }"));
    QFont small = tabBar()->font();
    // The tab captions use 85% of the tab bar's point size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    tabBar()->setFont(small);
    setMinimumWidth(120);

    auto *libraries = new QWidget(this);
    libraries->setObjectName(QStringLiteral("TAB_BuildIn"));
    m_splitter = new QSplitter(Qt::Vertical, libraries);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    // Together with the 70-pixel minimum below, no splitter pane can be dragged to nothing.
    m_splitter->setChildrenCollapsible(false);

    m_builtIn = new QWidget(m_splitter);
    m_builtIn->setObjectName(QStringLiteral("PNL_BuiltInLib"));
    m_builtIn->setMinimumHeight(70);
    auto *builtInButtons = new QHBoxLayout;
    builtInButtons->setSpacing(1);
    builtInButtons->addWidget(pageButton(ComponentName::BTN_BuilIn_Help, {},
                                         QStringLiteral("Pomoc do zakładki \"Biblioteki\""),
                                         QStringLiteral("pomoc"), m_builtIn));
    builtInButtons->addWidget(pageButton(ComponentName::BTN_Edit_Lib, QStringLiteral("Edytuj"),
                                         QStringLiteral("Edytuj skrypt z biblioteki"),
                                         QStringLiteral("edytuj"), m_builtIn));
    QToolButton *preview = pageButton(ComponentName::BTN_Preview_Built, QStringLiteral("Podgląd"),
                                      QStringLiteral("Kliknij aby zobaczyć skrypt z biblioteki w akcji"),
                                      QStringLiteral("podglad"), m_builtIn);
    // A split button: clicking the main part triggers it, the arrow opens a menu, and none is
    // attached here.
    preview->setPopupMode(QToolButton::MenuButtonPopup);
    builtInButtons->addWidget(preview);
    // This button has no entry in ComponentName; button() still finds it by this literal name.
    builtInButtons->addWidget(pageButton(QStringLiteral("ToolbarButton971"), {},
                                         QStringLiteral("Wstawienie skryptu na pozycji kursora"),
                                         QStringLiteral("wstaw"), m_builtIn));
    builtInButtons->addStretch();
    m_builtInTree = libraryTree(ComponentName::TRE_Skrypty, m_builtIn);
    auto *builtInLayout = new QVBoxLayout(m_builtIn);
    builtInLayout->setContentsMargins(0, 0, 0, 0);
    builtInLayout->setSpacing(1);
    builtInLayout->addWidget(header(QStringLiteral("Wbudowana"), m_builtIn));
    builtInLayout->addLayout(builtInButtons);
    // Stretch factor 1 gives the tree all the spare height under the header and buttons.
    builtInLayout->addWidget(m_builtInTree, 1);

    m_user = new QWidget(m_splitter);
    m_user->setObjectName(QStringLiteral("Pnl_User_lib"));
    auto *userLayout = new QVBoxLayout(m_user);
    userLayout->setContentsMargins(0, 0, 0, 0);
    userLayout->addWidget(header(QStringLiteral("Użytkownika"), m_user));
    userLayout->addWidget(libraryTree(ComponentName::TRE_Wlasne, m_user), 1);

    // The order sets splitter indexes 0 and 1; setUserPanel() replaces index 1.
    m_splitter->addWidget(m_builtIn);
    m_splitter->addWidget(m_user);
    m_splitter->setHandleWidth(3);
    auto *libLayout = new QVBoxLayout(libraries);
    libLayout->setContentsMargins(0, 0, 0, 0);
    libLayout->addWidget(m_splitter);

    // Tab order is fixed: the setters replace tabs 1 and 2 by index, so inserting a tab earlier
    // would shift them.
    addTab(libraries, LazyIcon::Named(QStringLiteral("formularz")), QStringLiteral("Biblioteki"));
    addTab(placeholderPage(QStringLiteral("TAB_Scripting"), QStringLiteral("Elementy języków"), this),
           LazyIcon::Named(QStringLiteral("jskrypt")), QStringLiteral("Elementy"));
    addTab(placeholderPage(QStringLiteral("TAB_Func"), QStringLiteral("Składniki skryptu"), this),
           LazyIcon::Named(QStringLiteral("funkcja1")), QStringLiteral("Nawigator"));
    tabBar()->setTabToolTip(2, QStringLiteral("Szybki dostęp do składników bieżącego skryptu"));
}

QToolButton *LibraryPages::button(const QString &name) const
{
    // findChild searches every descendant, including widgets on pages set later, and returns the
    // first with this name.
    QToolButton *found = findChild<QToolButton *>(name);
    // A misspelt name would leave what is connected to it silently doing nothing.
    if (!found)
        qWarning("LibraryPages: no button named \"%s\"", qPrintable(name));
    return found;
}

void LibraryPages::replacePage(int index, QWidget *page, const QString &caption, const QString &icon)
{
    // removeTab does not delete the page, so the old widget is kept and deleted only after its
    // replacement is in place.
    QWidget *old = widget(index);
    // Removing the current tab moves the selection away; this restores it on the new page.
    const bool current = currentIndex() == index;
    removeTab(index);
    insertTab(index, page, LazyIcon::Named(icon), caption);
    if (current)
        setCurrentIndex(index);
    delete old;
}

void LibraryPages::setElementsPage(QWidget *page)
{
    replacePage(1, page, QStringLiteral("Elementy"), QStringLiteral("jskrypt"));
}

void LibraryPages::setNavigatorPage(QWidget *page)
{
    replacePage(2, page, QStringLiteral("Nawigator"), QStringLiteral("funkcja1"));
    // The new tab carries no tooltip, so it is set again.
    tabBar()->setTabToolTip(2, QStringLiteral("Szybki dostęp do składników bieżącego skryptu"));
}

void LibraryPages::setUserPanel(QWidget *panel)
{
    QWidget *old = m_user;
    // m_user is updated before the old panel is deleted, so userPanel() never hands out a deleted
    // widget.
    m_splitter->replaceWidget(1, panel);
    m_user = panel;
    delete old;
}
