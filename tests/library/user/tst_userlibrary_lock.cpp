// SPDX-License-Identifier: GPL-3.0-or-later
// The tree file's lock: a change is never written without it, whoever holds it and for however
// long, and copies changing the library at the same time lose nothing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/time.h>

#include "AnsweringDialogs.h"
#include "LibraryTestIo.h"
#include "TreeOutline.h"
#include "library/user/UserLibrary.h"
#include "library/user/UserLibraryIo.h"
#include "library/user/UserTreeFile.h"

namespace {

// Fixed head and body fragments that every save in this file writes, so saved scripts differ only
// by their names.
const ScriptFragments kFragments{u"<b>H</b>"_qs, u"ciało"_qs};
// The busy question in the form AnsweringDialogs keeps in asked: kind, caption and text joined by
// bars. The notice| filter in fourCopiesLoseNothing relies on the same form.
const QString kBusyQuestion = u"confirm|Biblioteka zajęta|Biblioteka użytkownika jest właśnie zmieniana przez "
                              "inną kopię programu.\r\nCzekać dalej? Jeśli nie, biblioteka użytkownika nie "
                              "zostanie zmieniona."_qs;

// Returns the file's text as UTF-8, or the marker <missing> when it cannot be opened. A vanished
// tree file then fails the comparison with the expected text instead of matching an empty one.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"<missing>"_qs;
}

// Another copy of the program holding the lock: this test's own executable, started to take the
// lock and sleep.
class LockHolder
{
public:
    // Starts this executable in its --hold-lock mode and waits up to ten seconds for its first
    // output. main prints held only after tryLock succeeds, so true means the lock file is really
    // taken. If the child finds the lock busy, it exits with 1 without printing and this returns
    // false.
    bool start(const QString &lockPath, int sleepMs)
    {
        m_process.start(QCoreApplication::applicationFilePath(),
                        {u"--hold-lock"_qs, lockPath, QString::number(sleepMs)});
        return m_process.waitForReadyRead(10000) && m_process.readAll().startsWith("held");
    }
    void kill()
    {
        m_process.kill(); // SIGKILL: the lock file stays behind
        // Waiting for the end makes sure the holder's process is gone before the library tries the
        // lock, so the leftover lock file names a process that no longer runs.
        m_process.waitForFinished();
    }
    // A holder started with a one-minute sleep is still running when its row ends; killing it here
    // keeps it from outliving the row.
    ~LockHolder()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }

private:
    QProcess m_process;
};

// Each value is one library change that must take the tree file's lock; change maps it to the
// matching call.
enum class Operation { Save, AddCategory, Rename, RemoveScript, RemoveCategory };

// Runs one change as the window would, answering its own questions yes.
bool change(UserLibrary &library, Operation operation, AnsweringDialogs &dialogs)
{
    switch (operation) {
    case Operation::Save:
        // The saveScript name prompt takes the next queued name, so the new script is called nowy
        // and goes into category A at path {0}.
        dialogs.names.enqueue(u"nowy"_qs);
        return library.saveScript(UserTreePath{0}, kFragments, dialogs).written;
    case Operation::AddCategory:
        return !library.addCategory(dialogs).isEmpty();
    case Operation::Rename:
        // Path {1} is category B in the outline A, >x, B that holder writes.
        return library.renameCategory(UserTreePath{1}, u"Inna"_qs, dialogs).has_value();
    case Operation::RemoveScript:
        dialogs.answers.enqueue(true); // "Usunąć skrypt?"
        return library.remove(UserTreePath{0, 0}, dialogs);
    case Operation::RemoveCategory:
        // B has no scripts, so no confirmation is queued for its removal.
        return library.remove(UserTreePath{1}, dialogs);
    }
    // Reached only for a value outside the enum.
    return false;
}

} // namespace

// Lets Operation be stored in a QTest data column and read back by QFETCH.
Q_DECLARE_METATYPE(Operation)

class TestUserLibraryLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // A fresh temporary directory for each test function and each data row, so no row sees
        // another's tree file, scripts or lock file. Replacing the pointer removes the previous
        // directory.
        m_dir = std::make_unique<QTemporaryDir>();
        // The trailing slash lets file names be appended directly below.
        m_folder = m_dir->path() + u"/user-scripts/"_qs;
        QVERIFY(QDir().mkpath(m_folder));
    }

    // A holder that sleeps past the wait: every change is refused after the question, and the
    // tree, its file and the scripts stay as they were. A holder that lets go within the wait, or
    // one that died holding the lock, costs no question and the change is made.
    void holder_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("done");
        const struct {
            const char *name;
            Operation operation;
        } operations[] = {{"save", Operation::Save},
                          {"add category", Operation::AddCategory},
                          {"rename", Operation::Rename},
                          {"remove script", Operation::RemoveScript},
                          {"remove category", Operation::RemoveCategory}};
        for (const auto &o : operations) {
            // Five operations times three holders give fifteen rows; done is false only in the
            // rows where the holder sleeps past the wait.
            QTest::addRow("%s, holder sleeps past the wait", o.name) << o.operation << u"sleeps"_qs << false;
            QTest::addRow("%s, holder lets go in time", o.name) << o.operation << u"lets go"_qs << true;
            QTest::addRow("%s, holder killed", o.name) << o.operation << u"killed"_qs << true;
        }
    }
    void holder()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, holder);
        QFETCH(bool, done);
        const QStringList outline{u"A"_qs, u">x"_qs, u"B"_qs};
        // The expected text is built by the same writer the library uses, so the unchanged-file
        // check below compares exact text.
        const QString treeText = BuildUserTreeText(TreeFromOutline(outline));
        {
            // The block closes both files before the library reads the folder. x.js is created
            // empty and is the only script file on disk.
            QFile tree(m_folder + u"uscripts.dat"_qs);
            QVERIFY(tree.open(QIODevice::WriteOnly));
            tree.write(treeText.toUtf8());
            QFile script(m_folder + u"x.js"_qs);
            QVERIFY(script.open(QIODevice::WriteOnly));
        }
        AnsweringDialogs dialogs;
        UserLibrary library(m_folder, LibraryTestIo());
        // build loads the tree from uscripts.dat; the comparison after it proves the starting
        // state before any lock is involved.
        library.build(dialogs);
        QCOMPARE(TreeOutline(library.tree()), outline);

        LockHolder other;
        // The lock file sits next to the tree file with .lock added to its name. The holder lets
        // go after 300 ms in the lets go row and otherwise would sleep a full minute.
        QVERIFY(other.start(m_folder + u"uscripts.dat.lock"_qs, holder == u"lets go" ? 300 : 60000));
        // Killing right after a successful start leaves a lock file whose owner no longer exists.
        if (holder == u"killed")
            other.kill();
        // However old the lock looks, a live holder keeps it.
        if (holder == u"sleeps") {
            // Both the access and modification times are set an hour back, well past the age after
            // which QLockFile by default counts a lock file as stale. Only the live holder then
            // keeps the change out.
            const timeval hourAgo{::time(nullptr) - 3600, 0};
            const timeval times[2] = {hourAgo, hourAgo};
            QCOMPARE(::utimes(QFile::encodeName(m_folder + u"uscripts.dat.lock"_qs).constData(), times), 0);
        }
        // Worked example: in the lets go row the library waits up to 10 s for a holder that quits
        // after 300 ms, so the lock frees inside the wait. In the sleeps row it waits 300 ms
        // against a 60 s holder, so the wait runs out and the busy question comes. In the killed
        // row, 300 ms is expected to be enough with no question at all.
        library.setLockWait(holder == u"lets go" ? 10000 : 300);
        const bool result = change(library, operation, dialogs);

        QCOMPARE(result, done);
        // The busy question must be asked exactly when the change is refused, and never on a
        // success.
        QCOMPARE(dialogs.asked.contains(kBusyQuestion), !done);
        if (!done) {
            // It must also be the last question asked, so nothing followed the refusal.
            QCOMPARE(dialogs.asked.last(), kBusyQuestion);
            QCOMPARE(TreeOutline(library.tree()), outline);
            QCOMPARE(readAll(m_folder + u"uscripts.dat"_qs), treeText);
            // Only x.js may remain: a refused save would otherwise have added nowy.js, and a
            // refused script removal would have deleted x.js.
            QCOMPARE(QDir(m_folder).entryList({u"*.js"_qs}), QStringList{u"x.js"_qs});
        } else {
            // Every operation changes the outline, so any success must show in the file's text.
            QVERIFY(readAll(m_folder + u"uscripts.dat"_qs) != treeText);
        }
    }

    // Four copies making a hundred random changes each at the same time, each to its own
    // category: every one of them is in the tree file at the end.
    void fourCopiesLoseNothing()
    {
        constexpr int Copies = 4;
        constexpr int Changes = 100;
        // One root category per copy, Kopia 0 to Kopia 3, in that order; each thread changes only
        // its own.
        QStringList outline;
        for (int c = 0; c < Copies; ++c)
            outline << u"Kopia %1"_qs.arg(c);
        {
            QFile tree(m_folder + u"uscripts.dat"_qs);
            QVERIFY(tree.open(QIODevice::WriteOnly));
            tree.write(BuildUserTreeText(TreeFromOutline(outline)).toUtf8());
        }
        // What one copy believes it has done: its category's current name, the scripts it saved
        // and has not removed, and a line for every change that failed.
        struct Expected {
            QString category;
            QStringList scripts;
            QStringList failures;
        };
        // Sized before the threads start and indexed only by each thread's own c. No two threads
        // touch the same element, and the list never reallocates while they run.
        QList<Expected> expected(Copies);
        QList<QThread *> threads;
        for (int c = 0; c < Copies; ++c) {
            threads << QThread::create([this, c, &expected] {
                Expected &mine = expected[c];
                mine.category = u"Kopia %1"_qs.arg(c);
                AnsweringDialogs dialogs;
                // Each copy has its own UserLibrary on the same folder, so the four share only the
                // files and their lock.
                UserLibrary library(m_folder, FileLibraryIo());
                library.build(dialogs);
                // Seeded with c + 1, so each copy's sequence differs from the others yet repeats
                // from run to run.
                QRandomGenerator random(quint32(c + 1));
                // Finds the copy's category by its current name among the roots and gives an empty
                // path when it is gone. It is looked up afresh at every step instead of keeping an
                // index.
                const auto category = [&]() -> UserTreePath {
                    const QList<UserTreeNode> &roots = library.tree().roots;
                    for (int i = 0; i < roots.size(); ++i)
                        if (roots[i].text == mine.category)
                            return {i};
                    return {};
                };
                for (int step = 0; step < Changes; ++step) {
                    // Kinds 0 and 1 save, 2 removes and 3 renames, so about half the steps save. A
                    // copy with no scripts left saves whatever kind was drawn.
                    const int kind = random.bounded(4);
                    const UserTreePath at = category();
                    // A lost category ends this copy's run early; the failure is reported after
                    // all threads join.
                    if (at.isEmpty()) {
                        mine.failures << u"category %1 lost at step %2"_qs.arg(mine.category).arg(step);
                        return;
                    }
                    if (kind <= 1 || mine.scripts.isEmpty()) {
                        // Names such as s2_17 are unique over copies and steps, so no save can
                        // collide with another copy's script.
                        const QString name = u"s%1_%2"_qs.arg(c).arg(step);
                        dialogs.names.enqueue(name);
                        if (library.saveScript(at, kFragments, dialogs).written)
                            mine.scripts << name;
                        else
                            mine.failures << u"save %1"_qs.arg(name);
                    } else if (kind == 2) {
                        // The name is taken out of the expected list first, so the script is
                        // expected gone whether or not the removal works.
                        const QString name = mine.scripts.takeAt(random.bounded(int(mine.scripts.size())));
                        // The script's index is searched by name in the current tree, because
                        // scripts before it may have been removed.
                        const QList<UserTreeNode> &children = library.tree().roots[at[0]].children;
                        int index = -1;
                        for (int i = 0; i < children.size(); ++i)
                            if (children[i].text == name)
                                index = i;
                        // Answers the delete confirmation.
                        dialogs.answers.enqueue(true);
                        // An index of -1 means the script is no longer under the category; it
                        // counts as a failure like a refused removal.
                        if (index < 0 || !library.remove({at[0], index}, dialogs))
                            mine.failures << u"remove %1"_qs.arg(name);
                    } else {
                        // The step number keeps each new name unique; for example, copy 1 at step
                        // 40 renames to Kopia 1 r40.
                        const QString renamed = u"Kopia %1 r%2"_qs.arg(c).arg(step);
                        // Only when the returned name equals the requested one does the copy track
                        // the new name.
                        if (library.renameCategory(at, renamed, dialogs) == renamed)
                            mine.category = renamed;
                        else
                            mine.failures << u"rename to %1"_qs.arg(renamed);
                    }
                }
                // Every notice the dialogs recorded counts as a failure, so a change that was
                // reported instead of done cannot pass silently.
                mine.failures << dialogs.asked.filter(u"notice|"_qs);
            });
        }
        for (QThread *t : threads)
            t->start();
        // Each wait is limited to 240 s, and a thread is deleted only after its wait returns.
        for (QThread *t : threads) {
            QVERIFY(t->wait(240000));
            delete t;
        }

        AnsweringDialogs dialogs;
        // A library built fresh from the files sees only what reached disk, not any copy's memory.
        UserLibrary fresh(m_folder, FileLibraryIo());
        fresh.build(dialogs);
        QStringList wanted;
        for (const Expected &e : std::as_const(expected)) {
            // Any recorded failure stops the test and prints all the failures of that copy.
            QVERIFY2(e.failures.isEmpty(), qPrintable(e.failures.join(u'\n')));
            QStringList scripts = e.scripts;
            // The expected outline is in copy order, each category followed by its surviving
            // scripts.
            wanted << e.category;
            for (const QString &s : std::as_const(scripts))
                wanted << u">"_qs + s;
        }
        QStringList got = TreeOutline(fresh.tree());
        // Categories keep their order; scripts within one are compared as sets.
        const auto sorted = [](QStringList outline) {
            QStringList out;
            QStringList group;
            const auto flush = [&] {
                group.sort();
                out << group;
                group.clear();
            };
            for (const QString &line : outline) {
                if (!line.startsWith(u'>'))
                    flush();
                (line.startsWith(u'>') ? group : out) << line;
            }
            flush();
            return out;
        };
        QCOMPARE(sorted(got), sorted(wanted));
        // Each expected script must also have its .js file in the folder, not only a node in the
        // tree.
        for (const QString &line : std::as_const(wanted))
            if (line.startsWith(u'>'))
                QVERIFY2(QFile::exists(m_folder + line.mid(1) + u".js"_qs), qPrintable(line));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

int main(int argc, char **argv)
{
    // The other copy holding the lock: takes it, says so, sleeps.
    if (argc == 4 && qstrcmp(argv[1], "--hold-lock") == 0) {
        // argv[2] is the lock path and argv[3] the sleep in milliseconds, in the order
        // LockHolder::start passes them.
        QCoreApplication app(argc, argv);
        QLockFile lock(QString::fromLocal8Bit(argv[2]));
        // A zero timeout fails at once when the lock is busy. Exit code 1 with no output makes
        // LockHolder::start return false.
        if (!lock.tryLock(0))
            return 1;
        std::printf("held\n");
        // stdout to a pipe is buffered, so without the flush the parent would not read held until
        // the child exits.
        std::fflush(stdout);
        QThread::msleep(unsigned(std::atoi(argv[3])));
        // Returning destroys the QLockFile, which releases the lock and removes its file; a kill
        // skips this.
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestUserLibraryLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userlibrary_lock.moc"
