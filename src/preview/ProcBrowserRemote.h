// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preview/BrowserRemoteTransport.h"

// The browser remote on Linux: a conversation connects while a process of the browser's program
// runs (found through /proc); "WWW_Activate" answers at once and "WWW_OpenURL" runs
// `<program> <url>`, which hands the address to the running browser.
class ProcBrowserRemote final : public BrowserRemoteTransport
{
public:
    explicit ProcBrowserRemote(const QString &procRoot = QStringLiteral("/proc"));

    bool connect(const QString &program, const QString &service, const QString &topic) override;
    std::optional<QByteArray> request(const QByteArray &item, int timeoutMs) override;
    void disconnect() override;
    bool startProgram(const QString &program) override;

    // Whether a process of this user runs the program: its executable, its first argument or,
    // for a script, its second argument is that file, or bears the program's file name.
    bool isRunning(const QString &program) const;
    // The address in an open-URL item: the text between its first and its last double quote
    // (the fields after the address hold none, the address itself may).
    static QString urlOfItem(const QByteArray &item);

private:
    QString m_procRoot;
    QString m_program;
    QString m_topic;
    // The browser this transport started: it counts as running while that process lives, even
    // when a launcher script replaced itself by a program of another name.
    QString m_startedProgram;
    qint64 m_startedPid = 0;
};
