#pragma once

#include <QByteArray>
#include <QString>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the write in a child process whose files may not grow past limit bytes (a full disk as far
// as the writer can tell, without root); returns the writer's result and its message.
inline bool RunUnderFileSizeLimit(rlim_t limit, const std::function<bool(QString *)> &write, QString *error)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return true;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &cap);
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
    int status = 0;
    ::waitpid(child, &status, 0);
    *error = QString::fromUtf8(received);
    return !WIFEXITED(status) || WEXITSTATUS(status) == 0;
}

