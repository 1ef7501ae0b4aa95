// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StopSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <iterator>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int Watched[] = {SIGTERM, SIGHUP, SIGINT};
std::atomic<int> g_writeEnd{-1};
struct sigaction g_previous[std::size(Watched)];

// Runs in signal context, so it only writes one byte, the signal number, to the write end. It then
// restores errno, which write() may change and the interrupted code may be reading.
void onSignal(int signal)
{
    const int saved = errno;
    const int fd = g_writeEnd.load();
    const unsigned char number = static_cast<unsigned char>(signal);
    if (fd >= 0)
        [[maybe_unused]] const ssize_t n = ::write(fd, &number, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(QObject *parent) : QObject(parent)
{
    // On failure the object does nothing: there is no notifier and no handlers, and the destructor
    // has nothing to restore.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_sockets) != 0)
        return;
    // A burst of signals must never block the handler: extra bytes are simply dropped.
    ::fcntl(m_sockets[0], F_SETFL, ::fcntl(m_sockets[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(m_sockets[1], F_SETFL, ::fcntl(m_sockets[1], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readSignals);
    // Set before the handlers are installed, so a signal that arrives right after sigaction
    // already finds an end to write to.
    g_writeEnd.store(m_sockets[0]);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(Watched); ++i)
        ::sigaction(Watched[i], &action, &g_previous[i]);
}

StopSignals::~StopSignals()
{
    // Restores the earlier handlers only while this object is the one the handler writes to, so a
    // watcher that was taken over leaves the newer one's handlers alone.
    if (m_notifier && g_writeEnd.load() == m_sockets[0]) {
        for (size_t i = 0; i < std::size(Watched); ++i)
            ::sigaction(Watched[i], &g_previous[i], nullptr);
        g_writeEnd.store(-1);
    }
    for (const int fd : m_sockets)
        if (fd >= 0)
            ::close(fd);
}

void StopSignals::ignoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void StopSignals::readSignals()
{
    unsigned char number = 0;
    while (::read(m_sockets[1], &number, 1) == 1)
        Q_EMIT stopRequested(int(number));
}
