// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <memory>

class PaneRules;
class QTimer;
class RecoveryStore;

// Keeps a copy of both panes on disk while they hold unsaved changes: a few seconds after typing
// pauses, and at least every half minute while it goes on. The copy goes on a normal close and
// stays when the program is stopped from outside; the next start offers it back.
class RecoveryKeeper final : public QObject
{
    Q_OBJECT
public:
    static constexpr int PauseMs = 3000;
    static constexpr int LongestMs = 30000;

    RecoveryKeeper(PaneRules &panes, const QString &folder, QObject *parent = nullptr);
    ~RecoveryKeeper() override;

    // Writes the copy at once when the panes hold changes, removes it when they do not.
    void writeNow();
    // The window closed normally: nothing is left to recover.
    void closedNormally();

    // Offers the copy left by a copy of the program that no longer runs ("Przywróć niezapisany
    // skrypt"); true when the panes got it back.
    bool offerLeftCopy();

    const RecoveryStore &store() const { return *m_store; }

Q_SIGNALS:
    void written();
    void writeFailed(const QString &message);

private:
    void panesChanged();
    bool holdsChanges() const;

    PaneRules &m_panes;
    std::unique_ptr<RecoveryStore> m_store;
    QTimer *m_pause;
    QElapsedTimer m_unsavedSince;
    bool m_closed = false;
    bool m_failureReported = false;
};
