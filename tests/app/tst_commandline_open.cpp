// SPDX-License-Identifier: GPL-3.0-or-later
// A file named on the command line opens as Open reads it; a file that cannot be read shows Open's
// error box and leaves the start-up template.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "document/DocumentCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "support/ScriptedDialogs.h"

class TestCommandLineOpen : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The script files the reader's own tests use.
    const QString fixtures = QStringLiteral(DOCUMENT_FIXTURES);

    struct Panes {
        QString head;
        QString body;
    };
    // Takes a snapshot of both panes' text, so a state can be compared with a later one by value.
    static Panes panesOf(MainWindow &window)
    {
        return {window.panes().head()->contractText(), window.panes().body()->contractText()};
    }

private Q_SLOTS:
    void opensLikeOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("headHas");
        QTest::addColumn<QString>("bodyHas");
        // Each row gives a fixture file name, then a piece the head pane must contain and a piece
        // the body pane must contain once the file is read. The two rows differ in both encoding
        // and line ending.
        QTest::newRow("Windows-1250, CR LF") << QStringLiteral("windows1250_crlf.js")
                                             << QStringLiteral("var napis = \"Zażółć gęślą jaźń\";")
                                             << QStringLiteral("<P>Łódź – „cytat”</P>");
        QTest::newRow("UTF-8, LF") << QStringLiteral("utf8_lf.js") << QStringLiteral("var s = \"żółw → ☺\";")
                                   << QStringLiteral("<P>ćma</P>");
    }
    void opensLikeOpen()
    {
        QFETCH(QString, name);
        QFETCH(QString, headHas);
        QFETCH(QString, bodyHas);
        const QString path = QDir(fixtures).filePath(name);

        ScriptedDialogs dialogs;
        MainWindow window;
        window.show();
        // openFile is the call a file named on the command line goes through; it returns false
        // when the file could not be read.
        QVERIFY(window.document().openFile(path));
        const Panes fromLine = panesOf(window);
        QVERIFY2(fromLine.head.contains(headHas), qPrintable(fromLine.head));
        QVERIFY2(fromLine.body.contains(bodyHas), qPrintable(fromLine.body));
        // ScriptedDialogs records every dialog it is asked for, so an empty record shows that
        // opening asked nothing.
        QCOMPARE(dialogs.asked.size(), 0); // no file dialog, no box

        // Open with the same file chosen gives the same panes.
        window.panes().head()->setUnchanged();
        window.panes().body()->setUnchanged();
        dialogs.fileAnswers.enqueue(path);
        window.document().openScript();
        const Panes fromOpen = panesOf(window);
        QCOMPARE(fromLine.head, fromOpen.head);
        QCOMPARE(fromLine.body, fromOpen.body);
        QVERIFY(!window.panes().head()->isChanged());
        QVERIFY(!window.panes().body()->isChanged());
        // The next Open starts in the file's folder.
        QCOMPARE(dialogs.fileRequests.last().folder, QDir(fixtures).absolutePath());
        window.close();
    }

    void unreadableFileKeepsTheTemplate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::newRow("missing") << QStringLiteral("brak.js") << false;
        QTest::newRow("a folder") << QStringLiteral("folder.js") << true;
    }
    void unreadableFileKeepsTheTemplate()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        // The "missing" row never creates the path. The "a folder" row makes a directory under the
        // .js name, so the path exists but is not a readable file.
        const QString path = dir.filePath(name);
        if (folder)
            QVERIFY(QDir(dir.path()).mkpath(name));

        ScriptedDialogs dialogs;
        MainWindow window;
        window.show();
        const Panes before = panesOf(window);
        // Checks that the start-up template is really there, so that the before/after comparison
        // below tests something.
        QVERIFY(before.head.contains(QStringLiteral("<SCRIPT")));
        QVERIFY(!window.document().openFile(path));
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked.first().kind, QStringLiteral("notice"));
        QCOMPARE(dialogs.asked.first().caption, QStringLiteral("Błąd"));
        QVERIFY(dialogs.asked.first().icon == DialogService::Icon::Error);
        // The error text has to name the file that failed.
        QVERIFY2(dialogs.asked.first().text.contains(name), qPrintable(dialogs.asked.first().text));
        const Panes after = panesOf(window);
        QCOMPARE(after.head, before.head);
        QCOMPARE(after.body, before.body);
        window.close();
    }
};

QTEST_MAIN(TestCommandLineOpen)
#include "tst_commandline_open.moc"
