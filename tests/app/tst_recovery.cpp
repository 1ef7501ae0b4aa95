// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing typed is lost when the program is stopped from outside: the recovery copy of both
// panes, offered back after a kill, gone after a normal close; SIGTERM and SIGHUP close the
// window without a question; a write past the file-size limit is reported, not fatal.
// Copies of the program that are killed are this test's own executable, started in a mode below.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "workbench/CommandTable.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/RecoveryStore.h"
#include "document/ScriptFile.h"
#include "highlight/EditorSettingsFile.h"
#include "highlight/JScriptParser.h"
#include "platform/AppFolders.h"
#include "platform/FileSizeLimit.h"
#include "platform/FileWriter.h"
#include "support/ScriptedDialogs.h"

using Answer = DialogService::Answer;
using namespace Qt::StringLiterals;

namespace {

QString recoveryFolder()
{
    return AppFolders::dataFolder() + u"recovery/"_s;
}

QStringList copies(const QString &folder = recoveryFolder(), const QString &pattern = u"*.json"_s)
{
    QStringList paths;
    for (const QString &name : QDir(folder).entryList({pattern}, QDir::Files))
        paths << folder + name;
    return paths;
}

ScriptFragments readCopy(const QString &path)
{
    return RecoveryStore::readFile(path).value_or(ScriptFragments{});
}

void typeInto(EditorPane *pane, const QString &text)
{
    pane->setFocus();
    QTest::keyClicks(pane, text);
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ScriptedDialogs> dialogs;

    EditorPane *head() const { return window->panes().head(); }
    EditorPane *body() const { return window->panes().body(); }

    void openWindow()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // A normal close, the unsaved panes given up.
    void closeWindow()
    {
        if (!window)
            return;
        dialogs->confirmAnswers.enqueue(Answer::Yes);
        window->close();
        window.reset();
    }

private Q_SLOTS:
    void init()
    {
        // Copies only: the locks of this process's earlier windows stay where their owners are.
        for (const QString &copy : copies())
            QFile::remove(copy);
        QDir(recoveryFolder() + u"odrzucone/"_s).removeRecursively();
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    void cleanup()
    {
        closeWindow();
        dialogs.reset();
    }

    // Written once typing pauses, with both panes; gone after a normal close, and nothing is
    // offered at the next start.
    void copyWrittenThenGoneAfterNormalClose()
    {
        openWindow();
        QVERIFY(copies().isEmpty());
        typeInto(body(), u"cialo"_s);
        typeInto(head(), u"glowa"_s);
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, 10000);
        const ScriptFragments copy = readCopy(copies().first());
        QCOMPARE(copy.head, head()->contractText());
        QCOMPARE(copy.body, body()->contractText());
        QVERIFY(copy.body.contains(u"cialo"_s));

        closeWindow();
        QVERIFY(copies().isEmpty());
        openWindow();
        bool painted = false;
        window->afterFirstPaint([&painted] { painted = true; });
        QTRY_VERIFY(painted);
        QCOMPARE(dialogs->count(u"confirm"_s), 1); // only the close's own question

    }

    // A copy killed with SIGKILL: the next start offers its text with the time it was written;
    // yes puts both panes back, marked as changed, and the old copy goes; no keeps the copy aside
    // and it is not offered again.
    void offeredAfterKill_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("restored") << Answer::Yes;
        QTest::newRow("refused") << Answer::No;
        QTest::newRow("box closed") << Answer::None;
    }
    void offeredAfterKill()
    {
        QFETCH(Answer, answer);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {u"--type-and-wait"_s});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(60000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("written"));
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(copies().size(), 1);
        const QString left = copies().first();
        const QDateTime written = QFileInfo(left).lastModified();

        dialogs->confirmAnswers.enqueue(answer);
        openWindow();
        QTRY_COMPARE(dialogs->count(u"confirm"_s), 1);
        QCOMPARE(dialogs->asked.first().caption, u"Przywróć niezapisany skrypt"_s);
        QVERIFY2(dialogs->asked.first().text.contains(written.toString(u"HH:mm:ss"_s)),
                 qPrintable(dialogs->asked.first().text));

        const bool restored = answer == Answer::Yes;
        QCOMPARE(body()->contractText().contains(u"zabity w pol slowa"_s), restored);
        QCOMPARE(head()->contractText().contains(u"naglowek"_s), restored);
        QCOMPARE(body()->isChanged(), restored);
        QCOMPARE(QFile::exists(left), answer == Answer::None);
        const QStringList aside = copies(recoveryFolder() + u"odrzucone/"_s, u"*.js"_s);
        QCOMPARE(aside.size(), answer == Answer::No ? 1 : 0);
        if (answer == Answer::No) { // a script file Open reads
            ScriptFragments kept;
            QVERIFY(ReadScriptFile(aside.first(), kept));
            QVERIFY(kept.body.contains(u"zabity w pol slowa"_s));
        }
        if (restored) // this copy keeps it now
            QTRY_VERIFY(copies().size() == 1 && readCopy(copies().first()).body.contains(u"zabity w pol slowa"_s));

        closeWindow();
        const qsizetype asked = dialogs->count(u"confirm"_s);
        openWindow();
        // Only a copy whose box was closed is offered again (the offer comes after the first
        // paint, before what waits for it from now on).
        bool painted = false;
        window->afterFirstPaint([&painted] { painted = true; });
        QTRY_VERIFY(painted);
        QCOMPARE(dialogs->count(u"confirm"_s) - asked, answer == Answer::None ? 1 : 0);
    }

    // The display going away ends the process through exit() in Qt's platform plugin: what was
    // typed since the last pause is written on the way out.
    void displayLostKeepsTheCopy()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {u"--type-and-exit"_s});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(copies().size(), 1);
        QVERIFY(readCopy(copies().first()).body.contains(u"zabity w pol slowa"_s));
    }

    // SIGTERM and SIGHUP close the window as its close button would, without any question, and
    // keep the unsaved panes in the recovery copy at once (typing has not paused long enough).
    void stopSignalKeepsTheCopy_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void stopSignalKeepsTheCopy()
    {
        QFETCH(int, signal);
        struct sigaction before {};
        ::sigaction(signal, nullptr, &before);
        openWindow();
        Startup::EndWithTheSession(*window);
        typeInto(body(), u"niezapisane"_s);
        QVERIFY(copies().isEmpty());
        ::kill(::getpid(), signal);
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(dialogs->asked.size(), 0);
        QCOMPARE(copies().size(), 1);
        QVERIFY(readCopy(copies().first()).body.contains(u"niezapisane"_s));
        window.reset(); // the window is closed already
        // The signal's handling from before once the window is gone.
        struct sigaction now {};
        ::sigaction(signal, nullptr, &now);
        QVERIFY(now.sa_handler == before.sa_handler);
    }

    // Options confirmed in F8 are written at once, not only at exit.
    void optionsKeptWhenConfirmed()
    {
        QFile::remove(AppFolders::editorSettingsFile());
        openWindow();
        window->commands().action(u"MMNU_E_WordWrap"_s)->trigger();
        QTimer::singleShot(0, this, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        window->commands().action(u"MMNU_E_Settings"_s)->trigger();
        EditorSettingsFile file(AppFolders::editorSettingsFile());
        EditorSettings onDisk = EditorSettings::defaults();
        QCOMPARE(file.read(onDisk), EditorSettingsFile::Read::Loaded);
        QVERIFY(onDisk.option(EditorOption::WordWrap));
        QVERIFY(onDisk == window->scheme().settings());
    }

    // A write past the file-size limit fails with its message in a process set up as the
    // program's is, instead of SIGXFSZ ending it.
    void fileSizeLimitIsReported()
    {
        const QString path = AppFolders::dataFolder() + u"limit.txt"_s;
        const ChildWrite result = RunWriteInChild(
            [] {
                Startup::PrepareProcess();
                LimitFileSize(4096);
            },
            [&path](QString *error) {
                return FileWriter::writeBytes(path, QByteArray(64 * 1024, 'x'), FileWriter::Links::Refuse, error);
            });
        QVERIFY2(result.ended, WIFSIGNALED(result.status) ? strsignal(WTERMSIG(result.status)) : "?");
        QVERIFY(!result.written);
        const QString message = result.message;
        QVERIFY2(message.contains(u"limit rozmiaru"_s), qPrintable(message));
        QVERIFY(!QFile::exists(path));
    }
};

int main(int argc, char **argv)
{
    // A copy of the program that types into both panes, says so once the recovery copy is on
    // disk, and waits to be killed.
    const bool exitAtOnce = argc == 2 && qstrcmp(argv[1], "--type-and-exit") == 0;
    if (exitAtOnce || (argc == 2 && qstrcmp(argv[1], "--type-and-wait") == 0)) {
        QApplication app(argc, argv);
        ScriptedDialogs quiet;
        MainWindow window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 2;
        typeInto(window.panes().head(), u"naglowek"_s);
        typeInto(window.panes().body(), u"zabity w pol slowa"_s);
        if (exitAtOnce)
            std::exit(1); // as the platform plugin does when the display's connection breaks
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&poll] {
            if (copies().isEmpty())
                return;
            poll.stop();
            std::printf("written\n");
            std::fflush(stdout);
        });
        poll.start(50);
        return app.exec();
    }
    QApplication app(argc, argv);
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
