// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "AnsweringDialogs.h"
#include "LibraryTestIo.h"
#include "TreeOutline.h"
#include "library/user/UserLibrary.h"
#include "library/user/UserScriptNames.h"
#include "library/user/UserTreeFile.h"

namespace {

// The head ends in CRLF and the body in a lone CR, so any change to line endings during a save
// would show up in files().
const QString kScript = u"<b>H</b>\r\n"_qs + QChar(0x1E) + u"ciało\r"_qs;  // as LibraryTestIo stores it
const ScriptFragments kFragments{u"<b>H</b>\r\n"_qs, u"ciało\r"_qs};
// %1 is filled with the name as typed, which can differ in case from the existing node, as the
// "ZEGAR" row shows.
const QString kReplaceQuestion =
    u"confirm|Informacja|W bibliotece użytkownika jest już skrypt o tej nazwie \"%1\".\r\nCzy chcesz go zastąpić?"_qs;

} // namespace

// Each test works on a new library whose folder, "user-scripts", sits in a temporary directory and
// does not exist until build or put creates it.
class TestUserLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void buildFirstStart();
    void buildFolderWithoutTreeFile();
    void buildReadsTreeFile_data();
    void buildReadsTreeFile();
    void buildFolderNotCreatable();

    void nameProblems_data();
    void nameProblems();
    void categoryNameFromEdit_data();
    void categoryNameFromEdit();

    void save_data();
    void save();
    void saveWriteFailureStopsBeforeAddingNode();
    void saveIntoMissingFolder_data();
    void saveIntoMissingFolder();

    void remove_data();
    void remove();
    void renameOnlyCategories();
    void addCategory();
    void treeFileWriteFailureReported();
    void readScriptIgnoresCase();
    void twoCopiesEachAddANode();
    void twoCopiesRenameAndDelete();
    void nulInTreeFileIsDamage();
    void nulInScriptIsNoticed();
    void plantedLinkInFolderRefused();

private:
    // A name that starts with "../" reaches the temporary directory itself, which the escape tests
    // use to place and check files outside the folder.
    QString path(const QString &name) const { return m_folder + u'/' + name; }
    void put(const QString &name, const QString &content) const;
    QString contentOf(const QString &name) const;
    QStringList files() const;
    void makeLibrary(const QStringList &outline);

    // A unique_ptr lets init replace the temporary directory before every test; the old directory
    // is removed with the old object.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    AnsweringDialogs m_dialogs;
    std::unique_ptr<UserLibrary> m_library;
    // LibraryTestIo keeps a pointer to this flag, so a test can set it at any time after init.
    bool m_failWrites = false;
};

void TestUserLibrary::init()
{
    // QtTest calls init before each test function and again for each data row, so no row sees
    // files or dialog answers left by another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->path() + u"/user-scripts"_qs;
    // The dialog records and the answer queues are cleared, so every test sees only its own
    // questions.
    m_dialogs = AnsweringDialogs();
    m_failWrites = false;
    // The library is only constructed here; buildFirstStart relies on the tree showing the default
    // category before build runs.
    m_library = std::make_unique<UserLibrary>(m_folder, LibraryTestIo(&m_failWrites));
}

void TestUserLibrary::put(const QString &name, const QString &content) const
{
    // The parent folders are created first, so put can write into the library folder before build,
    // or into the temporary directory through "../".
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
}

QString TestUserLibrary::contentOf(const QString &name) const
{
    QFile file(path(name));
    // "<missing>" makes a missing file show as such in a failed comparison, instead of looking
    // like an empty file.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"<missing>"_qs;
}

// Every script file as "name=content", the tree file left out.
QStringList TestUserLibrary::files() const
{
    QStringList list;
    // Only plain files sorted by name are listed, so the order is stable; only the exact name
    // uscripts.dat is left out.
    for (const QString &name : QDir(m_folder).entryList(QDir::Files, QDir::Name)) {
        if (name != u"uscripts.dat")
            list.append(name + u'=' + contentOf(name));
    }
    return list;
}

void TestUserLibrary::makeLibrary(const QStringList &outline)
{
    // The tree file is written from the outline and then read by build, which must ask nothing and
    // give the same outline back; build returns nullopt when it reads an existing file.
    put(u"uscripts.dat"_qs, BuildUserTreeText(TreeFromOutline(outline)));
    QCOMPARE(m_library->build(m_dialogs), std::nullopt);
    QCOMPARE(m_dialogs.asked, QStringList());
    QCOMPARE(TreeOutline(m_library->tree()), outline);
}

void TestUserLibrary::buildFirstStart()
{
    QCOMPARE(TreeOutline(m_library->tree()), QStringList{u"Użytkownika"_qs});
    // On a first start build returns the path of the category it made, {0}, so a save can go there
    // straight away.
    QCOMPARE(m_library->build(m_dialogs), (UserTreePath{0}));
    QVERIFY(QFileInfo(m_folder).isDir());
    QCOMPARE(TreeOutline(m_library->tree()), QStringList{u"Użytkownika"_qs});
    QCOMPARE(contentOf(u"uscripts.dat"_qs), u"Użytkownika\r\n"_qs);
    QCOMPARE(m_dialogs.asked, QStringList());
}

void TestUserLibrary::buildFolderWithoutTreeFile()
{
    // Starts as a new library does, with a category a script can be saved into.
    put(u"stary.js"_qs, kScript);
    // The script file already in the folder is not added to the tree; only the default category is
    // written.
    QCOMPARE(m_library->build(m_dialogs), (UserTreePath{0}));
    QCOMPARE(TreeOutline(m_library->tree()), QStringList{u"Użytkownika"_qs});
    QVERIFY(QFileInfo::exists(path(u"uscripts.dat"_qs)));
    QCOMPARE(contentOf(u"uscripts.dat"_qs), u"Użytkownika\r\n"_qs);
    QCOMPARE(m_dialogs.asked, QStringList());
}

void TestUserLibrary::buildReadsTreeFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("outline");
    QTest::addColumn<QStringList>("asked");

    // The tree file holds one node per line with CRLF endings, each level shown by one more
    // leading space: A, " x", B gives category A holding x, then B.
    QTest::newRow("well formed") << u"uscripts.dat"_qs << u"A\r\n x\r\nB\r\n"_qs
                                 << QStringList{u"A"_qs, u">x"_qs, u"B"_qs} << QStringList();
    QTest::newRow("name in another case") << u"USCRIPTS.DAT"_qs << u"A\r\n"_qs << QStringList{u"A"_qs}
                                          << QStringList();
    // Two spaces skip a level; reading stops there, so A stays, x and B are lost, and one notice
    // is shown.
    QTest::newRow("bad level keeps the nodes before")
        << u"uscripts.dat"_qs << u"A\r\n  x\r\nB\r\n"_qs << QStringList{u"A"_qs}
        << QStringList{u"notice|Błąd!|Invalid TreeNode Level"_qs};
}

void TestUserLibrary::buildReadsTreeFile()
{
    QFETCH(QString, fileName);
    QFETCH(QString, content);
    QFETCH(QStringList, outline);
    QFETCH(QStringList, asked);

    put(fileName, content);
    m_library->build(m_dialogs);
    QCOMPARE(TreeOutline(m_library->tree()), outline);
    QCOMPARE(m_dialogs.asked, asked);
    // A damaged file is kept aside before the next change rewrites it with fewer nodes.
    if (!asked.isEmpty())
        QCOMPARE(contentOf(fileName + u".bak"_qs), content);
    // Adding a category forces the tree file to be rewritten, which shows whether the damaged
    // original was kept aside first.
    m_library->addCategory(m_dialogs);
    QCOMPARE(contentOf(fileName), BuildUserTreeText(m_library->tree()));
}

void TestUserLibrary::buildFolderNotCreatable()
{
    // A plain file named plik makes the folder path impossible to create, because the folder would
    // have to sit inside a file.
    QFile blocker(m_dir->path() + u"/plik"_qs);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    UserLibrary library(blocker.fileName() + u"/user-scripts"_qs, LibraryTestIo());
    QCOMPARE(library.build(m_dialogs), std::nullopt);
    QCOMPARE(m_dialogs.asked, QStringList{u"notice|Błąd!|Folder skryptów "_qs + blocker.fileName()
                                          + u"/user-scripts/ nie istnieje!\r\nNie można utworzyć tego foldera!"_qs});
    // After a failed build the tree still shows the default category.
    QCOMPARE(TreeOutline(library.tree()), QStringList{u"Użytkownika"_qs});
}

void TestUserLibrary::nameProblems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");

    QTest::newRow("plain") << u"Zegar cyfrowy"_qs << QString();
    // Colons and inner dots are accepted; only the characters and forms in the rows below are
    // refused.
    QTest::newRow("colon and dots inside") << u"a:b..c.htm"_qs << QString();
    // A trailing blank is accepted, while a leading space or tab is refused in the rows further
    // down.
    QTest::newRow("trailing blank") << u"zegar "_qs << QString();
    QTest::newRow("empty") << QString() << u"Proszę nie używać pustych nazw!"_qs;
    QTest::newRow("backslash") << u"a\\b"_qs << u"Proszę nie używać znaku \"\\\" w nazwach skryptów!"_qs;
    QTest::newRow("slash") << u"../etc"_qs << u"Proszę nie używać znaku \"/\" w nazwach skryptów!"_qs;
    QTest::newRow("NUL") << (u"a"_qs + QChar(0) + u"b"_qs) << u"Proszę nie używać znaku o kodzie 0 w nazwach skryptów!"_qs;
    QTest::newRow("dot") << u"."_qs << u"Proszę nie używać nazw \".\" ani \"..\" dla skryptów!"_qs;
    QTest::newRow("dot dot") << u".."_qs << u"Proszę nie używać nazw \".\" ani \"..\" dla skryptów!"_qs;
    QTest::newRow("line break") << u"a\nb"_qs << u"Proszę nie używać znaków końca wiersza w nazwach skryptów!"_qs;
    QTest::newRow("carriage return") << u"a\r"_qs << u"Proszę nie używać znaków końca wiersza w nazwach skryptów!"_qs;
    QTest::newRow("leading space") << u" a"_qs << u"Proszę nie zaczynać nazw skryptów od spacji ani tabulatora!"_qs;
    QTest::newRow("leading tab") << u"\ta"_qs << u"Proszę nie zaczynać nazw skryptów od spacji ani tabulatora!"_qs;
}

void TestUserLibrary::nameProblems()
{
    QFETCH(QString, name);
    QFETCH(QString, problem);

    // ScriptNameProblem gives nullopt for an acceptable name, which value_or turns into the empty
    // QString the row expects.
    QCOMPARE(ScriptNameProblem(name).value_or(QString()), problem);
}

void TestUserLibrary::categoryNameFromEdit_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("kept");

    QTest::newRow("spaces trimmed") << u"  Zegary  "_qs << u"Zegary"_qs;
    QTest::newRow("inner spaces kept") << u"Moje  skrypty"_qs << u"Moje  skrypty"_qs;
    QTest::newRow("only spaces") << u"   "_qs << QString();
    // Leading blanks, tab included, are removed and trailing spaces are trimmed, but the next row
    // shows that a trailing tab is kept.
    QTest::newRow("leading tab would nest") << u"\t Zegary"_qs << u"Zegary"_qs;
    QTest::newRow("trailing tab kept") << u"Zegary\t"_qs << u"Zegary\t"_qs;
    // CR and LF are removed from the middle of the name, so the remaining parts are joined.
    QTest::newRow("line breaks dropped") << u"Ze\r\ngary"_qs << u"Zegary"_qs;
    QTest::newRow("end-of-file character dropped") << u"\x1A"_qs << QString();
}

void TestUserLibrary::categoryNameFromEdit()
{
    QFETCH(QString, edited);
    QFETCH(QString, kept);

    const QString result = CategoryNameFromEdit(edited);
    QCOMPARE(result, kept);
    // Whatever is kept reads back from the tree file as the same single category.
    UserTree tree;
    // The kept name becomes a category with child x; a name that added a line or a leading level
    // marker would parse back into a different tree.
    tree.append({}, result);
    tree.append({0}, u"x"_qs);
    QCOMPARE(ParseUserTreeText(BuildUserTreeText(tree)).tree, tree);
}

void TestUserLibrary::save_data()
{
    QTest::addColumn<QStringList>("outline");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<UserTreePath>("selected");  // empty: nothing selected
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("outlineAfter");
    QTest::addColumn<QStringList>("filesAfter");
    QTest::addColumn<UserTreePath>("select");  // empty: the selection stays

    const QStringList ab{u"A"_qs, u">x"_qs, u"B"_qs};
    const QString prompt = u"prompt|Nowy skrypt|Nazwa dla skryptu:|"_qs;
    const QString newScript = u"nowy.js="_qs + kScript;

    // With no category chosen the library only shows a notice, so the name queued for the prompt
    // is never used.
    QTest::newRow("nothing selected")
        << ab << QStringList() << UserTreePath() << std::optional<QString>(u"nowy"_qs) << QList<bool>()
        << QStringList{u"notice|Informacja|Proszę wybrać kategorię z biblioteki użytkownika"_qs}
        << ab << QStringList() << UserTreePath();
    // The new script is appended as the last child of the chosen category, and its path {0, 1} is
    // returned for selection.
    QTest::newRow("new script goes last into the category")
        << ab << QStringList() << UserTreePath{0} << std::optional<QString>(u"nowy"_qs) << QList<bool>()
        << QStringList{prompt} << QStringList{u"A"_qs, u">x"_qs, u">nowy"_qs, u"B"_qs}
        << QStringList{newScript} << UserTreePath{0, 1};
    // The category A does not count as a clash with the script name "a", so no replace question is
    // asked.
    QTest::newRow("category name is no duplicate")
        << ab << QStringList() << UserTreePath{1} << std::optional<QString>(u"a"_qs) << QList<bool>()
        << QStringList{prompt} << QStringList{u"A"_qs, u">x"_qs, u"B"_qs, u">a"_qs}
        << QStringList{u"a.js="_qs + kScript} << UserTreePath{1, 0};
    // With a script selected, the prompt offers its name and the save goes into its parent
    // category; since the node already exists, the file is overwritten, no node is added, and the
    // parent {0} is selected.
    QTest::newRow("script selected: its name proposed, replaced")
        << ab << QStringList{u"x.js"_qs} << UserTreePath{0, 0} << std::optional<QString>(u"x"_qs)
        << QList<bool>{true} << QStringList{prompt + u'x', kReplaceQuestion.arg(u"x"_qs)} << ab
        << QStringList{u"x.js="_qs + kScript} << UserTreePath{0};
    QTest::newRow("replace declined")
        << ab << QStringList{u"x.js"_qs} << UserTreePath{0, 0} << std::optional<QString>(u"x"_qs)
        << QList<bool>{false} << QStringList{prompt + u'x', kReplaceQuestion.arg(u"x"_qs)} << ab
        << QStringList{u"x.js=old"_qs} << UserTreePath{0};
    // Even when the prompt is cancelled, a script selection is moved up to its category {0}.
    QTest::newRow("prompt cancelled with a script selected")
        << ab << QStringList() << UserTreePath{0, 0} << std::optional<QString>() << QList<bool>()
        << QStringList{prompt + u'x'} << ab << QStringList() << UserTreePath{0};
    // File names are matched ignoring case: Zegar.js is overwritten while the node keeps its own
    // text, and no selection change is returned.
    QTest::newRow("name in another case replaces that file, node keeps its text")
        << QStringList{u"A"_qs, u">Zegar"_qs} << QStringList{u"Zegar.js"_qs} << UserTreePath{0}
        << std::optional<QString>(u"ZEGAR"_qs) << QList<bool>{true}
        << QStringList{prompt, kReplaceQuestion.arg(u"ZEGAR"_qs)} << QStringList{u"A"_qs, u">Zegar"_qs}
        << QStringList{u"Zegar.js="_qs + kScript} << UserTreePath();
    // Each node matching the name ignoring case gets its own question; a "no" at the second one
    // stops the save before anything is written.
    QTest::newRow("every match asked, no at the second stops")
        << QStringList{u"A"_qs, u">x"_qs, u"B"_qs, u">X"_qs} << QStringList{u"x.js"_qs} << UserTreePath{0}
        << std::optional<QString>(u"x"_qs) << QList<bool>{true, false}
        << QStringList{prompt, kReplaceQuestion.arg(u"x"_qs), kReplaceQuestion.arg(u"x"_qs)}
        << QStringList{u"A"_qs, u">x"_qs, u"B"_qs, u">X"_qs} << QStringList{u"x.js=old"_qs} << UserTreePath();
    // The name check runs before any file access, so "../nowy" produces a notice and nothing is
    // written in or outside the folder.
    QTest::newRow("path outside the folder refused")
        << ab << QStringList() << UserTreePath{0} << std::optional<QString>(u"../nowy"_qs) << QList<bool>()
        << QStringList{prompt, u"notice|Uwaga!|Proszę nie używać znaku \"/\" w nazwach skryptów!"_qs} << ab
        << QStringList() << UserTreePath();
}

void TestUserLibrary::save()
{
    QFETCH(QStringList, outline);
    QFETCH(QStringList, existing);
    QFETCH(UserTreePath, selected);
    QFETCH(std::optional<QString>, name);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, outlineAfter);
    QFETCH(QStringList, filesAfter);
    QFETCH(UserTreePath, select);

    makeLibrary(outline);
    for (const QString &file : existing)
        put(file, u"old"_qs);
    // A nullopt name in the queue makes the prompt act as if cancelled.
    m_dialogs.names.enqueue(name);
    for (const bool answer : answers)
        m_dialogs.answers.enqueue(answer);

    const UserLibrary::SaveOutcome outcome = m_library->saveScript(
        selected.isEmpty() ? std::nullopt : std::optional(selected), kFragments, m_dialogs);
    QCOMPARE(m_dialogs.asked, asked);
    QCOMPARE(TreeOutline(m_library->tree()), outlineAfter);
    QCOMPARE(files(), filesAfter);
    QCOMPARE(outcome.select.value_or(UserTreePath()), select);
    // Whether the script was written is checked against whether kScript appears in any file
    // afterwards.
    QCOMPARE(outcome.written, filesAfter.join(u'\n').contains(kScript));
    // After every save the tree file must match the tree held in memory.
    QCOMPARE(contentOf(u"uscripts.dat"_qs), BuildUserTreeText(m_library->tree()));
    // The library folder is a subdirectory, so any plain file directly in the temporary directory
    // would mean a save escaped the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestUserLibrary::saveWriteFailureStopsBeforeAddingNode()
{
    makeLibrary({u"A"_qs});
    m_failWrites = true;
    m_dialogs.names.enqueue(u"nowy"_qs);
    const UserLibrary::SaveOutcome outcome = m_library->saveScript(UserTreePath{0}, kFragments, m_dialogs);
    QVERIFY(!outcome.written);
    QCOMPARE(outcome.added, std::nullopt);
    QCOMPARE(m_dialogs.asked.last(), u"notice|Błąd!|Wystąpił błąd podczas zapisywania skryptu!"_qs);
    QCOMPARE(TreeOutline(m_library->tree()), QStringList{u"A"_qs});
    QCOMPARE(contentOf(u"uscripts.dat"_qs), u"A\r\n"_qs);
}

void TestUserLibrary::saveIntoMissingFolder_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("outline");

    QTest::newRow("created") << true << QStringList{u"nowy.js="_qs + kScript}
                             << QStringList{u"A"_qs, u">nowy"_qs};
    QTest::newRow("declined") << false << QStringList() << QStringList{u"A"_qs};
}

void TestUserLibrary::saveIntoMissingFolder()
{
    QFETCH(bool, create);
    QFETCH(QStringList, files);
    QFETCH(QStringList, outline);

    makeLibrary({u"A"_qs});
    // The folder is removed after build, so the save finds it missing; asked[0] is the name prompt
    // and asked[1] the question about creating the folder.
    QVERIFY(QDir(m_folder).removeRecursively());
    m_dialogs.names.enqueue(u"nowy"_qs);
    m_dialogs.answers.enqueue(create);
    const UserLibrary::SaveOutcome outcome = m_library->saveScript(UserTreePath{0}, kFragments, m_dialogs);
    QCOMPARE(m_dialogs.asked.at(1), u"confirm|Błąd!|Folder skryptów nie istnieje. Utworzyć teraz?"_qs);
    QCOMPARE(outcome.written, create);
    QCOMPARE(this->files(), files);
    QCOMPARE(TreeOutline(m_library->tree()), outline);
    // After creating the folder the save shows no further dialog.
    if (create)
        QCOMPARE(m_dialogs.asked.size(), 2);
    else
        QCOMPARE(m_dialogs.asked.last(), u"notice|Błąd!|Wystąpił błąd podczas zapisywania skryptu!"_qs);
}

void TestUserLibrary::remove_data()
{
    QTest::addColumn<QStringList>("outline");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<UserTreePath>("target");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("outlineAfter");
    QTest::addColumn<QStringList>("filesAfter");

    const QString question = u"confirm|Usunąć skrypt?|Czy jesteś pewien, że chcesz usunąć wybrany skrypt?"_qs;
    const QString failed = u"notice|Błąd!|Podczas usuwania pliku skryptu wystąpił błąd!"_qs;
    const QStringList tree{u"A"_qs, u">Zegar"_qs, u">y"_qs, u"B"_qs};

    // A category that still holds scripts is never removed; the queued answer is not used.
    QTest::newRow("category holding scripts only warns")
        << tree << QStringList() << UserTreePath{0} << true
        << QStringList{u"notice|Uwaga! Kategoria zawiera skrypty!|Nie można usunąć tej kategorii. Jeśli chcesz "
                       "usunąć całą kategorię, skasuj najpierw wszystkie skrypty!"_qs}
        << tree << QStringList();
    // An empty category is removed without a question, so the queued "false" is never read.
    QTest::newRow("empty category goes without a question")
        << tree << QStringList() << UserTreePath{1} << false << QStringList()
        << QStringList{u"A"_qs, u">Zegar"_qs, u">y"_qs} << QStringList();
    // The file is found ignoring case: zegar.JS is deleted for node Zegar, while y.js stays.
    QTest::newRow("script with its file, file in another case")
        << tree << QStringList{u"zegar.JS"_qs, u"y.js"_qs} << UserTreePath{0, 0} << true << QStringList{question}
        << QStringList{u"A"_qs, u">y"_qs, u"B"_qs} << QStringList{u"y.js=old"_qs};
    QTest::newRow("declined") << tree << QStringList{u"y.js"_qs} << UserTreePath{0, 1} << false
                              << QStringList{question} << tree << QStringList{u"y.js=old"_qs};
    // A missing file is reported, but the node is still removed from the tree.
    QTest::newRow("missing file reported, node removed anyway")
        << tree << QStringList() << UserTreePath{0, 1} << true << QStringList{question, failed}
        << QStringList{u"A"_qs, u">Zegar"_qs, u"B"_qs} << QStringList();
    QTest::newRow("name from a hostile tree file never leaves the folder")
        << QStringList{u"A"_qs, u">../outside"_qs} << QStringList{u"../outside.js"_qs} << UserTreePath{0, 0}
        << true << QStringList{question, failed} << QStringList{u"A"_qs} << QStringList();
}

void TestUserLibrary::remove()
{
    QFETCH(QStringList, outline);
    QFETCH(QStringList, existing);
    QFETCH(UserTreePath, target);
    QFETCH(bool, answer);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, outlineAfter);
    QFETCH(QStringList, filesAfter);

    makeLibrary(outline);
    for (const QString &file : existing)
        put(file, u"old"_qs);
    m_dialogs.answers.enqueue(answer);
    // remove returns true exactly when the tree changed.
    QCOMPARE(m_library->remove(target, m_dialogs), outline != outlineAfter);
    QCOMPARE(m_dialogs.asked, asked);
    QCOMPARE(TreeOutline(m_library->tree()), outlineAfter);
    QCOMPARE(files(), filesAfter);
    QCOMPARE(contentOf(u"uscripts.dat"_qs), BuildUserTreeText(m_library->tree()));
    if (existing.contains(u"../outside.js"_qs))
        QCOMPARE(contentOf(u"../outside.js"_qs), u"old"_qs);
}

void TestUserLibrary::renameOnlyCategories()
{
    makeLibrary({u"A"_qs, u">x"_qs});
    // A script path cannot be renamed and gives nullopt; a category name is trimmed as
    // CategoryNameFromEdit does, and the tree file is rewritten.
    QCOMPARE(m_library->renameCategory({0, 0}, u"y"_qs, m_dialogs), std::nullopt);
    QCOMPARE(m_library->renameCategory({0}, u"  Zegary  "_qs, m_dialogs), u"Zegary"_qs);
    QCOMPARE(contentOf(u"uscripts.dat"_qs), u"Zegary\r\n x\r\n"_qs);
}

void TestUserLibrary::addCategory()
{
    makeLibrary({u"A"_qs, u">x"_qs});
    // A new category is appended after all others with the default name "Nowa kategoria".
    QCOMPARE(m_library->addCategory(m_dialogs), UserTreePath{1});
    QCOMPARE(contentOf(u"uscripts.dat"_qs), u"A\r\n x\r\nNowa kategoria\r\n"_qs);
}

void TestUserLibrary::treeFileWriteFailureReported()
{
    makeLibrary({u"A"_qs});
    UserLibraryIo io = LibraryTestIo();
    // Every tree file write fails with a fixed reason, which appears in the notice after the file
    // path; script I/O is unaffected.
    io.writeText = [](const QString &, const QString &, QString *error) {
        *error = u"Brak miejsca na dysku"_qs;
        return false;
    };
    UserLibrary library(m_folder, io);
    library.build(m_dialogs);
    library.addCategory(m_dialogs);
    QCOMPARE(m_dialogs.asked, QStringList{u"notice|Błąd!|Nie można zapisać pliku "_qs + path(u"uscripts.dat"_qs)
                                          + u"!\r\nBrak miejsca na dysku"_qs});
    QCOMPARE(m_dialogs.icons.last(), UserLibraryDialogs::Icon::Error);
    // The tree in memory keeps the new category even though the file could not be written.
    QCOMPARE(TreeOutline(library.tree()), (QStringList{u"A"_qs, u"Nowa kategoria"_qs}));
}

void TestUserLibrary::readScriptIgnoresCase()
{
    makeLibrary({u"A"_qs, u">Zegar"_qs, u">brak"_qs});
    // The .bak file does not match node Zegar; scriptFilePath returns the name actually on disk,
    // ZEGAR.js.
    put(u"ZEGAR.js"_qs, kScript);
    put(u"zegar.JS.bak"_qs, u"inny"_qs);
    QCOMPARE(m_library->scriptFilePath(UserTreePath{0, 0}), path(u"ZEGAR.js"_qs));
    QCOMPARE(m_library->readScript(m_library->scriptFilePath(UserTreePath{0, 0}), m_dialogs), kFragments);
    // A bare name with no file on disk gets the path name + ".js", and a category path gets an
    // empty string.
    QCOMPARE(m_library->scriptFilePath(u"Nowy"_qs), path(u"Nowy.js"_qs));
    QCOMPARE(m_library->scriptFilePath(UserTreePath{0}), QString());

    // Node "brak" has no file, so reading fails with a notice.
    QCOMPARE(m_library->readScript(m_library->scriptFilePath(UserTreePath{0, 1}), m_dialogs), std::nullopt);
    QCOMPARE(m_dialogs.asked, QStringList{u"notice|Błąd|Nie można wczytać wybranego skryptu. Plik tego "
                                          "skryptu jest uszkodzony lub nie istnieje!"_qs});
}

void TestUserLibrary::twoCopiesEachAddANode()
{
    makeLibrary({u"A"_qs, u">stary"_qs, u"B"_qs});
    // A second library on the same folder builds from the same tree file, so it returns nullopt.
    UserLibrary other(m_folder, LibraryTestIo());
    AnsweringDialogs otherDialogs;
    QCOMPARE(other.build(otherDialogs), std::nullopt);

    m_dialogs.names.enqueue(u"pierwszy"_qs);
    QVERIFY(m_library->saveScript(UserTreePath{0}, kFragments, m_dialogs).written);
    // The other copy still shows the old tree; its save goes by the file on disk.
    otherDialogs.names.enqueue(u"drugi"_qs);
    // Selecting script stary saves into its category A; the other copy reloads the file once
    // first, so drugi lands after pierwszy at {0, 2}.
    const UserLibrary::SaveOutcome second = other.saveScript(UserTreePath{0, 0}, kFragments, otherDialogs);
    QVERIFY(second.written);
    QCOMPARE(second.added, (UserTreePath{0, 2}));
    QCOMPARE(other.reloads(), 1);
    QCOMPARE(contentOf(u"uscripts.dat"_qs), u"A\r\n stary\r\n pierwszy\r\n drugi\r\nB\r\n"_qs);

    // A name the other copy has just taken is asked about, as in one copy.
    m_dialogs.names.enqueue(u"DRUGI"_qs);
    m_dialogs.answers.enqueue(true);
    // Saving into B asks about DRUGI because the copy already has drugi after reloading; the
    // overwrite adds no node under B.
    QVERIFY(m_library->saveScript(UserTreePath{1}, kFragments, m_dialogs).written);
    QVERIFY(m_dialogs.asked.contains(kReplaceQuestion.arg(u"DRUGI"_qs)));
    QCOMPARE(m_library->addCategory(m_dialogs), (UserTreePath{2}));
    QCOMPARE(contentOf(u"uscripts.dat"_qs),
             u"A\r\n stary\r\n pierwszy\r\n drugi\r\nB\r\nNowa kategoria\r\n"_qs);
    QCOMPARE(TreeOutline(m_library->tree()),
             (QStringList{u"A"_qs, u">stary"_qs, u">pierwszy"_qs, u">drugi"_qs, u"B"_qs, u"Nowa kategoria"_qs}));
    // No file named uscripts.dat.lock remains after the saves.
    QVERIFY(!QFile::exists(path(u"uscripts.dat.lock"_qs)));
}

void TestUserLibrary::twoCopiesRenameAndDelete()
{
    makeLibrary({u"A"_qs, u">x"_qs, u"B"_qs});
    put(u"x.js"_qs, kScript);
    UserLibrary other(m_folder, LibraryTestIo());
    AnsweringDialogs otherDialogs;
    other.build(otherDialogs);

    // One copy adds a category in front of the other's view; the other renames and deletes by
    // what its nodes are, not by where they were.
    QCOMPARE(m_library->addCategory(m_dialogs), (UserTreePath{2}));
    QCOMPARE(other.renameCategory(UserTreePath{1}, u" Druga "_qs, otherDialogs), u"Druga"_qs);
    otherDialogs.answers.enqueue(true);
    QVERIFY(other.remove(UserTreePath{0, 0}, otherDialogs));
    QCOMPARE(contentOf(u"uscripts.dat"_qs), u"A\r\nDruga\r\nNowa kategoria\r\n"_qs);
    QVERIFY(!QFile::exists(path(u"x.js"_qs)));
    // The first call sees the other copy's changes and reloads; the second finds nothing new and
    // returns false.
    QVERIFY(m_library->reloadIfChanged(m_dialogs));
    QCOMPARE(TreeOutline(m_library->tree()), (QStringList{u"A"_qs, u"Druga"_qs, u"Nowa kategoria"_qs}));
    QVERIFY(!m_library->reloadIfChanged(m_dialogs));
}

void TestUserLibrary::nulInTreeFileIsDamage()
{
    QDir().mkpath(m_folder);
    QFile file(path(u"uscripts.dat"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The 11 bytes put a NUL before "B"; with the real file I/O, reading keeps A and x, shows one
    // notice naming the NUL and the file, and keeps the original bytes in uscripts.dat.bak.
    const QByteArray bytes("A\r\n x\r\n\0B\r\n", 11);
    file.write(bytes);
    file.close();
    UserLibrary library(m_folder, FileLibraryIo());
    library.build(m_dialogs);
    QCOMPARE(TreeOutline(library.tree()), (QStringList{u"A"_qs, u">x"_qs}));
    QCOMPARE(m_dialogs.asked.size(), 1);
    QVERIFY2(m_dialogs.asked.first().startsWith(u"notice|Błąd!|"_qs) && m_dialogs.asked.first().contains(u"NUL"_qs)
                 && m_dialogs.asked.first().contains(u"uscripts.dat"_qs),
             qPrintable(m_dialogs.asked.first()));
    QFile backup(path(u"uscripts.dat.bak"_qs));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), bytes);
}

void TestUserLibrary::nulInScriptIsNoticed()
{
    makeLibrary({u"A"_qs, u">z nulem"_qs});
    QFile file(path(u"z nulem.js"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Nothing from the NUL onward survives: the head comes back empty, the body is "b\r", and one
    // "Uwaga!" notice names the file.
    file.write(QByteArray("<!-- fragment do sekcji BODY -->\r\nb\0reszta", 42));
    file.close();
    UserLibrary library(m_folder, FileLibraryIo());
    library.build(m_dialogs);
    QCOMPARE(library.readScript(library.scriptFilePath(UserTreePath{0, 0}), m_dialogs),
             (ScriptFragments{QString(), u"b\r"_qs}));
    QCOMPARE(m_dialogs.asked.size(), 1);
    QVERIFY2(m_dialogs.asked.first().startsWith(u"notice|Uwaga!|"_qs) && m_dialogs.asked.first().contains(u"z nulem.js"_qs),
             qPrintable(m_dialogs.asked.first()));
}

void TestUserLibrary::plantedLinkInFolderRefused()
{
    makeLibrary({u"A"_qs});
    const QString outside = m_dir->path() + u"/poza.txt"_qs;
    // put writes poza.txt into the temporary directory, and evil.js in the folder is a link to it;
    // the save must refuse to write through the link.
    put(u"../poza.txt"_qs, u"cudzy"_qs);
    QVERIFY(QFile::link(outside, path(u"evil.js"_qs)));
    UserLibrary library(m_folder, FileLibraryIo());
    library.build(m_dialogs);
    m_dialogs.names.enqueue(u"evil"_qs);
    const UserLibrary::SaveOutcome outcome = library.saveScript(UserTreePath{0}, kFragments, m_dialogs);
    QVERIFY(!outcome.written);
    QCOMPARE(outcome.added, std::nullopt);
    QCOMPARE(contentOf(u"../poza.txt"_qs), u"cudzy"_qs);
    QVERIFY2(m_dialogs.asked.last().startsWith(u"notice|Błąd!|"_qs) && m_dialogs.asked.last().contains(u"evil.js"_qs)
                 && m_dialogs.asked.last().contains(u"dowiązanie"_qs),
             qPrintable(m_dialogs.asked.last()));

    // The same for the tree file: the file outside is untouched.
    QVERIFY(QFile::remove(path(u"uscripts.dat"_qs)));
    // The tree file is replaced by a link to the same outside file, and the next tree write must
    // be refused as well.
    QVERIFY(QFile::link(outside, path(u"uscripts.dat"_qs)));
    library.addCategory(m_dialogs);
    QCOMPARE(contentOf(u"../poza.txt"_qs), u"cudzy"_qs);
    QVERIFY2(m_dialogs.asked.last().contains(u"uscripts.dat"_qs) && m_dialogs.asked.last().contains(u"dowiązanie"_qs),
             qPrintable(m_dialogs.asked.last()));
}

// No application object is created; everything here runs through the dialog recorder and the
// filesystem.
QTEST_APPLESS_MAIN(TestUserLibrary)
#include "tst_userlibrary.moc"
