// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DocumentCommands.h"

#include <QDir>
#include <QFileInfo>

#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/ScriptFile.h"
#include "platform/AppFolders.h"
#include "platform/BusyCursor.h"
#include "platform/DialogService.h"
#include "platform/TextCodec.h"
#include "platform/FileWriter.h"
#include "platform/TextFile.h"

// Uses CRLF line endings. It differs from StartupTemplate only by a space after "<!--" and one
// before "-->".
const QString DocumentCommands::NewScriptTemplate =
    QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n//-->\r\n</SCRIPT>");
const QString DocumentCommands::StartupTemplate =
    QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- \r\n\r\n// -->\r\n</SCRIPT>");
// Each label is followed by its patterns after a '|', and several patterns are joined by ';'.
const QString DocumentCommands::OpenFilter = QStringLiteral(
    "Pliki skryptów|*.js|Dokumenty HTML|*.htm;*.html|Pliki tekstowe|*.txt|Pliki CSS|*.css|Wszystkie pliki|*.*");
const QString DocumentCommands::SaveFilter =
    QStringLiteral("Pliki skryptów|*.js|Wszystkie pliki (*.*)|*.*");
// Index 0 is the automatic rule. Indices 1 to 3 map to ChosenEncodings[index - 1], which saveAs
// relies on.
const QStringList DocumentCommands::EncodingChoices = {
    QStringLiteral("Automatycznie: Windows-1250, a gdy tekst się nie mieści, UTF-8"),
    QStringLiteral("Windows-1250"),
    QStringLiteral("UTF-8 (ze znacznikiem BOM)"),
    QStringLiteral("UTF-8 bez znacznika BOM"),
};

namespace {
using TextCodec::Encoding;

// The encodings of EncodingChoices after the automatic rule, in order.
constexpr Encoding ChosenEncodings[] = {Encoding::Windows1250, Encoding::Utf8Bom, Encoding::Utf8};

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
    // A change in either pane counts.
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

// Signals fire only on a real change. A new file also re-emits the encoding, even when it is
// unchanged. m_fileCut is cleared every time, and openFile sets it again afterwards.
void DocumentCommands::setCurrentFile(const QString &path, Encoding encoding)
{
    const bool fileChanged = path != m_file;
    const bool encodingChanged = encoding != m_encoding;
    m_file = path;
    m_encoding = encoding;
    m_fileCut = false;
    if (fileChanged)
        Q_EMIT currentFileChanged(m_file);
    if (fileChanged || encodingChanged)
        Q_EMIT currentEncodingChanged(m_encoding);
}

void DocumentCommands::newScript()
{
    // The editor page is shown first, so the question appears over it.
    if (m_showEditorPage)
        m_showEditorPage();
    if (!holdsChanges() || askDiscard()) {
        m_panes.head()->setContractText(NewScriptTemplate);
        m_panes.body()->setContractText(m_panes.head()->contractText());
        setCurrentFile({}, Encoding::Windows1250);
    }
    // Focus and caret are set even when the user declined and the old text stays. The column comes
    // first, as in Memo_GutterClick.
    m_panes.body()->setFocus();
    m_panes.body()->setCaret(1, 3);
}

void DocumentCommands::openScript()
{
    if (m_showEditorPage)
        m_showEditorPage();
    if (holdsChanges() && !askDiscard())
        return;
    // The panes are emptied and the file forgotten before the dialog opens, so cancelling it
    // leaves an empty, untitled script.
    emptyPanes();
    setCurrentFile({}, Encoding::Windows1250);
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
    // The folder is remembered even when reading fails.
    m_openFolder = QFileInfo(path).absolutePath();
    QString error;
    QString notice;
    ScriptFileUtf8 read;
    Encoding encoding = Encoding::Windows1250;
    BusyCursor busy;
    if (!ReadScriptFileUtf8(path, read, &error, &notice, &encoding)) {
        // The busy cursor is released before each message box.
        busy.release();
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd"), error);
        return false;
    }
    m_panes.head()->setPaneUtf8(read.head);
    m_panes.body()->setPaneUtf8(read.body);
    const QString file = QFileInfo(path).absoluteFilePath();
    setCurrentFile(file, encoding);
    // A non-empty notice marks the file as cut, and save then asks before overwriting it.
    m_fileCut = !notice.isEmpty();
    Q_EMIT fileUsed(file);
    busy.release();
    if (!notice.isEmpty())
        ShowNotice(DialogService::Icon::Warning, QStringLiteral("Uwaga!"), notice);
    return true;
}

// Returns false when the user declines to discard changes, otherwise the result of openFile.
bool DocumentCommands::openChosenFile(const QString &path)
{
    if (m_showEditorPage)
        m_showEditorPage();
    if (holdsChanges() && !askDiscard())
        return false;
    return openFile(path);
}

bool DocumentCommands::writeFile(const QString &path, const QByteArray &bytes, Encoding encoding)
{
    BusyCursor busy;
    QString error;
    // The user picked this name: a link there is written through to its target.
    bool written = FileWriter::writeBytes(path, bytes, FileWriter::Links::Follow, &error);
    // The in-place fallback is offered only after the normal write failed and onlyInPlace allows
    // it for this path.
    if (!written && FileWriter::onlyInPlace(path)) {
        busy.release();
        written = saveInPlace(path, bytes, &error);
    }
    if (!written) {
        busy.release();
        // An empty error means the user declined to write in place, so nothing is shown.
        if (!error.isEmpty())
            ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"), error);
        return false;
    }
    // Only after a successful write are both panes marked unchanged and the absolute path recorded
    // and announced.
    m_panes.head()->setUnchanged();
    m_panes.body()->setUnchanged();
    const QString file = QFileInfo(path).absoluteFilePath();
    setCurrentFile(file, encoding);
    Q_EMIT fileUsed(file);
    return true;
}

bool DocumentCommands::saveInPlace(const QString &path, const QByteArray &bytes, QString *error)
{
    // Backups go to a "backup/" folder under the data folder.
    const QString backups = AppFolders::dataFolder() + QStringLiteral("backup/");
    if (Confirm(QStringLiteral("Zapisać w miejscu?"),
                *error + QStringLiteral("\r\n\r\nMożna nadpisać treść istniejącego pliku w miejscu. Taki zapis "
                                        "nie jest niepodzielny: do czasu sprawdzenia nowej treści poprzednia jest "
                                        "zachowana w folderze \"%1\", a po nieudanym zapisie wraca do pliku."
                                        "\r\n\r\nZapisać plik w miejscu?")
                             .arg(QDir::toNativeSeparators(backups)))
        != DialogService::Answer::Yes) {
        // Cleared so that writeFile shows no second message.
        error->clear(); // the user chose not to: nothing more to say
        return false;
    }
    BusyCursor busy;
    return FileWriter::writeInPlace(path, bytes, backups, error);
}

void DocumentCommands::refuseEncoding(Encoding encoding, const ScriptFragments &current) const
{
    QString text;
    const QString name = TextCodec::encodingName(encoding);
    const auto where = [](const QString &fragment, qsizetype at) {
        return int(QStringView(fragment).left(at).count(u'\n')) + 1;
    };
    // The head is searched first; the body is searched only when the head holds no character
    // outside Windows-1250.
    const qsizetype inHead = TextCodec::firstOutsideWindows1250(current.head);
    const qsizetype inBody = inHead < 0 ? TextCodec::firstOutsideWindows1250(current.body) : -1;
    if (encoding == Encoding::Windows1250 && (inHead >= 0 || inBody >= 0)) {
        const QString &fragment = inHead >= 0 ? current.head : current.body;
        const qsizetype at = inHead >= 0 ? inHead : inBody;
        // A surrogate pair takes two UTF-16 units, so the whole character is quoted.
        const qsizetype length = fragment.at(at).isHighSurrogate() ? 2 : 1;
        text = QStringLiteral("Skryptu nie można zapisać w kodowaniu %1: znaku „%2” (część %3, linia %4) "
                              "nie ma w tym kodowaniu. Wybierz UTF-8 albo kodowanie automatyczne.")
                   .arg(name, fragment.mid(at, length), inHead >= 0 ? QStringLiteral("HEAD") : QStringLiteral("BODY"))
                   .arg(where(fragment, at));
    } else {
        text = QStringLiteral("Skrypt zapisany w kodowaniu %1 %2 zostałby odczytany jako inny tekst. "
                              "Wybierz kodowanie automatyczne albo UTF-8 ze znacznikiem BOM.")
                   .arg(name, encoding == Encoding::Utf8 ? QStringLiteral("bez znacznika BOM") : QString());
        // When %2 is empty, two spaces would remain between the name and the rest; this turns them
        // into one.
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    }
    ShowNotice(DialogService::Icon::Warning, QStringLiteral("Uwaga!"), text);
}

void DocumentCommands::saveAs()
{
    DialogService::FileRequest request;
    request.title = QStringLiteral("Zapisz skrypt jako");
    request.filter = SaveFilter;
    request.folder = m_openFolder;
    request.proposedName = QStringLiteral("script.js");
    request.optionLabel = QStringLiteral("&Kodowanie:");
    request.optionChoices = EncodingChoices;
    if (const std::optional<DialogService::SaveAnswer> answer = DialogService::instance().saveFileWithOption(request)) {
        const ScriptFragments current = m_panes.fragments();
        const QString text = BuildScriptFileText(current.head, current.body);
        const int choice = answer->optionChoice;
        // Choice 0, or any index past the table, uses the automatic rule, and encode reports in
        // used the encoding it chose.
        if (choice <= 0 || choice > int(std::size(ChosenEncodings))) {
            Encoding used = Encoding::Windows1250;
            const QByteArray bytes = TextCodec::encode(text, &used);
            writeFile(answer->path, bytes, used);
        } else {
            const Encoding chosen = ChosenEncodings[choice - 1];
            // When encodeAs cannot represent the text in the chosen encoding, nothing is written
            // and the reason is shown instead.
            if (const std::optional<QByteArray> bytes = TextCodec::encodeAs(text, chosen))
                writeFile(answer->path, *bytes, chosen);
            else
                refuseEncoding(chosen, current);
        }
    }
    // The user library is rebuilt even when the dialog was cancelled or the write failed.
    if (m_rebuildUserLibrary)
        m_rebuildUserLibrary();
}

void DocumentCommands::save()
{
    if (m_file.isEmpty()) {
        saveAs();
        return;
    }
    // A file that was read only up to a NUL needs an explicit yes before it is overwritten.
    if (m_fileCut
        && Confirm(DiscardCaption, QStringLiteral("Plik \"%1\" został wczytany tylko do znaku NUL; zapisanie skryptu "
                                                  "w nim usunie resztę pliku. Zapisać mimo to?")
                                       .arg(QDir::toNativeSeparators(m_file)))
               != DialogService::Answer::Yes)
        return;
    const QString text = BuildScriptFileText(m_panes.head()->contractText(), m_panes.body()->contractText());
    if (const std::optional<QByteArray> bytes = TextCodec::encodeAs(text, m_encoding)) {
        writeFile(m_file, *bytes, m_encoding);
        return;
    }
    // A character the file's encoding cannot hold: nothing typed is lost, the file becomes UTF-8.
    Encoding used = Encoding::Utf8Bom;
    const QByteArray bytes = TextCodec::encode(text, &used);
    writeFile(m_file, bytes, used);
}

bool DocumentCommands::replaceByLibraryScript(
    const std::function<std::optional<ScriptFragments>()> &generate)
{
    // This always asks, even when the panes hold no changes.
    if (Confirm(DiscardCaption, QStringLiteral("Bieżący skrypt zostanie usunięty, kontynuować ?"))
        != DialogService::Answer::Yes)
        return false;
    BusyCursor busy;
    // The panes are emptied before generate runs, so a failed generation leaves an empty, untitled
    // script.
    emptyPanes();
    setCurrentFile({}, Encoding::Windows1250);
    const std::optional<ScriptFragments> generated = generate();
    if (!generated)
        return false;
    putIntoPanes(*generated);
    return true;
}

bool DocumentCommands::closeQuery()
{
    // Returns false only when the user declines; on true the panes have already been emptied.
    if (holdsChanges() && !askDiscard())
        return false;
    emptyPanes();
    return true;
}
