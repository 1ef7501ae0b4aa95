// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// How a write run in a child process ended.
struct ChildWrite {
    bool ended = false;   // the child ended on its own, not by a signal
    bool written = false; // the write reported success
    int status = 0;       // as waitpid gave it
    QString message;      // the write's message
};

// Runs the write in a child process set up by prepare (limits, another user, the program's own
// process set-up), so that nothing it changes reaches the test process.
inline ChildWrite RunWriteInChild(const std::function<void()> &prepare, const std::function<bool(QString *)> &write)
{
    ChildWrite result;
    int channel[2];
    if (::pipe(channel) != 0)
        return result;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        prepare();
        QString message;
        const bool ok = write(&message);
        const QByteArray bytes = message.toUtf8();
        [[maybe_unused]] const ssize_t sent = ::write(channel[1], bytes.constData(), size_t(bytes.size()));
        ::_exit(ok ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray received;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, n);
    ::close(channel[0]);
    ::waitpid(child, &result.status, 0);
    result.message = QString::fromUtf8(received);
    result.ended = WIFEXITED(result.status);
    result.written = result.ended && WEXITSTATUS(result.status) == 0;
    return result;
}

inline void LimitFileSize(rlim_t limit)
{
    const rlimit cap{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &cap);
}

// Runs the write in a child process whose files may not grow past limit bytes (a full disk as far
// as the writer can tell, without root); returns the writer's result and its message.
inline bool RunUnderFileSizeLimit(rlim_t limit, const std::function<bool(QString *)> &write, QString *error)
{
    const ChildWrite result = RunWriteInChild(
        [limit] {
            std::signal(SIGXFSZ, SIG_IGN);
            LimitFileSize(limit);
        },
        write);
    *error = result.message;
    return !result.ended || result.written;
}
