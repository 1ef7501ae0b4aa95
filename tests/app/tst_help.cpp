// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "workbench/CommandCatalogue.h"
#include "workbench/CommandTable.h"
#include "app/HelpCatalogue.h"
#include "app/HelpCommands.h"
#include "app/HelpViewer.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"
#include "platform/DialogButtons.h"
#include "support/ScriptedDialogs.h"

namespace {
QString resource(const QString &name)
{
    // Help pages come from the Qt resource tree under :/help/; a missing resource gives an empty
    // string, which the callers take to mean "no page".
    QFile f(QStringLiteral(":/help/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ScriptedDialogs> dialogs;

    // The viewer is found by its object name among the window's children. It is null until the
    // first help request creates it.
    HelpViewer *viewer() const { return window->findChild<HelpViewer *>(QStringLiteral("prawe")); }

private Q_SLOTS:
    void parseCatalogue()
    {
        // A topic line is a number, a target and a title. The comment, the blank line and "bad
        // line" are skipped, which leaves 2 topics. CR LF endings are accepted and the double
        // space inside the title is kept.
        const QString topics = QStringLiteral("# comment\n320 skroty.html Skróty klawiszowe\r\n"
                                              "bad line\n400 a.html#x Tytuł z  odstępami\n\n");
        // A keyword line is a keyword, a tab and a file. The line without a tab and the one with
        // an empty keyword are dropped, so six lines give four keywords.
        const QString keywords = QStringLiteral("zegar\tz.html\nłódź\tl.html\nLato\tla.html\nbez tabulatora\n"
                                                "\tpusty.html\nmama\tm.html\n");
        // Each h2 starts a section, and its list links become entries. The external http link is
        // left out, so the first section has one link. HTML entities in headings and titles are
        // decoded.
        const QString contents = QStringLiteral(
            "<p class=\"nav\"><a href=\"index.html\">Spis treści</a></p><h1>T</h1>"
            "<h2>Pierwsze &amp; drugie</h2><ul><li><a href=\"a.html\">Strona A</a></li>"
            "<li><a href=\"http://x.pl/\">zewnętrzny</a></li></ul>"
            "<h2>HTML</h2><ul><li><a href=\"n.html\">Znacznik &lt;NOSCRIPT&gt;</a></li></ul>");
        const HelpCatalogue c = HelpCatalogue::parse(topics, keywords, contents);

        QCOMPARE(c.topics.size(), 2);
        QCOMPARE(c.targetOf(320), QStringLiteral("skroty.html"));
        QCOMPARE(c.targetOf(400), QStringLiteral("a.html#x"));
        QCOMPARE(c.topics.at(1).title, QStringLiteral("Tytuł z  odstępami"));
        // An unknown topic number gives an empty target.
        QCOMPARE(c.targetOf(1), QString());

        QStringList order;
        for (const HelpCatalogue::Keyword &k : c.keywords)
            order << k.keyword;
        // Polish order, case ignored: ł after l.
        QCOMPARE(order, QStringList({QStringLiteral("Lato"), QStringLiteral("łódź"), QStringLiteral("mama"),
                                     QStringLiteral("zegar")}));
        // The result is an index into the sorted keywords, matched without regard to case; -1
        // means no keyword starts with the text.
        QCOMPARE(c.firstKeywordStartingWith(QStringLiteral("ŁÓ")), 1);
        QCOMPARE(c.firstKeywordStartingWith(QStringLiteral("la")), 0);
        QCOMPARE(c.firstKeywordStartingWith(QStringLiteral("x")), -1);

        QCOMPARE(c.contents.size(), 2);
        QCOMPARE(c.contents.at(0).heading, QStringLiteral("Pierwsze & drugie"));
        QCOMPARE(c.contents.at(0).links.size(), 1);
        QCOMPARE(c.contents.at(0).links.at(0).file, QStringLiteral("a.html"));
        QCOMPARE(c.contents.at(1).links.at(0).title, QStringLiteral("Znacznik <NOSCRIPT>"));
        QCOMPARE(HelpCatalogue::pageTitle(QStringLiteral("<html><TITLE>A &amp; B</TITLE>")), QStringLiteral("A & B"));
    }

    void everyTargetOfTheCompiledPagesExists()
    {
        const HelpCatalogue c = HelpCatalogue::parse(resource(QStringLiteral("topics.txt")),
                                                     resource(QStringLiteral("keywords.txt")),
                                                     resource(QStringLiteral("index.html")));
        QVERIFY(!c.topics.isEmpty());
        QVERIFY(!c.keywords.isEmpty());
        QVERIFY(!c.contents.isEmpty());
        QStringList targets;
        for (const HelpCatalogue::Topic &t : c.topics)
            targets << t.target;
        for (const HelpCatalogue::Keyword &k : c.keywords)
            targets << k.file;
        for (const HelpCatalogue::Section &s : c.contents)
            for (const HelpCatalogue::Link &l : s.links)
                targets << l.file;
        for (const QString &target : std::as_const(targets)) {
            // The part before '#' names the page, and the part after it must exist in the page as
            // an id or name attribute.
            const QString page = resource(target.section(QLatin1Char('#'), 0, 0));
            QVERIFY2(!page.isEmpty(), qPrintable(target));
            const QString anchor = target.section(QLatin1Char('#'), 1);
            if (!anchor.isEmpty())
                QVERIFY2(page.contains(QStringLiteral("id=\"%1\"").arg(anchor))
                             || page.contains(QStringLiteral("name=\"%1\"").arg(anchor)),
                         qPrintable(target));
        }
        // These topic numbers must each resolve to a target in the real topic list.
        for (int topic : {320, 400, 497})
            QVERIFY(!c.targetOf(topic).isEmpty());
    }

    void shortcutPageListsEveryShortcut()
    {
        const QString page = resource(QStringLiteral("skroty.html"));
        for (const CommandEntry &e : CommandCatalogue::builtin().commands) {
            // Commands with no shortcut, or whose shortcut is only shown, need no entry on the
            // page.
            if (e.shortcut.isEmpty() || e.shortcutShownOnly)
                continue;
            QString keys = e.shortcut;
            keys.replace(QStringLiteral("Space"), QStringLiteral("Spacja"));
            // The page spells Space as "Spacja", and the key text must stand alone between > and
            // <, as a whole element's text.
            QVERIFY2(page.contains(QStringLiteral(">%1<").arg(keys)), qPrintable(e.name + QLatin1Char(' ') + keys));
        }
    }

    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        // InstallHelp is run on the window as part of the shared set-up.
        TestWindow::open(window, [](MainWindow &w) { InstallHelp(w); });
    }
    void cleanup()
    {
        window.reset();
        dialogs.reset();
        // The help opener is set through a static call, so it is reset to null once the window is
        // gone; the next case starts without one.
        DialogButtons::setHelpOpener(nullptr);
    }

    void commandsOpenTheirTopics_data()
    {
        // A "button:" prefix names a tool button by objectName; mid(7) strips the seven-character
        // prefix.
        QTest::addColumn<QString>("source"); // action, or button by objectName
        QTest::addColumn<QString>("page");
        QTest::newRow("F1") << "MMNU_H_Help" << "index.html";
        QTest::newRow("large help button") << "Przycisk_Pomoc" << "index.html";
        QTest::newRow("help on help") << "MMNU_P_Using" << "pomoc_pomocy.html";
        QTest::newRow("keys, F10") << "MMNU_HLP_Keys" << "skroty.html";
        QTest::newRow("built-in library button") << "button:BTN_BuilIn_Help" << "biblioteka_wbudowana.html";
        QTest::newRow("navigator button") << "button:BTN_Func_Help" << "elementy_i_nawigator.html";
        QTest::newRow("elements button") << "button:BTN_Lang_Help" << "elementy_i_nawigator.html";
    }
    void commandsOpenTheirTopics()
    {
        QFETCH(QString, source);
        QFETCH(QString, page);
        QVERIFY(!viewer());
        if (source.startsWith(QLatin1String("button:"))) {
            auto *button = window->findChild<QToolButton *>(source.mid(7));
            QVERIFY(button);
            button->click();
        } else {
            QAction *a = window->commands().action(source);
            QVERIFY(a);
            a->trigger();
        }
        QVERIFY(viewer());
        QVERIFY(viewer()->isVisible());
        QCOMPARE(viewer()->currentPage(), page);
        // The page has really loaded: the browser's text is not empty.
        QVERIFY(!viewer()->findChild<QTextBrowser *>()->toPlainText().isEmpty());
    }

    void keysReachTheHelpCommands()
    {
        // F10 reaches the help command only once the main window is active.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F10);
        QVERIFY(viewer());
        QCOMPARE(viewer()->currentPage(), QStringLiteral("skroty.html"));
    }

    void topicsByNumber_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("page");
        QTest::newRow("320") << 320 << "skroty.html";
        QTest::newRow("with an anchor") << 650 << "odnosnik.html#url";
        // An unknown number, and zero as well, falls back to the contents page.
        QTest::newRow("unknown: contents") << 12345 << "index.html";
        QTest::newRow("zero: contents") << 0 << "index.html";
    }
    void topicsByNumber()
    {
        QFETCH(int, topic);
        QFETCH(QString, page);
        Help::openTopic(topic);
        QCOMPARE(viewer()->currentPage(), page);
    }

    void dialogHelpButtonsOpenTheirTopic()
    {
        QDialog dialog(window.get());
        // The help button is tied to topic 395 and opens that topic's page when clicked.
        QPushButton *help = DialogButtons::help(&dialog, 395);
        help->click();
        QVERIFY(viewer());
        QCOMPARE(viewer()->currentPage(), QStringLiteral("naglowek_skryptu.html"));
    }

    void helpFromAModalDialogStaysUsable()
    {
        Help::openContents();
        HelpViewer *opened = viewer();
        QWidget *parentDuring = nullptr;
        QString pageDuring;
        QDialog dialog(window.get());
        QPushButton *help = DialogButtons::help(&dialog, 640);
        // A zero-delay timer fires only after exec has started its event loop, so the click
        // happens while the dialog is modal.
        QTimer::singleShot(0, &dialog, [&] {
            help->click();
            parentDuring = Help::viewer()->parentWidget();
            pageDuring = Help::viewer()->currentPage();
            dialog.reject();
        });
        dialog.exec();
        // While the modal dialog is open, the viewer is re-parented to it. Afterwards the same
        // viewer is back with the main window, still visible and on the same page.
        QCOMPARE(parentDuring, &dialog);
        QCOMPARE(pageDuring, QStringLiteral("odnosnik.html"));
        QCOMPARE(viewer(), opened); // the same window, back with the main window
        QVERIFY(viewer()->isVisible());
        QCOMPARE(viewer()->currentPage(), QStringLiteral("odnosnik.html"));
    }

    void indexSearch()
    {
        Help::openTopic(320);
        window->commands().action(QStringLiteral("MMNU_P_Search"))->trigger();
        auto *key = viewer()->findChild<QLineEdit *>(QStringLiteral("HelpIndexKey"));
        auto *list = viewer()->findChild<QListWidget *>(QStringLiteral("HelpIndexList"));
        // Search switches to the index tab (index 1) with an empty key and the full keyword list.
        QCOMPARE(viewer()->findChild<QTabWidget *>(QStringLiteral("HelpTabs"))->currentIndex(), 1);
        QCOMPARE(key->text(), QString());
        QVERIFY(list->count() > 100);

        // Typing selects the first keyword that starts with the text, and Return opens its page.
        QTest::keyClicks(key, QStringLiteral("texta"));
        QVERIFY(list->currentItem());
        QVERIFY(list->currentItem()->text().startsWith(QStringLiteral("textarea"), Qt::CaseInsensitive));
        QTest::keyClick(key, Qt::Key_Return);
        QCOMPARE(viewer()->currentPage(), QStringLiteral("textarea.html"));

        // A keyword of several pages shows each with its page's title.
        const QList<QListWidgetItem *> f11 = list->findItems(QStringLiteral("F11 ("), Qt::MatchStartsWith);
        QCOMPARE(f11.size(), 2);

        key->clear();
        QTest::keyClicks(key, QStringLiteral("qqqq"));
        QVERIFY(list->selectedItems().isEmpty());
        // When nothing matches, nothing is selected and Return leaves the current page as it is.
        QTest::keyClick(key, Qt::Key_Return);
        QCOMPARE(viewer()->currentPage(), QStringLiteral("textarea.html"));
    }

    void oneWindowForEveryRequest()
    {
        Help::openContents();
        HelpViewer *first = viewer();
        Help::openTopic(400);
        Help::openIndex();
        // Contents, topic and index requests all reuse the one viewer instead of creating new
        // ones.
        QCOMPARE(window->findChildren<HelpViewer *>().size(), 1);
        QCOMPARE(viewer(), first);
        QCOMPARE(first->objectName(), QStringLiteral("prawe"));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
