// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "LibraryTestIo.h"
#include "support/ScriptedDialogs.h"
#include "library/user/UserLibraryPanel.h"

namespace {

// Flattens the tree two levels deep: each category, followed by its scripts marked with a leading
// >.
QStringList Outline(const QTreeWidget *tree)
{
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *category = tree->topLevelItem(i);
        lines.append(category->text(0));
        for (int j = 0; j < category->childCount(); ++j)
            lines.append(u'>' + category->child(j)->text(0));
    }
    return lines;
}

// Gives an empty string both for an empty file and for a missing one.
QString ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestUserLibraryPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstStartAndReload();
    void saveIntoTwoCategoriesAndReload();
    void buttonsFollowSelection();
    void categoryIconFollowsExpansion();
    void newCategoryRenamedInPlaceTrimmed();
    void onlyCategoryLabelsEditable();
    void deleteCategoryAfterItsScript();
    void commandsAskMainWindow();
    void treeFocusReported();
    void previewNeedsSelection();
    void scriptDragsAsItsFile();
    void twoWindowsOnOneFolder();

private:
    QTreeWidget *tree() const { return m_panel->findChild<QTreeWidget *>(u"TRE_Wlasne"_qs); }
    QToolButton *button(const char *name) const { return m_panel->findChild<QToolButton *>(QLatin1String(name)); }
    void makePanel();
    void saveAs(const QString &name, const ScriptFragments &script);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<UserLibraryPanel> m_panel;
};

void TestUserLibraryPanel::init()
{
    // Each test gets a new temporary folder. user-scripts is not created here, so the panel's
    // first load starts from nothing.
    m_dir = std::make_unique<QTemporaryDir>();
    // No trailing slash, so the paths below append /name.
    m_folder = m_dir->path() + u"/user-scripts"_qs;
    m_dialogs = std::make_unique<ScriptedDialogs>();
    makePanel();
}

void TestUserLibraryPanel::cleanup()
{
    // The panel is destroyed before the dialogs, the reverse of the order they were made.
    m_panel.reset();
    m_dialogs.reset();
}

void TestUserLibraryPanel::makePanel()
{
    // Calling this again replaces the panel with one that reads the same folder afresh; tests use
    // that to check what reached disk.
    m_panel = std::make_unique<UserLibraryPanel>(m_folder, LibraryTestIo());
    m_panel->show();
    // Fills the tree from the folder; tests expect the default category and file after this call
    // alone.
    m_panel->Okresl_Skrypty();
}

void TestUserLibraryPanel::saveAs(const QString &name, const ScriptFragments &script)
{
    // The next name prompt answers with name.
    m_dialogs->promptAnswers.enqueue(name);
    // A QVERIFY failure inside a helper returns only from the helper, but it is recorded and fails
    // the calling test function.
    QVERIFY(m_panel->saveScript(script));
}

void TestUserLibraryPanel::firstStartAndReload()
{
    QCOMPARE(m_panel->objectName(), u"Pnl_User_lib"_qs);
    // On first start the folder gets one category, Użytkownika. It is selected and written to
    // uscripts.dat with a CR LF end, without any question.
    QCOMPARE(Outline(tree()), QStringList{u"Użytkownika"_qs});
    QCOMPARE(tree()->currentItem(), tree()->topLevelItem(0));
    QCOMPARE(ReadAll(m_folder + u"/uscripts.dat"_qs), u"Użytkownika\r\n"_qs);
    QVERIFY(m_dialogs->asked.isEmpty());
}

void TestUserLibraryPanel::saveIntoTwoCategoriesAndReload()
{
    // The fragments end in CR LF or a lone CR, so the reread comparison checks that line ends are
    // kept exactly.
    const ScriptFragments clock{u"<script>zegar</script>\r\n"_qs, u"<div>zegar</div>\r"_qs};
    const ScriptFragments menu{u"menu\r\n"_qs, u"lista\r"_qs};
    saveAs(u"Zegar"_qs, clock);
    // After a save, the new script becomes the current item.
    QCOMPARE(tree()->currentItem()->text(0), u"Zegar"_qs);
    // Adds Nowa kategoria as the second root.
    m_panel->BTN_AddCategClick();
    // Selecting the new category makes it the target of the next save.
    tree()->setCurrentItem(tree()->topLevelItem(1));
    saveAs(u"Menu"_qs, menu);
    QCOMPARE(Outline(tree()), (QStringList{u"Użytkownika"_qs, u">Zegar"_qs, u"Nowa kategoria"_qs, u">Menu"_qs}));

    // Saving again with the script selected proposes its name and replaces it without a new node.
    m_dialogs->confirmAnswers.enqueue(DialogService::Answer::Yes);
    // The clock fragments written here are what readSelectedScript must return after the reload.
    saveAs(u"menu"_qs, clock);
    QCOMPARE(tree()->currentItem(), tree()->topLevelItem(1));
    // Still four lines, so no node was added.
    QCOMPARE(Outline(tree()).size(), 4);

    // A new panel over the same folder reads everything back from disk.
    makePanel();
    QCOMPARE(Outline(tree()), (QStringList{u"Użytkownika"_qs, u">Zegar"_qs, u"Nowa kategoria"_qs, u">Menu"_qs}));
    // A screenshot is taken only when the environment variable names a folder.
    if (qEnvironmentVariableIsSet("NOTARION_SHOT_DIR")) {
        tree()->expandAll();
        m_panel->resize(260, 240);
        m_panel->grab().save(qEnvironmentVariable("NOTARION_SHOT_DIR") + u"/user-library.png"_qs);
    }
    tree()->setCurrentItem(tree()->topLevelItem(1)->child(0));
    // Menu's file now holds the clock fragments written by the replacing save.
    QCOMPARE(m_panel->readSelectedScript(), clock);
    tree()->setCurrentItem(tree()->topLevelItem(1));
    // A category has no script to read.
    QCOMPARE(m_panel->readSelectedScript(), std::nullopt);
}

void TestUserLibraryPanel::buttonsFollowSelection()
{
    // Empty fragments are enough, because only the node matters here.
    saveAs(u"Zegar"_qs, {});
    tree()->expandAll();
    // The order script, category, script checks each change of button state in both directions.
    for (const bool script : {true, false, true}) {
        // A right click selects the node under the mouse.
        QTreeWidgetItem *item = script ? tree()->topLevelItem(0)->child(0) : tree()->topLevelItem(0);
        QTest::mouseClick(tree()->viewport(), Qt::RightButton, {}, tree()->visualItemRect(item).center());
        QCOMPARE(tree()->selectedItems(), QList<QTreeWidgetItem *>{item});
        // Edit, preview and insert follow the selection: enabled for a script, disabled for a
        // category. Add and delete stay enabled for either.
        for (const char *name : {"BTN_Edit_Script_User", "BTN_Preview_Script_User", "BTN_User_Insert"})
            QCOMPARE(button(name)->isEnabled(), script);
        QVERIFY(button("BTN_AddCateg")->isEnabled());
        QVERIFY(button("BTN_Del_Item")->isEnabled());
    }
}

void TestUserLibraryPanel::categoryIconFollowsExpansion()
{
    saveAs(u"Zegar"_qs, {});
    QTreeWidgetItem *category = tree()->topLevelItem(0);
    // cacheKey identifies an icon's data, so equal keys mean the same icon.
    const qint64 script = category->child(0)->icon(0).cacheKey();
    category->setExpanded(false);
    const qint64 closed = category->icon(0).cacheKey();
    category->setExpanded(true);
    const qint64 open = category->icon(0).cacheKey();
    // The expanded and collapsed icons differ; collapsing again restores the first one, and the
    // script's icon is unaffected.
    QVERIFY(open != closed);
    category->setExpanded(false);
    QCOMPARE(category->icon(0).cacheKey(), closed);
    QCOMPARE(category->child(0)->icon(0).cacheKey(), script);
    // Expanding and collapsing write nothing. The file still holds only the category and its
    // script, indented by one space.
    QCOMPARE(ReadAll(m_folder + u"/uscripts.dat"_qs), u"Użytkownika\r\n Zegar\r\n"_qs);
}

void TestUserLibraryPanel::newCategoryRenamedInPlaceTrimmed()
{
    // Adding a category writes it under its default name at once, before any editing.
    button("BTN_AddCateg")->click();
    QCOMPARE(ReadAll(m_folder + u"/uscripts.dat"_qs), u"Użytkownika\r\nNowa kategoria\r\n"_qs);
    // The in-place editor is the only line edit under the tree.
    auto *editor = tree()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), u"Nowa kategoria"_qs);
    editor->setText(u"  Zegary  "_qs);
    // Return commits the edit. QTRY waits because the new text may arrive after the key event is
    // handled.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(tree()->topLevelItem(1)->text(0), u"Zegary"_qs);
    // The committed name is stored trimmed.
    QCOMPARE(ReadAll(m_folder + u"/uscripts.dat"_qs), u"Użytkownika\r\nZegary\r\n"_qs);
}

void TestUserLibraryPanel::onlyCategoryLabelsEditable()
{
    saveAs(u"Zegar"_qs, {});
    // After the save the script is current. F2 on it opens no editor and leaves its text as it
    // was.
    tree()->setFocus();
    QTest::keyClick(tree(), Qt::Key_F2);
    QVERIFY(!tree()->findChild<QLineEdit *>());
    QCOMPARE(tree()->topLevelItem(0)->child(0)->text(0), u"Zegar"_qs);

    tree()->setCurrentItem(tree()->topLevelItem(0));
    QTest::keyClick(tree(), Qt::Key_F2);
    // On a category, F2 opens the editor.
    QVERIFY(tree()->findChild<QLineEdit *>());
}

void TestUserLibraryPanel::deleteCategoryAfterItsScript()
{
    saveAs(u"Zegar"_qs, {});
    tree()->setCurrentItem(tree()->topLevelItem(0));
    // A category with scripts is not deleted: a warning with this caption is shown and both lines
    // remain.
    button("BTN_Del_Item")->click();
    QCOMPARE(m_dialogs->asked.last().caption, u"Uwaga! Kategoria zawiera skrypty!"_qs);
    QCOMPARE(Outline(tree()).size(), 2);

    tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
    // Deleting a script asks for confirmation; the yes removes both its node and its file.
    m_dialogs->confirmAnswers.enqueue(DialogService::Answer::Yes);
    button("BTN_Del_Item")->click();
    QVERIFY(!QFile::exists(m_folder + u"/Zegar.js"_qs));
    QCOMPARE(Outline(tree()), QStringList{u"Użytkownika"_qs});

    // Deleting an empty category asks nothing, so the question count must not change.
    const qsizetype asked = m_dialogs->asked.size();
    tree()->setCurrentItem(tree()->topLevelItem(0));
    button("BTN_Del_Item")->click();
    QCOMPARE(m_dialogs->asked.size(), asked);
    QCOMPARE(tree()->topLevelItemCount(), 0);
    // ReadAll gives an empty string both for an empty file and for a missing one, so either
    // passes.
    QCOMPARE(ReadAll(m_folder + u"/uscripts.dat"_qs), QString());
}

void TestUserLibraryPanel::commandsAskMainWindow()
{
    saveAs(u"Zegar"_qs, {});
    QSignalSpy page(m_panel.get(), &UserLibraryPanel::editorPageRequested);
    QSignalSpy load(m_panel.get(), &UserLibraryPanel::loadScriptRequested);
    QSignalSpy append(m_panel.get(), &UserLibraryPanel::appendScriptRequested);
    QSignalSpy preview(m_panel.get(), &UserLibraryPanel::previewScriptRequested);
    const QString file = m_folder + u"/Zegar.js"_qs;

    // Zegar is still selected after the save, so each button runs once for it.
    button("BTN_Edit_Script_User")->click();
    button("BTN_User_Insert")->click();
    button("BTN_Preview_Script_User")->click();
    // Edit and insert each request the editor page; preview does not.
    QCOMPARE(page.size(), 2);
    // Load, append and preview each carry the script's full file path.
    QCOMPARE(load.value(0).value(0).toString(), file);
    QCOMPARE(append.value(0).value(0).toString(), file);
    QCOMPARE(preview.value(0).value(0).toString(), file);

    // The slots run for a category as well (the buttons are then disabled, not the menu items).
    tree()->setCurrentItem(tree()->topLevelItem(0));
    // Calling the click slots directly bypasses the disabled buttons.
    m_panel->BTN_Dodaj_ZULibClick();
    m_panel->BTN_User_InsertClick();
    m_panel->BTN_Preview_Script_UserClick();
    // The page request still comes twice, but no load, append or preview signal is added to the
    // three from before.
    QCOMPARE(page.size(), 4);
    QCOMPARE(load.size() + append.size() + preview.size(), 3);
    QVERIFY(m_dialogs->asked.size() == 1);  // the name prompt only
}

void TestUserLibraryPanel::treeFocusReported()
{
    QSignalSpy entered(m_panel.get(), &UserLibraryPanel::treeEntered);
    // Focus changes reach widgets only in the active window, so the test waits for activation
    // first.
    m_panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
    // Focus goes to a button first, so moving it to the tree is an entry that treeEntered reports
    // exactly once.
    button("BTN_AddCateg")->setFocus();
    tree()->setFocus();
    QTRY_COMPARE(entered.size(), 1);
}

void TestUserLibraryPanel::previewNeedsSelection()
{
    tree()->clearSelection();
    m_panel->BTN_Preview_Script_UserClick();
    QCOMPARE(m_dialogs->asked.size(), 1);
    QCOMPARE(m_dialogs->asked.last().caption, u"Informacja!"_qs);
    QCOMPARE(m_dialogs->asked.last().text, u"Proszę wybrać skrypt z biblioteki użytkownika!"_qs);
    QCOMPARE(m_dialogs->asked.last().icon, DialogService::Icon::Error);
}

void TestUserLibraryPanel::scriptDragsAsItsFile()
{
    saveAs(u"Zegar"_qs, {});
    QAbstractItemModel *model = tree()->model();
    const QModelIndex category = model->index(0, 0);
    // Mime data for the Zegar script index under the first category; the unique_ptr takes
    // ownership of the returned object.
    std::unique_ptr<QMimeData> data(model->mimeData({model->index(0, 0, category)}));
    QVERIFY(data);
    // The payload is the script's file path in UTF-8.
    QCOMPARE(QString::fromUtf8(data->data(UserLibraryPanel::scriptMimeType())), m_folder + u"/Zegar.js"_qs);
    // Categories cannot be dragged, and the tree accepts no drops.
    QVERIFY(!(model->flags(category) & Qt::ItemIsDragEnabled));
    QVERIFY(!tree()->acceptDrops());
}

void TestUserLibraryPanel::twoWindowsOnOneFolder()
{
    saveAs(u"Zegar"_qs, {});
    // A second panel on the same folder stands for another window.
    UserLibraryPanel other(m_folder, LibraryTestIo());
    other.show();
    other.Okresl_Skrypty();
    QTreeWidget *otherTree = other.findChild<QTreeWidget *>(u"TRE_Wlasne"_qs);
    otherTree->expandAll();
    // Before the change, the other window has Zegar selected under an expanded category.
    otherTree->setCurrentItem(otherTree->topLevelItem(0)->child(0));

    // Each window adds a node; each sees the other's, and the selection stays on its node.
    saveAs(u"Menu"_qs, {});
    // The other window picks up the new script without any reload call; QTRY waits for it.
    QTRY_COMPARE(Outline(otherTree), (QStringList{u"Użytkownika"_qs, u">Zegar"_qs, u">Menu"_qs}));
    // Its selection and the category's expansion survive the refresh.
    QCOMPARE(otherTree->currentItem()->text(0), u"Zegar"_qs);
    QVERIFY(otherTree->topLevelItem(0)->isExpanded());

    // The second panel takes its answers from the same scripted dialogs, so its prompt takes
    // Trzeci.
    m_dialogs->promptAnswers.enqueue(u"Trzeci"_qs);
    QVERIFY(other.saveScript({}));
    QTRY_COMPARE(Outline(tree()), (QStringList{u"Użytkownika"_qs, u">Zegar"_qs, u">Menu"_qs, u">Trzeci"_qs}));
    // The file holds all three scripts in save order, each one space deep.
    QCOMPARE(ReadAll(m_folder + u"/uscripts.dat"_qs), u"Użytkownika\r\n Zegar\r\n Menu\r\n Trzeci\r\n"_qs);
    // There are at least the three name prompts, and every question in the whole test must be a
    // prompt. Neither window was asked about a lock or a conflict.
    QVERIFY(m_dialogs->asked.size() >= 3);
    for (const ScriptedDialogs::Asked &asked : std::as_const(m_dialogs->asked))
        QCOMPARE(asked.kind, u"prompt"_qs);
}

QTEST_MAIN(TestUserLibraryPanel)
#include "tst_userlibrarypanel.moc"
