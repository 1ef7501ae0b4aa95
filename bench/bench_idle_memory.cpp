// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of the whole process tree 8 s after start, with nothing done: the program against a
// bare maximized window holding a hidden web view whose engine has not started. The browser
// engine's helper processes count as the program's, so every process descended from the child is
// summed (PSS and private dirty, from smaps_rollup). Fresh processes, interleaved, median of 9.
#include "BenchRun.h"
#include "ChildProcessRuns.h"
#include "ProgramChild.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

// Returns the parent pid from /proc/<pid>/stat, or -1 if the process is gone. For "123 (a b) S 45
// ...", the text after the last ')' and its space is "S 45 ...", and fields[1] is 45.
qint64 parentOf(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces and parentheses: the fields after the last ')' are plain.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : -1;
}

// Totals in MiB over the process tree, plus how many processes could be read.
struct Memory {
    double pssMiB = 0;
    double privateDirtyMiB = 0;
    int processes = 0;
};

// Sums smaps_rollup over `root` and every process descended from it.
Memory treeMemory(qint64 root)
{
    // /proc is listed once, and passes repeat until no process joins. A grandchild listed before
    // its parent is picked up on a later pass.
    QList<qint64> tree{root};
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (bool grew = true; grew;) {
        grew = false;
        for (const QString &pid : pids) {
            const qint64 p = pid.toLongLong();
            if (!tree.contains(p) && tree.contains(parentOf(pid))) {
                tree << p;
                grew = true;
            }
        }
    }
    Memory m;
    for (qint64 pid : tree) {
        // A process that ended after the listing has no file to open and is not counted.
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        ++m.processes;
        // smaps_rollup gives kB, so "Pss:   2048 kB" simplifies to three fields and adds 2 MiB.
        for (const QByteArray &line : rollup.readAll().split('\n')) {
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() < 2)
                continue;
            if (f[0] == "Pss:")
                m.pssMiB += f[1].toDouble() / 1024;
            else if (f[0] == "Private_Dirty:")
                m.privateDirtyMiB += f[1].toDouble() / 1024;
        }
    }
    return m;
}

// Each run gets its own temporary home and forwards the child's stderr. The tree is measured 8 s
// after start, then the child is killed.
Memory idleChild(const QString &self, const QString &role)
{
    QTemporaryDir home;
    QProcess child;
    child.setProcessEnvironment(ChildRuns::environment(home.path()));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("--child"), role});
    // A child that does not start ends the whole bench with status 1.
    if (!child.waitForStarted(10000)) {
        std::fprintf(stderr, "idle memory: %s did not start\n", qPrintable(role));
        std::exit(1);
    }
    QThread::sleep(8);
    const Memory m = treeMemory(child.processId());
    child.kill();
    child.waitForFinished();
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
    {
        // The role "bare" runs the window with the hidden view, and any other role runs the
        // program.
        if (qstrcmp(argv[2], "bare") != 0)
            return ChildRuns::runProgram(argc, argv);
        // The view is placed in a layout and hidden before runMainLikeWindow shows the window.
        const auto hiddenView = [](QWidget &window) {
            auto *view = new QWebEngineView(&window);
            (new QVBoxLayout(&window))->addWidget(view);
            view->hide();
        };
        return ChildRuns::runMainLikeWindow(argc, argv, hiddenView, {});
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<Memory> program, bare;
    int programProcesses = 0;
    for (int round = 0; round < 9; ++round) {
        // The order alternates every round. Round 0 runs program then bare, and round 1 runs bare
        // then program, giving 9 of each.
        const bool programFirst = round % 2 == 0;
        for (int i = 0; i < 2; ++i) {
            const bool isProgram = (i == 0) == programFirst;
            const Memory m = idleChild(self, isProgram ? QStringLiteral("program") : QStringLiteral("bare"));
            (isProgram ? program : bare).push_back(m);
            // The largest program tree seen is printed as "up to" that many processes.
            if (isProgram)
                programProcesses = std::max(programProcesses, m.processes);
        }
    }
    // A pointer to a member picks the field, so one helper gives the median of either PSS or
    // private dirty.
    const auto med = [](const std::vector<Memory> &runs, double Memory::*field) {
        std::vector<double> v;
        for (const Memory &m : runs)
            v.push_back(m.*field);
        return bench::median(v);
    };
    // bench::Pair is reused for MiB, so its `ms` fields hold MiB here. The row names say "MiB, not
    // ms" for that reason.
    const bench::Pair pss{med(program, &Memory::pssMiB), med(bare, &Memory::pssMiB)};
    const bench::Pair dirty{med(program, &Memory::privateDirtyMiB), med(bare, &Memory::privateDirtyMiB)};
    std::printf("idle process tree 8 s after start (median of 9, up to %d processes): PSS %.1f MiB against %.1f MiB "
                "(%.2f), private dirty %.1f MiB against %.1f MiB (%.2f); goal <= 1.3\n",
                programProcesses, pss.ms, pss.baselineMs, pss.ratio(), dirty.ms, dirty.baselineMs, dirty.ratio());
    bench::report("idle process tree, PSS (MiB, not ms)", pss, "bare window, hidden web view, engine not started", "<=1.3");
    bench::report("idle process tree, private dirty (MiB, not ms)", dirty,
                  "bare window, hidden web view, engine not started", "<=1.3");
    return 0;
}
