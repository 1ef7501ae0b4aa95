// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/NavigatorPage.h"

#include "navigation/PageBar.h"
#include "navigation/ReferenceIcons.h"
#include "navigation/ScriptComponents.h"
#include "workbench/CommandNames.h"

#include <QHeaderView>
#include <QPainter>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Report-style grid lines, which a tree view does not draw by itself.
class GridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base delegate paints first. A Midlight line is then drawn on each cell's bottom and
    // right edges, so neighbouring cells together form a grid. save and restore keep the pen
    // change from reaching later painting.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        const QRect r = option.rect;
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
};

} // namespace

NavigatorPage::NavigatorPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TAB_Func"));
    // The same text serves as both tooltip and status tip, here and for the list below.
    const QString pageHint = QStringLiteral("Szybki dostęp do składników bieżącego skryptu");
    setToolTip(pageHint);
    setStatusTip(pageHint);

    auto *bar = new PageBar(QStringLiteral("Składniki skryptu"), this);
    QToolButton *help = bar->addGlyphButton(ComponentName::BTN_Func_Help, QStringLiteral("pomoc"),
                                            QStringLiteral("Pomoc"),
                                            QStringLiteral("Pomoc do zakładki \"Nawigator\""));
    QToolButton *jump = bar->addGlyphButton(QStringLiteral("BTN_Func_Jump"), QStringLiteral("skok"),
                                            QStringLiteral("Skok"),
                                            QStringLiteral("Skok do wybranego składnika"));
    QToolButton *refreshButton = bar->addTextButton(QStringLiteral("BTN_Refresh_Func"),
                                                    QStringLiteral("Odśwież"),
                                                    QStringLiteral("Odśwież listę"));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("LST_Functions"));
    const QString listHint = QStringLiteral("Kliknij podwójnie aby przejść do składnika");
    m_list->setToolTip(listHint);
    m_list->setStatusTip(listHint);
    // The third column holds each component's line number. It stays hidden, and jumpTo reads it
    // back from there.
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QStringLiteral("Składnik"), QStringLiteral("Sekcja"), QString()});
    m_list->setColumnWidth(CaptionColumn, 164);
    m_list->setColumnHidden(LineColumn, true);
    m_list->header()->setSectionsClickable(false);
    m_list->setSortingEnabled(false);
    // Every row is top-level, so there is neither a branch decoration nor expanding.
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse tracking and the hover attribute let the style draw a hover highlight under the
    // pointer.
    m_list->setMouseTracking(true);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    // The delegate is parented to the list and is deleted with it.
    m_list->setItemDelegate(new GridDelegate(m_list));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_list, 1);

    connect(help, &QToolButton::clicked, this, [this] { Q_EMIT helpRequested(HelpTopic); });
    connect(jump, &QToolButton::clicked, this, &NavigatorPage::jumpToSelected);
    connect(refreshButton, &QToolButton::clicked, this, &NavigatorPage::refresh);
    // A double click jumps at once, just like the jump button does for the selected row.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { jumpTo(item); });
}

// Until a source is set, refresh produces an empty list.
void NavigatorPage::setTextSource(std::function<QString(int)> source)
{
    m_source = std::move(source);
}

void NavigatorPage::refresh()
{
    // Both sections are read and scanned on every refresh, so the list reflects the panes only as
    // of that moment.
    const QList<ScriptComponent> components =
        m_source ? ScanScriptComponents(m_source(HeadSection), m_source(BodySection))
                 : QList<ScriptComponent>();
    // Image 0 is the one icon shared by every row.
    const QIcon icon = ReferenceIcon(0);
    QList<QTreeWidgetItem *> items;
    items.reserve(components.size());
    for (const ScriptComponent &c : components) {
        auto *item = new QTreeWidgetItem(
            QStringList{c.caption, ScriptSectionName(c.section), QString::number(c.line)});
        item->setIcon(CaptionColumn, icon);
        items.append(item);
    }
    // All items are built before the old ones are cleared, and the swap happens with updates off,
    // so the view repaints once.
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    m_list->addTopLevelItems(items);
    m_list->setUpdatesEnabled(true);
}

void NavigatorPage::jumpToSelected()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (!selected.isEmpty())
        jumpTo(selected.first());
}

void NavigatorPage::jumpTo(const QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The section is recovered by comparing the shown section name with the head section's name.
    // Any other text means the body.
    const int section = item->text(SectionColumn) == ScriptSectionName(HeadSection) ? HeadSection
                                                                                     : BodySection;
    // The line number comes back from the hidden column's text. Text that does not convert gives
    // 0.
    Q_EMIT jumpRequested(section, item->text(LineColumn).toInt());
}

void NavigatorPage::showEvent(QShowEvent *event)
{
    // The base handler runs first. A refresh then follows only for shows the application itself
    // causes, such as switching to this page.
    QWidget::showEvent(event);
    // A window restored from the task bar is no new visit of the page.
    if (!event->spontaneous())
        refresh();
}
