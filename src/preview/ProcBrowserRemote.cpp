// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ProcBrowserRemote.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace {

// The fixed four-byte reply that request returns on success for both topics.
const QByteArray WindowReply("\x01\x00\x00\x00", 4);

QString canonical(const QString &path)
{
    // canonicalFilePath is empty when the file does not exist, so the path is then compared as
    // given.
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? path : c;
}

} // namespace

ProcBrowserRemote::ProcBrowserRemote(const QString &procRoot)
    : m_procRoot(procRoot)
{
}

bool ProcBrowserRemote::connect(const QString &program, const QString &, const QString &topic)
{
    // Any earlier conversation is dropped first, so a failed connect leaves the transport
    // disconnected.
    disconnect();
    if (topic != QLatin1String("WWW_Activate") && topic != QLatin1String("WWW_OpenURL"))
        return false;
    // kill with signal 0 only checks that the started process still exists; a pid of 0 means
    // nothing was started.
    const bool startedRuns = program == m_startedProgram && m_startedPid > 0
                             && ::kill(pid_t(m_startedPid), 0) == 0;
    if (program.isEmpty() || (!startedRuns && !isRunning(program)))
        return false;
    m_program = program;
    m_topic = topic;
    return true;
}

std::optional<QByteArray> ProcBrowserRemote::request(const QByteArray &item, int)
{
    // Activation needs no work, because connect accepted the program only while it runs.
    if (m_topic == QLatin1String("WWW_Activate"))
        return WindowReply;
    if (m_topic != QLatin1String("WWW_OpenURL"))
        return std::nullopt;
    const QString url = urlOfItem(item);
    // The address is passed as the only argument; an item without quotes, or a start that fails,
    // gives no reply.
    if (url.isEmpty() || !QProcess::startDetached(m_program, {url}))
        return std::nullopt;
    return WindowReply;
}

void ProcBrowserRemote::disconnect()
{
    m_program.clear();
    m_topic.clear();
}

bool ProcBrowserRemote::startProgram(const QString &program)
{
    qint64 pid = 0;
    // The pid is kept so that connect counts the program as running even when no /proc entry
    // matches its name.
    if (!QProcess::startDetached(program, {}, QString(), &pid))
        return false;
    m_startedProgram = program;
    m_startedPid = pid;
    return true;
}

bool ProcBrowserRemote::isRunning(const QString &program) const
{
    const QString wanted = canonical(program);
    const QString wantedName = QFileInfo(program).fileName();
    const QString self = QString::number(QCoreApplication::applicationPid());
    const uint uid = ::geteuid();
    const QStringList pids = QDir(m_procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool numeric = false;
        // Only numeric entries are processes, and this program's own pid is skipped.
        pid.toLongLong(&numeric);
        if (!numeric || pid == self)
            continue;
        const QString dir = m_procRoot + u'/' + pid;
        // Only processes owned by this user's effective uid are considered.
        if (QFileInfo(dir).ownerId() != uid)
            continue;
        // The executable and the first argument may be matched by name (a wrapper script execs
        // the real browser); a script's path, the second argument, only as a full path.
        const QString exe = QFileInfo(dir + QStringLiteral("/exe")).symLinkTarget();
        QList<QByteArray> args;
        QFile cmdline(dir + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly))
            args = cmdline.read(64 * 1024).split('\0');
        const QString first = args.isEmpty() ? QString() : QFile::decodeName(args.at(0));
        const QString second = args.size() < 2 ? QString() : QFile::decodeName(args.at(1));
        for (const QString &c : {exe, first}) {
            // For example, with /usr/bin/firefox wanted, a process whose exe is
            // /usr/lib/firefox/firefox matches by its file name, firefox.
            if (!c.isEmpty()
                && ((QDir::isAbsolutePath(c) && canonical(c) == wanted) || QFileInfo(c).fileName() == wantedName))
                return true;
        }
        if (QDir::isAbsolutePath(second) && canonical(second) == wanted)
            return true;
    }
    return false;
}

QString ProcBrowserRemote::urlOfItem(const QByteArray &item)
{
    const QString text = QString::fromLocal8Bit(item);
    if (!text.startsWith(u'"'))
        return {};
    // With a single quote at position 0, close is 0 and the result is empty; for "a.html",x the
    // text between index 1 and the last quote gives a.html.
    const qsizetype close = text.lastIndexOf(u'"');
    return close <= 0 ? QString() : text.mid(1, close - 1);
}
