// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/HandOffCommands.h"

#include <QDir>
#include <QProcess>
#include <QWidget>

#include "workbench/Workbench.h"
#include "platform/AppFolders.h"
#include "platform/DialogService.h"
#include "platform/SettingsStore.h"
#include "preview/HandOffFile.h"
#include "preview/ScriptSources.h"
#include "preview/LocalSocketSibling.h"

// Parented to the workbench's dialog parent, so it goes when that widget does. The transport
// starts as local sockets until setTransport replaces it.
HandOffCommands::HandOffCommands(Workbench &window, ScriptSources &sources)
    : QObject(window.dialogParent())
    , m_sources(sources)
    , m_transport(std::make_unique<LocalSocketSibling>())
{
    setObjectName(QStringLiteral("HandOffCommands"));
}

HandOffCommands::~HandOffCommands() = default;

// The old transport is destroyed here. The new one must not be null, since DoModrzyka uses it
// without checking.
void HandOffCommands::setTransport(std::unique_ptr<SiblingTransport> transport)
{
    m_transport = std::move(transport);
}

// The program's path is checked before anything is written, so nothing is handed off when the
// sibling could not be started. The file is written before any message, so the path sent always
// names a finished file.
void HandOffCommands::DoModrzyka(const ScriptFragments &script)
{
    const QString program = SettingsStore().appPath(QStringLiteral("MODRZYK.EXE"));
    if (program.isEmpty()) {
        ShowNotice(DialogService::Icon::Warning, QStringLiteral("Uwaga!"), QStringLiteral("Nie można odnaleźć programu Modrzyk!"));
        return;
    }
    const QString folder = AppFolders::handOffFolder();
    if (!HandOffFile::EnsureFolder(folder))
        ShowNotice(DialogService::Icon::Error, QStringLiteral("BŁĄD!"),
                   QStringLiteral("Nie można utworzyć katalogu tymczasowego \"") + QDir::cleanPath(folder)
                       + QStringLiteral("\"!"));
    const QString path = HandOffFile::PathIn(folder);
    QString error;
    if (!HandOffFile::Write(path, script, &error)) {
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"), error);
        return;
    }
    // The newest window gets the message; one that has gone away leaves it to the one before.
    const QStringList windows = m_transport->windows();
    // Windows are tried from the last listed to the first, and the first one that acknowledges
    // ends the hand-off. The message carries the file's path and 0.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if (m_transport->send(*it, {SiblingLink::HandOffMessage, path, 0}))
            return;
    // Only when no window took the message is the user asked. Any answer but Yes leaves the file
    // written and starts nothing.
    if (Confirm(QString(), QStringLiteral("Program Modrzyk musi być uruchomiony!\r\nUruchomić?")) != DialogService::Answer::Yes)
        return;
    // The program starts with no arguments, so the hand-off file is not passed to it here.
    if (!QProcess::startDetached(program, {}))
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"), QStringLiteral("Nie można uruchomić programu Modrzyk!"));
}

// Hands off the script of both editor panes as it stands.
void HandOffCommands::PPMU_Mod_EdytorClick()
{
    DoModrzyka(m_sources.panes());
}

// Needs a library script in focus. When generating it yields nothing, nothing more happens and no
// notice is shown from here.
void HandOffCommands::PMNU_Mod_BiblClick()
{
    const ScriptSources::Source source = m_sources.focused();
    if (source == ScriptSources::Source::None) {
        ShowNotice(DialogService::Icon::Information, QStringLiteral("Informacja!"),
                   QStringLiteral("Proszę wybrać skrypt z biblioteki!"));
        return;
    }
    if (const std::optional<ScriptFragments> script = m_sources.generate(source))
        DoModrzyka(*script);
}
