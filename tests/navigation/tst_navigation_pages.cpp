// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "navigation/ElementsPage.h"
#include "navigation/NavigatorPage.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Follows column-0 texts from the top level down, taking the first match at each level. It returns
// nullptr as soon as a step is missing, and also for an empty path.
QTreeWidgetItem *itemAt(QTreeWidget *tree, const QStringList &path)
{
    QTreeWidgetItem *found = nullptr;
    for (const QString &text : path) {
        const int count = found ? found->childCount() : tree->topLevelItemCount();
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem *candidate = found ? found->child(i) : tree->topLevelItem(i);
            if (candidate->text(0) == text)
                next = candidate;
        }
        if (!next)
            return nullptr;
        found = next;
    }
    return found;
}

// Ancestors are expanded and the item scrolled into view first; otherwise visualItemRect returns
// an empty rect and there is no point to click. A single click precedes the double click at the
// same spot.
void doubleClick(QTreeWidget *tree, QTreeWidgetItem *item)
{
    for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    tree->scrollToItem(item);
    const QRect rect = tree->visualItemRect(item);
    // QVERIFY only returns from this helper on failure; the calling test goes on, but the failure
    // is already recorded.
    QVERIFY(rect.isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

// Counts every item by default; pass NotHidden or another filter to count only those.
int countItems(QTreeWidget *tree, QTreeWidgetItemIterator::IteratorFlags flags = QTreeWidgetItemIterator::All)
{
    int n = 0;
    for (QTreeWidgetItemIterator it(tree, flags); *it; ++it)
        ++n;
    return n;
}

// The button is found by object name, and a missing name fails with that name as the message.
void click(QWidget *page, const char *button)
{
    auto *b = page->findChild<QToolButton *>(QString::fromLatin1(button));
    QVERIFY2(b, button);
    b->click();
}

} // namespace

class TestNavigationPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tree is empty until the first show. Showing again must keep the same items and their
    // expanded state instead of rebuilding them.
    void elementsTreeLoadsOnFirstShowOnly()
    {
        ElementsPage page;
        QCOMPARE(page.objectName(), u"TAB_Scripting"_s);
        auto *tree = page.findChild<QTreeWidget *>(u"TRE_JS"_s);
        QVERIFY(tree);
        QCOMPARE(tree->topLevelItemCount(), 0);

        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // 591 matches countNodes over ReferenceCatalogue() in tst_reference_catalogue, so the tree
        // holds the whole catalogue.
        QCOMPARE(countItems(tree), 591);
        QCOMPARE(tree->topLevelItemCount(), 3);
        // No busy cursor may remain once loading finishes.
        QVERIFY(!QApplication::overrideCursor());

        QTreeWidgetItem *agent = itemAt(tree, {u"VBScript"_s, u"Navigator"_s, u"navigator.userAgent"_s});
        QVERIFY(agent);
        // This leaf is one of the image exceptions listed in
        // leafImagesFollowTheRuleButThreeExceptions, so the tree keeps both image numbers from the
        // catalogue.
        QCOMPARE(agent->data(0, ElementsPage::ImageRole).toInt(), 1);
        QCOMPARE(agent->data(0, ElementsPage::SelectedImageRole).toInt(), 11);

        agent->parent()->setExpanded(true);
        page.hide();
        page.show();
        QCOMPARE(countItems(tree), 591);
        // Comparing pointers proves the item was not recreated on the second show.
        QCOMPARE(itemAt(tree, {u"VBScript"_s, u"Navigator"_s, u"navigator.userAgent"_s}), agent);
        QVERIFY(agent->parent()->isExpanded());
    }

    // emitted holds the open and close parts of one insertRequested signal. They follow
    // SplitPlaceholder, so a keyword sends its text with an empty close.
    void doubleClickInsertsSplitText_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("emitted"); // open and close, or empty for nothing
        QTest::newRow("root") << QStringList{u"JavaScript"_s} << QStringList{};
        QTest::newRow("group") << QStringList{u"JavaScript"_s, u"Window"_s} << QStringList{};
        QTest::newRow("keyword group")
            << QStringList{u"VBScript"_s, u"Reserved words"_s} << QStringList{};
        QTest::newRow("keyword") << QStringList{u"JavaScript"_s, u"Reserved words"_s, u"var"_s}
                                 << QStringList{u"var"_s, QString()};
        // The text is split at its ".." placeholder, so the caret can land between "history.back("
        // and ")".
        QTest::newRow("method")
            << QStringList{u"JavaScript"_s, u"Window"_s, u"History"_s, u"history.back(..)"_s}
            << QStringList{u"history.back("_s, u")"_s};
        // Only the first ".." splits; the rest of the text stays in the close part.
        QTest::newRow("first placeholder of two")
            << QStringList{u"VBScript"_s, u"Window"_s, u"window.open(\"..\", \"\")"_s}
            << QStringList{u"window.open(\""_s, u"\", \"\")"_s};
        QTest::newRow("event")
            << QStringList{u"Events"_s, u"Window"_s, u"Document"_s, u"onClick=\"..\""_s}
            << QStringList{u"onClick=\""_s, u"\""_s};
    }

    void doubleClickInsertsSplitText()
    {
        QFETCH(QStringList, path);
        QFETCH(QStringList, emitted);
        ElementsPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy inserted(&page, &ElementsPage::insertRequested);
        QTreeWidgetItem *item = itemAt(page.tree(), path);
        QVERIFY(item);
        doubleClick(page.tree(), item);
        // Roots and groups, including a keyword group, must emit nothing on double click.
        if (emitted.isEmpty()) {
            QCOMPARE(inserted.count(), 0);
        } else {
            QCOMPARE(inserted.count(), 1);
            QCOMPARE(inserted[0][0].toString(), emitted[0]);
            QCOMPARE(inserted[0][1].toString(), emitted[1]);
        }
    }

    // Selection rules: with nothing current, or with a root current, there is no text. A group
    // gives its name only for a drop (true). A leaf gives its full text unsplit.
    void dropTextOfSelection()
    {
        ElementsPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTreeWidget *tree = page.tree();
        QCOMPARE(page.selectedInsertText(true), std::nullopt);
        tree->setCurrentItem(itemAt(tree, {u"Events"_s}));
        QCOMPARE(page.selectedInsertText(true), std::nullopt);
        tree->setCurrentItem(itemAt(tree, {u"Events"_s, u"Window"_s}));
        QCOMPARE(page.selectedInsertText(true), std::optional<QString>(u"Window"_s));
        QCOMPARE(page.selectedInsertText(false), std::nullopt);
        tree->setCurrentItem(itemAt(tree, {u"JavaScript"_s, u"Window"_s, u"window.alert(\"..\")"_s}));
        QCOMPARE(page.selectedInsertText(true), std::optional<QString>(u"window.alert(\"..\")"_s));
        QTreeWidgetItem *group = itemAt(tree, {u"Events"_s, u"Window"_s});
        tree->scrollToItem(group);
        // A right click also makes the clicked group current, so its drop text follows.
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(group).center());
        QCOMPARE(page.selectedInsertText(true), std::optional<QString>(u"Window"_s));
        // The tree is a drag source only; it does not accept drops.
        QVERIFY(tree->dragEnabled());
        QVERIFY(!tree->acceptDrops());
    }

    void expandAllThenCollapseAll()
    {
        ElementsPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy help(&page, &ElementsPage::helpRequested);
        // After expanding all, all 591 items are visible and no group remains collapsed.
        click(&page, "BTN_Lang_Expand");
        QCOMPARE(countItems(page.tree(), QTreeWidgetItemIterator::NotHidden), 591);
        int collapsedGroups = 0;
        for (QTreeWidgetItemIterator it(page.tree(), QTreeWidgetItemIterator::HasChildren); *it; ++it)
            collapsedGroups += (*it)->isExpanded() ? 0 : 1;
        QCOMPARE(collapsedGroups, 0);
        // Expanding all also makes the first root current.
        QCOMPARE(page.tree()->currentItem(), page.tree()->topLevelItem(0));
        click(&page, "BTN_Lang_Collapse");
        int expanded = 0;
        for (QTreeWidgetItemIterator it(page.tree()); *it; ++it)
            expanded += (*it)->isExpanded() ? 1 : 0;
        QCOMPARE(expanded, 0);
        // The help button sends a single helpRequested carrying 497.
        click(&page, "BTN_Lang_Help");
        QCOMPARE(help.count(), 1);
        QCOMPARE(help[0][0].toInt(), 497);
    }

    void navigatorListsJumpsAndStaysASnapshot()
    {
        // The page reads text per section through the callback: 0 gives head, any other section
        // gives body. The lambda captures by reference, so later edits to head and body are seen
        // by later scans.
        QString head = u"function zeta() {\r\n}\r\n"_s;
        QString body = u"<SCRIPT>\r\nfor (i=0;i<3;i++) if (x) y();\r\nfunction alpha(a) {\r\n"_s;
        NavigatorPage page;
        page.setTextSource([&](int section) { return section == 0 ? head : body; });
        QCOMPARE(page.objectName(), u"TAB_Func"_s);
        auto *list = page.findChild<QTreeWidget *>(u"LST_Functions"_s);
        QVERIFY(list);
        QCOMPARE(list->topLevelItemCount(), 0);

        // The list stays empty until the page is first shown, which triggers the scan.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(list->headerItem()->text(0), u"Składnik"_s);
        QCOMPARE(list->headerItem()->text(1), u"Sekcja"_s);
        QCOMPARE(list->columnWidth(0), 164);
        // The line column is hidden but still filled, so text(2) can be read.
        QVERIFY(list->isColumnHidden(NavigatorPage::LineColumn));
        QStringList rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            rows.append(item->text(0) + u'|' + item->text(1) + u'|' + item->text(2));
        }
        // Rows are ordered by their text, not by section: "function zeta()" from Head comes last.
        // Line numbers are 0-based within each section, so alpha on body's third line is 2.
        QCOMPARE(rows, (QStringList{u"for (i=0;i<3;i++)|Body|1"_s, u"for (i=0;i<3;i++)|Body|1"_s,
                                    u"function alpha(a)|Body|2"_s, u"function zeta()|Head|0"_s}));

        QSignalSpy jumps(&page, &NavigatorPage::jumpRequested);
        // With no current item, Jump emits nothing.
        click(&page, "BTN_Func_Jump");
        QCOMPARE(jumps.count(), 0);

        // Lines inserted above after the scan: the entry still names the old index.
        body.prepend(u"\r\n\r\n"_s);
        doubleClick(list, list->topLevelItem(2));
        QCOMPARE(jumps.count(), 1);
        // Jumps carry the section first and the line second.
        QCOMPARE(jumps[0][0].toInt(), 1);
        QCOMPARE(jumps[0][1].toInt(), 2);

        list->setCurrentItem(list->topLevelItem(3));
        click(&page, "BTN_Func_Jump");
        QCOMPARE(jumps.count(), 2);
        QCOMPARE(jumps[1][0].toInt(), 0);
        QCOMPARE(jumps[1][1].toInt(), 0);

        click(&page, "BTN_Refresh_Func");
        // Refresh rescans, so the two prepended lines move alpha from 2 to 4.
        QCOMPARE(list->topLevelItem(2)->text(2), u"4"_s);
        head.clear();
        page.hide();
        page.show();
        // Unlike the elements tree, the list is rescanned on every show; with head now empty, zeta
        // is gone and 3 rows remain.
        QCOMPARE(list->topLevelItemCount(), 3);

        QSignalSpy help(&page, &NavigatorPage::helpRequested);
        click(&page, "BTN_Func_Help");
        // value() returns a default value when no signal arrived, so a missing emission fails the
        // comparison instead of indexing out of range.
        QCOMPARE(help.value(0).value(0).toInt(), 497);
    }
};

// QTEST_MAIN creates the QApplication the widget pages need.
QTEST_MAIN(TestNavigationPages)
#include "tst_navigation_pages.moc"
