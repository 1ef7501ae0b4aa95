// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "TreeOutline.h"
#include "library/user/UserTreeFile.h"

class TestUserTreeFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void build_data();
    void build();
    void editingPreservesTheRest();
};

void TestUserTreeFile::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("outline");
    QTest::addColumn<bool>("ok");

    // Rows default to a successful parse; only rows passing false expect ok to be false.
    const auto row = [](const char *name, const QString &text, const QStringList &outline, bool ok = true) {
        QTest::newRow(name) << text << outline << ok;
    };
    // An empty text is a valid empty tree.
    row("empty file", QString(), {});
    row("categories with scripts", u"A\r\n x\r\n y\r\nB\r\n z\r\n"_qs, {u"A"_qs, u">x"_qs, u">y"_qs, u"B"_qs, u">z"_qs});
    // A tab counts as one level, the same as a space.
    row("tab indentation is a level", u"A\r\n\tx\r\n"_qs, {u"A"_qs, u">x"_qs});
    row("lone LF, lone CR, no final break", u"A\n x\r y\r\nB"_qs, {u"A"_qs, u">x"_qs, u">y"_qs, u"B"_qs});
    // A line two levels below the one before stops the parse with ok false. Nodes read before it,
    // here A, are kept and the rest is dropped.
    row("two-level jump keeps the node before", u"A\r\n  x\r\nB\r\n"_qs, {u"A"_qs}, false);
    // An error before any node leaves an empty tree.
    row("first line two levels deep", u"  x\r\n"_qs, {}, false);
    // A first line one level deep is placed as a root, and the next line at the same depth is a
    // root too.
    row("first line one level deep is a root", u" x\r\n y\r\n"_qs, {u"x"_qs, u"y"_qs});
    row("step down from an indented first line", u" x\r\n  y\r\nz\r\n"_qs, {u"x"_qs, u">y"_qs, u"z"_qs});
    // Placement counts from the previous line's depth, not from where its node landed.
    row("walk up past the roots", u" x\r\n  y\r\n z\r\n"_qs, {u"x"_qs, u">y"_qs, u"z"_qs});
    row("walk up one level", u"A\r\n x\r\n  y\r\n z\r\n"_qs, {u"A"_qs, u">x"_qs, u">>y"_qs, u">z"_qs});
    row("deep nesting and back", u"a\r\n b\r\n  c\r\n   d\r\n\t\t\t\te\r\nf\r\n"_qs,
        {u"a"_qs, u">b"_qs, u">>c"_qs, u">>>d"_qs, u">>>>e"_qs, u"f"_qs});
    // A line holding only 0x1A ends reading without error, so B after it is never read.
    row("0x1A line ends the file", u"A\r\n\x1A\r\nB\r\n"_qs, {u"A"_qs});
    row("0x1A inside a line is text", u"A\r\n \x1A\r\n\x1A x\r\n"_qs, {u"A"_qs, u">\x1A"_qs, u"\x1A x"_qs});
    // An empty line is a root with empty text, so x becomes its child and not A's.
    row("empty line is an empty category", u"A\r\n\r\n x\r\n"_qs, {u"A"_qs, QString(), u">x"_qs});
    row("only a line break", u"\r\n"_qs, {QString()});
    row("trailing blanks kept", u"A  \r\n x\t\r\n"_qs, {u"A  "_qs, u">x\t"_qs});
    // A line of only the indent is a script with empty text.
    row("blank-only line is an empty script", u"A\r\n \r\n"_qs, {u"A"_qs, u">"_qs});
    row("Polish letters", u"Użytkownika\r\n zegar źródło\r\n"_qs, {u"Użytkownika"_qs, u">zegar źródło"_qs});
}

void TestUserTreeFile::parse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, outline);
    QFETCH(bool, ok);

    // Each row checks both the parsed outline and the ok flag.
    const UserTreeReadResult result = ParseUserTreeText(text);
    QCOMPARE(TreeOutline(result.tree), outline);
    QCOMPARE(result.ok, ok);
}

void TestUserTreeFile::build_data()
{
    QTest::addColumn<QStringList>("outline");
    QTest::addColumn<QString>("text");

    // An empty tree writes no text at all.
    QTest::newRow("empty tree") << QStringList() << QString();
    QTest::newRow("default category") << QStringList{u"Użytkownika"_qs} << u"Użytkownika\r\n"_qs;
    // Each node gets its own CR LF line in pre-order, indented by one space per level, with
    // trailing blanks kept.
    QTest::newRow("pre-order, a space per level")
        << QStringList{u"A"_qs, u">x"_qs, u">>deep"_qs, u">y"_qs, u"B"_qs, u"C"_qs, u">z  "_qs}
        << u"A\r\n x\r\n  deep\r\n y\r\nB\r\nC\r\n z  \r\n"_qs;
    QTest::newRow("empty texts") << QStringList{QString(), u">"_qs} << u"\r\n \r\n"_qs;
}

void TestUserTreeFile::build()
{
    QFETCH(QStringList, outline);
    QFETCH(QString, text);

    const UserTree tree = TreeFromOutline(outline);
    // The text must match exactly and then parse back into an equal tree, so writing and reading
    // invert each other.
    QCOMPARE(BuildUserTreeText(tree), text);
    const UserTreeReadResult back = ParseUserTreeText(text);
    QVERIFY(back.ok);
    QCOMPARE(back.tree, tree);
}

void TestUserTreeFile::editingPreservesTheRest()
{
    UserTree tree = TreeFromOutline({u"A"_qs, u">x"_qs, u">y"_qs, u"B"_qs});
    // Appending under A goes after its two scripts, giving path {0, 2}.
    QCOMPARE(tree.append({0}, u"z"_qs), (UserTreePath{0, 2}));
    QVERIFY(tree.remove({0, 0}));
    // Removing at a path that does not exist returns false, and appending there returns an empty
    // path; neither changes the tree.
    QVERIFY(!tree.remove({5}));
    QCOMPARE(tree.append({7}, u"w"_qs), UserTreePath());
    // Only x is gone and z is added; B is untouched.
    QCOMPARE(TreeOutline(tree), (QStringList{u"A"_qs, u">y"_qs, u">z"_qs, u"B"_qs}));
}

// Runs without any application object, as the tree text functions need none.
QTEST_APPLESS_MAIN(TestUserTreeFile)
#include "tst_usertreefile.moc"
