// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QSet>
#include <QTest>
#include <functional>

#include "workbench/CommandCatalogue.h"
#include "workbench/CommandNames.h"

// The command surface is data: these checks catch a typo in the files before a user sees a
// missing item or a dead shortcut.
class TestCommandCatalogue : public QObject
{
    Q_OBJECT

    static QString resource(const QString &path)
    {
        // Reads a whole file, here a Qt resource path, as UTF-8. A file that cannot be opened
        // gives an empty string, so the parser sees empty input and reports it, and the test does
        // not crash.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private Q_SLOTS:
    // Parses the two shipped data files directly instead of going through builtin(), so every
    // parser complaint is collected and shown. It then checks that each sameAs reference names a
    // command of the same catalogue.
    void builtinFilesParseCleanly()
    {
        QStringList errors;
        const CommandCatalogue cat = CommandCatalogue::parse(resource(QStringLiteral(":/commands/commands.tsv")),
                                                             resource(QStringLiteral(":/commands/layout.txt")),
                                                             &errors);
        // Joining the errors one per line makes a failure list every complaint at once, not just
        // the first.
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        for (const CommandEntry &e : cat.commands)
            if (!e.sameAs.isEmpty())
                QVERIFY2(cat.find(e.sameAs), qPrintable(e.name));
    }

    void ownedShortcutsAreUnique()
    {
        const CommandCatalogue &cat = CommandCatalogue::builtin();
        // Only the main-menu items own their keys; the pop-up copies only show them.
        QHash<QString, QString> owner;
        for (const CommandEntry &e : cat.commands) {
            // Skips items with no keys, items whose keys are only shown in the caption, and any
            // name without the MMNU_ prefix (pop-up and button items).
            if (e.shortcut.isEmpty() || e.shortcutShownOnly || !e.name.startsWith(QLatin1String("MMNU_")))
                continue;
            // The message names both claimants, such as "Ctrl+O: MMNU_F_Open and <other>", so a
            // clash can be found without a debugger.
            QVERIFY2(!owner.contains(e.shortcut),
                     qPrintable(e.shortcut + QStringLiteral(": ") + owner.value(e.shortcut) + QStringLiteral(" and ") + e.name));
            owner.insert(e.shortcut, e.name);
        }
        // Anchors the loop to one known pair, so a filter that silently dropped every item cannot
        // pass with an empty map.
        QCOMPARE(owner.value(QStringLiteral("Ctrl+O")), QStringLiteral("MMNU_F_Open"));
    }

    void menusInOrder_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("file") << "MMNU_File"
                              << QStringList{"MMNU_F_New", "-", "MMNU_F_Open", "MMNU_F_Recent", "MMNU_F_Save", "MMNU_F_Zapisz",
                                             "MMNU_F_SaveAs", "-",
                                             "MMNU_P_PrintSettings", "MMNU_P_Print", "-", "MMNU_F_Exit"};
        QTest::newRow("script") << "MMNU_Tools"
                                << QStringList{"MMNU_N_Window", "MMNU_N_Dialog", "-", "MMNU_N_Script", "MMNU_N_NoScript",
                                               "MMNU_N_Comments", "-", "MMNU_N_Func", "MMNU_N_FOR", "MMNU_N_While",
                                               "MMNU_N_With", "-", "MMNU_N_IF", "MMNU_N_ELSE", "MMNU_N_Switch",
                                               "MMNU_N_DocWrite"};
        QTest::newRow("help") << "MMNU_Help"
                              << QStringList{"MMNU_H_Help", "MMNU_P_Search", "MMNU_P_Using", "MMNU_HLP_Keys", "-",
                                             "MMNU_P_About"};
    }
    // Only top-level items are listed. A submenu appears by its own name (MMNU_F_Recent), and its
    // children are not flattened in. Items of every container with the wanted name are appended,
    // so a duplicated container name gives a longer list and fails the comparison.
    void menusInOrder()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        const CommandCatalogue &cat = CommandCatalogue::builtin();
        QStringList found;
        for (const LayoutContainer &c : cat.containers)
            if (c.name == menu)
                for (const LayoutItem &i : c.items)
                    found << (i.kind == LayoutItem::Separator ? QStringLiteral("-") : i.name);
        QCOMPARE(found, items);
    }

    // Each name the code refers to is a command, or a menu, toolbar or pop-up of the layout.
    void namesUsedFromCodeExist()
    {
        const CommandCatalogue &cat = CommandCatalogue::builtin();
        QSet<QString> known;
        // Held in a std::function so the lambda can call itself. It walks children depth-first, so
        // names inside submenus count as known too.
        const std::function<void(const QList<LayoutItem> &)> addItems = [&](const QList<LayoutItem> &items) {
            for (const LayoutItem &item : items) {
                known.insert(item.name);
                addItems(item.children);
            }
        };
        for (const LayoutContainer &c : cat.containers) {
            known.insert(c.name);
            addItems(c.items);
        }
        // A name from CommandName::all passes if it is a command, or if it names any container or
        // layout item.
        for (const QLatin1StringView name : CommandName::all)
            QVERIFY2(cat.find(name) || known.contains(name), name.data());
        // Names in a group must be real catalogue commands. Appearing only in the layout is not
        // enough.
        for (const std::span<const QLatin1StringView> group : CommandName::groups)
            for (const QLatin1StringView name : group)
                QVERIFY2(cat.find(name), name.data());
    }
    void parserToleratesDamage()
    {
        QStringList errors;
        // Command line: name A, caption Cap, empty keys, hint Hint, code 3, and "d", which the
        // asserts tie to startsDisabled. "broken line" has no tabs. In the layout, "stray" comes
        // before any menu, and B is not a command.
        const CommandCatalogue cat = CommandCatalogue::parse(
            QStringLiteral("A\tCap\t\tHint\t3\td\t\nbroken line\n"),
            QStringLiteral("stray\nmenu M &M | hint\nA\nB\nend\nend\n"), &errors);
        QCOMPARE(cat.commands.size(), 1);
        QCOMPARE(cat.commands.first().tag, 3);
        QVERIFY(cat.commands.first().startsDisabled);
        // The second "end" adds no error of its own, since the count is pinned at three.
        QCOMPARE(errors.size(), 3); // bad line, stray item, unknown B
    }
};

// The catalogue is plain data, so no GUI application object is created.
QTEST_GUILESS_MAIN(TestCommandCatalogue)
#include "tst_commandcatalogue.moc"
