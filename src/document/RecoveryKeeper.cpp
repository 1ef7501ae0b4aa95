// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RecoveryKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <cstdlib>

#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/RecoveryStore.h"
#include "platform/DialogService.h"

namespace {

// The display's connection lost, Qt's platform plugin ends the process with exit(): the panes are
// still there, and the last seconds of typing are written before it goes.
RecoveryKeeper *g_live = nullptr;

void writeAtExit()
{
    if (g_live)
        g_live->writeNow();
}

void restoreInto(EditorPane *pane, const QString &text)
{
    // Replaced as an edit, so that the pane counts as changed and Undo gives the old text back.
    pane->selectAll(true);
    pane->replaceSelectionText(text);
    pane->setCaret(1, 1);
}

} // namespace

RecoveryKeeper::RecoveryKeeper(PaneRules &panes, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_panes(panes)
    , m_store(std::make_unique<RecoveryStore>(folder))
    , m_pause(new QTimer(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(PauseMs);
    connect(m_pause, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    for (EditorPane *pane : {m_panes.head(), m_panes.body()})
        connect(pane, &QsciScintilla::textChanged, this, &RecoveryKeeper::panesChanged);
    static const bool atExit = std::atexit(writeAtExit) == 0;
    Q_UNUSED(atExit);
    g_live = this;
}

RecoveryKeeper::~RecoveryKeeper()
{
    if (g_live == this)
        g_live = nullptr;
}

bool RecoveryKeeper::holdsChanges() const
{
    return m_panes.hasPanes() && (m_panes.head()->isChanged() || m_panes.body()->isChanged());
}

void RecoveryKeeper::panesChanged()
{
    if (m_closed)
        return;
    if (!m_unsavedSince.isValid())
        m_unsavedSince.start();
    // Typing that never pauses still gets a copy every LongestMs.
    if (m_unsavedSince.elapsed() >= LongestMs)
        writeNow();
    else
        m_pause->start(qMin<qint64>(PauseMs, LongestMs - m_unsavedSince.elapsed()));
}

void RecoveryKeeper::writeNow()
{
    m_pause->stop();
    m_unsavedSince.invalidate();
    if (m_closed)
        return;
    if (!holdsChanges()) {
        m_store->remove();
        return;
    }
    QString error;
    if (m_store->write({m_panes.head()->contractText(), m_panes.body()->contractText()}, &error)) {
        m_failureReported = false;
        Q_EMIT written();
    } else if (!m_failureReported) {
        m_failureReported = true;
        Q_EMIT writeFailed(error);
    }
}

void RecoveryKeeper::closedNormally()
{
    m_closed = true;
    m_pause->stop();
    m_store->remove();
}

bool RecoveryKeeper::offerLeftCopy()
{
    QList<RecoveryStore::LeftCopy> left = m_store->takeLeftCopies();
    if (left.isEmpty())
        return false;
    RecoveryStore::LeftCopy &newest = left.first();
    QString error;
    const std::optional<ScriptFragments> panes = RecoveryStore::read(newest, &error);
    if (!panes) {
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"),
                   QStringLiteral("Nie można odczytać kopii niezapisanego skryptu.\r\n") + error);
        return false;
    }
    // Older copies (several copies killed at once) are kept aside, never dropped unseen.
    QStringList keptAside;
    for (qsizetype i = 1; i < left.size(); ++i) {
        const QString aside = m_store->setAside(left[i]);
        if (!aside.isEmpty())
            keptAside << QDir::toNativeSeparators(aside);
    }
    const QString when = QLocale(QLocale::Polish).toString(newest.written, QStringLiteral("d MMMM yyyy, HH:mm:ss"));
    QString text = QStringLiteral("Program nie został poprzednio zamknięty zwyczajnie, a w edytorze był "
                                  "niezapisany skrypt (kopia z %1).\r\n\r\nPrzywrócić go do edytora?\r\n\r\n"
                                  "Jeśli nie, kopia zostanie zachowana w folderze \"%2\".")
                       .arg(when, QDir::toNativeSeparators(m_store->folder() + QStringLiteral("odrzucone")));
    if (!keptAside.isEmpty())
        text += QStringLiteral("\r\nStarsze kopie zachowano w plikach:\r\n") + keptAside.join(QStringLiteral("\r\n"));
    switch (Confirm(QStringLiteral("Przywróć niezapisany skrypt"), text)) {
    case DialogService::Answer::Yes:
        restoreInto(m_panes.head(), panes->head);
        restoreInto(m_panes.body(), panes->body);
        // The restored text is this copy's to keep from now on; the old copy can go.
        writeNow();
        if (QFileInfo::exists(m_store->copyPath()))
            RecoveryStore::dispose(newest);
        return true;
    case DialogService::Answer::No:
        m_store->setAside(newest);
        return false;
    case DialogService::Answer::None:
        return false; // the box was closed: asked again at the next start
    }
    return false;
}
