// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// The ways a desktop stops a program from outside (SIGTERM at logout, SIGHUP when its terminal
// closes, SIGINT from a terminal's Ctrl+C) arrive as a Qt signal on the event loop. The handler
// itself only writes the signal's number into a socket pair: nothing else is safe there.
class StopSignals final : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers; one watcher per process (a second one takes the signals over).
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    // A write past the file-size limit (ulimit -f) then fails with EFBIG and is reported like
    // any failed write, instead of the default action of SIGXFSZ ending the program.
    static void ignoreFileSizeLimitSignal();

Q_SIGNALS:
    void stopRequested(int signal);

private:
    void readSignals();

    int m_sockets[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
};
