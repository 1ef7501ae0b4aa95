#include "document/DocumentCommands.h"

#include <QDir>
#include <QFileInfo>

#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/ScriptFile.h"
#include "platform/BusyCursor.h"
#include "platform/AppFolders.h"
#include "platform/DialogService.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

const QString DocumentCommands::NewScriptTemplate =
    QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n//-->\r\n</SCRIPT>");
const QString DocumentCommands::StartupTemplate =
    QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- \r\n\r\n// -->\r\n</SCRIPT>");
const QString DocumentCommands::OpenFilter = QStringLiteral(
    "Pliki skryptów|*.js|Dokumenty HTML|*.htm;*.html|Pliki tekstowe|*.txt|Pliki CSS|*.css|Wszystkie pliki|*.*");
const QString DocumentCommands::SaveFilter =
    QStringLiteral("Pliki skryptów|*.js|Wszystkie pliki (*.*)|*.*");

namespace {
const QString DiscardCaption = QStringLiteral("Konieczne potwierdzenie!");
const QString DiscardText = QStringLiteral("Bieżący skrypt nie został zapisany, kontynuować ?");
} // namespace

DocumentCommands::DocumentCommands(PaneRules &panes, QObject *parent)
    : QObject(parent)
    , m_panes(panes)
{
}

bool DocumentCommands::holdsChanges() const
{
    return m_panes.head()->isChanged() || m_panes.body()->isChanged();
}

bool DocumentCommands::askDiscard() const
{
    return Confirm(DiscardCaption, DiscardText) == DialogService::Answer::Yes;
}

void DocumentCommands::emptyPanes()
{
    m_panes.head()->clearPane();
    m_panes.body()->clearPane();
}

void DocumentCommands::putIntoPanes(const ScriptFragments &fragments)
{
    m_panes.head()->setContractText(fragments.head);
    m_panes.body()->setContractText(fragments.body);
}

void DocumentCommands::setCurrentFile(const QString &path)
{
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (absolute == m_currentFile)
        return;
    m_currentFile = absolute;
    Q_EMIT currentFileChanged(m_currentFile);
}

void DocumentCommands::newScript()
{
    if (m_showEditorPage)
        m_showEditorPage();
    if (!holdsChanges() || askDiscard()) {
        m_panes.head()->setContractText(NewScriptTemplate);
        m_panes.body()->setContractText(m_panes.head()->contractText());
        setCurrentFile({});
    }
    m_panes.body()->setFocus();
    m_panes.body()->setCaret(1, 3);
}

void DocumentCommands::openScript()
{
    if (m_showEditorPage)
        m_showEditorPage();
    if (holdsChanges() && !askDiscard())
        return;
    emptyPanes();
    setCurrentFile({});
    DialogService::FileRequest request;
    request.title = QStringLiteral("Wybierz plik skryptu");
    request.filter = OpenFilter;
    request.folder = m_openFolder;
    const std::optional<QString> path = DialogService::instance().openFile(request);
    if (!path)
        return;
    openFile(*path);
}

bool DocumentCommands::openFile(const QString &path)
{
    m_openFolder = QFileInfo(path).absolutePath();
    QString error;
    QString notice;
    ScriptFragments read;
    BusyCursor busy;
    if (!ReadScriptFile(path, read, &error, &notice)) {
        busy.release();
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd"), error);
        return false;
    }
    m_fragments = read;
    putIntoPanes(m_fragments);
    setCurrentFile(path);
    busy.release();
    if (!notice.isEmpty())
        ShowNotice(DialogService::Icon::Warning, QStringLiteral("Uwaga!"), notice);
    return true;
}

void DocumentCommands::saveAs()
{
    DialogService::FileRequest request;
    request.title = QStringLiteral("Zapisz skrypt jako");
    request.filter = SaveFilter;
    request.folder = m_openFolder;
    request.proposedName = QStringLiteral("script.js");
    if (const std::optional<QString> path = DialogService::instance().saveFile(request)) {
        BusyCursor busy;
        const ScriptFragments current{m_panes.head()->contractText(), m_panes.body()->contractText()};
        QString error;
        // The user picked this name: a link there is written through to its target.
        bool written = WriteScriptFile(*path, current, &error, FileWriter::Links::Follow);
        if (!written && FileWriter::onlyInPlace(*path)) {
            busy.release();
            written = saveInPlace(*path, current, &error);
        }
        if (written) {
            m_panes.head()->setUnchanged();
            m_panes.body()->setUnchanged();
            setCurrentFile(*path);
        } else if (!error.isEmpty()) {
            busy.release();
            ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"), error);
        }
    }
    if (m_rebuildUserLibrary)
        m_rebuildUserLibrary();
}

bool DocumentCommands::saveInPlace(const QString &path, const ScriptFragments &script, QString *error)
{
    const QString backups = AppFolders::dataFolder() + QStringLiteral("backup/");
    if (Confirm(QStringLiteral("Zapisać w miejscu?"),
                *error + QStringLiteral("\r\n\nMożna nadpisać treść istniejącego pliku w miejscu. Taki zapis "
                                        "nie jest niepodzielny: do czasu sprawdzenia nowej treści poprzednia jest "
                                        "zachowana w folderze \"%1\", a po nieudanym zapisie wraca do pliku."
                                        "\r\n\nZapisać plik w miejscu?")
                             .arg(QDir::toNativeSeparators(backups)))
        != DialogService::Answer::Yes) {
        error->clear(); // the user chose not to: nothing more to say
        return false;
    }
    BusyCursor busy;
    return FileWriter::writeInPlace(path, TextCodec::encode(BuildScriptFileText(script.head, script.body)), backups,
                                    error);
}

bool DocumentCommands::replaceByLibraryScript(
    const std::function<std::optional<ScriptFragments>()> &generate)
{
    if (Confirm(DiscardCaption, QStringLiteral("Bieżący skrypt zostanie usunięty, kontynuować ?"))
        != DialogService::Answer::Yes)
        return false;
    BusyCursor busy;
    emptyPanes();
    setCurrentFile({});
    const std::optional<ScriptFragments> generated = generate();
    if (!generated)
        return false;
    m_fragments = *generated;
    putIntoPanes(m_fragments);
    return true;
}

bool DocumentCommands::closeQuery()
{
    if (holdsChanges() && !askDiscard())
        return false;
    emptyPanes();
    setCurrentFile({});
    return true;
}
