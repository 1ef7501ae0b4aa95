// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ElementsPage.h"

#include "navigation/PageBar.h"
#include "navigation/PlaceholderText.h"
#include "navigation/ReferenceCatalogue.h"
#include "navigation/ReferenceIcons.h"
#include "workbench/CommandNames.h"

#include <QApplication>
#include <QHeaderView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Drags only ever copy: a drop target accepting a move would make the view delete the item.
class CopyDragTree : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Whatever actions the view passes in are ignored, and the base drag is started with copy as
    // its only action.
    void startDrag(Qt::DropActions) override { QTreeWidget::startDrag(Qt::CopyAction); }
};

// Builds the item and its whole subtree by recursion. Both image indices are kept in the data
// roles as well as in the icon, so other code can read them back from the item. The children are
// collected first and added with one addChildren call.
QTreeWidgetItem *makeItem(const ReferenceNode &node)
{
    auto *item = new QTreeWidgetItem(QStringList{node.text});
    item->setIcon(0, ReferenceIcon(node.image, node.selectedImage));
    item->setData(0, ElementsPage::ImageRole, node.image);
    item->setData(0, ElementsPage::SelectedImageRole, node.selectedImage);
    QList<QTreeWidgetItem *> children;
    children.reserve(node.children.size());
    for (const ReferenceNode &child : node.children)
        children.append(makeItem(child));
    item->addChildren(children);
    return item;
}

// A null item (no selection) yields nothing. An item counts as a root exactly when it has no
// parent, so no top-level entry ever inserts text.
std::optional<QString> insertTextOf(const QTreeWidgetItem *item, bool forDrop)
{
    if (!item)
        return std::nullopt;
    return ReferenceInsertText(item->text(0), item->parent() == nullptr, forDrop);
}

} // namespace

ElementsPage::ElementsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TAB_Scripting"));

    auto *bar = new PageBar(QStringLiteral("Elementy języków"), this);
    QToolButton *help = bar->addGlyphButton(ComponentName::BTN_Lang_Help, QStringLiteral("pomoc"),
                                            QStringLiteral("Pomoc"),
                                            QStringLiteral("Pomoc do zakładki \"Elementy języków\""));
    QToolButton *expand = bar->addGlyphButton(QStringLiteral("BTN_Lang_Expand"), QStringLiteral("rozwin"),
                                              QStringLiteral("Rozwiń całość"),
                                              QStringLiteral("Rozwiń całość"));
    QToolButton *collapse = bar->addGlyphButton(QStringLiteral("BTN_Lang_Collapse"), QStringLiteral("zwin"),
                                                QStringLiteral("Zwiń całość"),
                                                QStringLiteral("Zwiń całość"));

    // The tree is drag-only: it starts copy drags, takes no drops and allows no editing, so the
    // items keep the catalogue text they were loaded with.
    m_tree = new CopyDragTree(this);
    m_tree->setObjectName(ComponentName::TRE_JS);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setIndentation(19);
    m_tree->setSortingEnabled(false);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->setAcceptDrops(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    // Stretch 1 gives the tree all the height that the bar does not use.
    layout->addWidget(m_tree, 1);

    connect(help, &QToolButton::clicked, this, [this] { Q_EMIT helpRequested(HelpTopic); });
    connect(expand, &QToolButton::clicked, this, &ElementsPage::expandEverything);
    connect(collapse, &QToolButton::clicked, this, &ElementsPage::collapseEverything);
    // A double click inserts with forDrop false, so roots and group captions do nothing. The text
    // is split at its first ".." into an opening and a closing part for the receiver.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (const std::optional<QString> text = insertTextOf(item, false)) {
            const auto [open, close] = SplitPlaceholder(*text);
            Q_EMIT insertRequested(open, close);
        }
    });
}

// Only the first selected item is used. Under single selection there is at most one.
std::optional<QString> ElementsPage::selectedInsertText(bool forDrop) const
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    return insertTextOf(selected.isEmpty() ? nullptr : selected.first(), forDrop);
}

// Updates stay off while every branch opens, so the view repaints once at the end. The first root
// then becomes current and is scrolled into view; an empty tree skips that step.
void ElementsPage::expandEverything()
{
    m_tree->setUpdatesEnabled(false);
    m_tree->expandAll();
    if (QTreeWidgetItem *first = m_tree->topLevelItem(0)) {
        m_tree->setCurrentItem(first);
        m_tree->scrollToItem(first);
    }
    m_tree->setUpdatesEnabled(true);
}

void ElementsPage::collapseEverything()
{
    m_tree->collapseAll();
}

// The catalogue is loaded on the first showing only. m_loaded stops later showings from adding the
// roots a second time.
void ElementsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded)
        load();
}

void ElementsPage::load()
{
    // The flag is set before filling, so it is already true while the load runs.
    m_loaded = true;
    // The first call to ReferenceCatalogue parses the resource, and the wait cursor covers that
    // work. Each setOverrideCursor must be matched by the restoreOverrideCursor below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_tree->setUpdatesEnabled(false);
    QList<QTreeWidgetItem *> roots;
    for (const ReferenceNode &node : ReferenceCatalogue())
        roots.append(makeItem(node));
    m_tree->addTopLevelItems(roots);
    m_tree->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}
