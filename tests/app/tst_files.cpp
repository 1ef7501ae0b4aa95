// SPDX-License-Identifier: GPL-3.0-or-later
// The script's file: "Zapisz", the caption, the encoding in the status bar and in Save As, the
// recent list and files dropped on a pane.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "workbench/CommandTable.h"
#include "app/MainWindow.h"
#include "app/StatusPanels.h"
#include "document/DocumentCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/ScriptFile.h"
#include "highlight/JScriptParser.h"
#include "platform/SettingsStore.h"
#include "platform/TextCodec.h"
#include "support/ScriptedDialogs.h"
#include "support/TestWindow.h"

using Answer = DialogService::Answer;
using TextCodec::Encoding;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TextCodec::Encoding)

namespace {
const QString Title = u"KT Notarion 98 v1.6"_s;
// The UTF-8 byte order mark; placed before UTF-8 text, it gives the "UTF-8 with BOM" form of the
// file.
const QByteArray Bom = "\xEF\xBB\xBF"_ba;

// A script file's text with Polish letters in both parts.
QString scriptText()
{
    // The two marker comment lines split the file. After reading, the head pane holds the line
    // after the HEAD marker (see the head text that droppedFile expects) and the body pane holds
    // the rest.
    return u"<!-- fragment do sekcji HEAD -->\r\nvar s = \"żółw\";\r\n\r\n<!-- fragment do sekcji BODY -->\r\n<P>Łódź</P>"_s;
}

QByteArray cp1250(const QString &text)
{
    // encodeAs is dereferenced without a check, so callers pass only text that Windows-1250 can
    // hold, as scriptText is.
    return *TextCodec::encodeAs(text, Encoding::Windows1250);
}
} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // init creates the dialogs and the window anew for each case; cleanup closes the window before
    // it drops the dialogs.
    std::unique_ptr<ScriptedDialogs> dialogs;
    QTemporaryDir dir;

    EditorPane *head() const { return window->panes().head(); }
    EditorPane *body() const { return window->panes().body(); }
    DocumentCommands &document() const { return window->document(); }
    QAction *action(const QString &name) const { return window->commands().action(name); }
    QMenu *recentMenu() const { return window->commands().menu(u"MMNU_F_Recent"_s); }
    // Returns empty when the status-bar encoding label is missing or hidden. So "nothing shown"
    // (no file yet) reads as an empty string, which saveWithoutFileAsksForName checks first.
    QString encodingShown() const
    {
        auto *label = window->statusPanels()->findChild<QWidget *>(u"StatusEncoding"_s);
        return label && label->isVisibleTo(window.get()) ? window->statusPanels()->encodingText() : QString();
    }

    void openWindow() { TestWindow::open(window, {}, TestWindow::Activate::No); }
    void closeWindow() { TestWindow::close(window); }
    void trigger(const QString &name)
    {
        QAction *a = action(name);
        QVERIFY2(a, qPrintable(name));
        a->trigger();
        // Runs any work the action queued before the caller checks the result.
        QCoreApplication::processEvents();
    }
    // An edit at the end of the pane, as typing makes it (key events carry no Polish letters).
    void typeAtEnd(EditorPane *pane, const QString &text)
    {
        pane->setFocus();
        // Putting the caret at the full text length makes replaceSelectionText append. The
        // endsWith checks in the tests rely on this.
        pane->setSelectionStartPos(int(pane->contractText().size()));
        pane->replaceSelectionText(text);
        QCoreApplication::processEvents();
    }
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        // A short write counts as a failure too; qFatal stops the whole run rather than letting a
        // case go on with a wrong fixture.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        // An unreadable or missing file gives an empty array, so comparing against it fails
        // plainly instead of throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Drags the files onto the pane as a file manager does; whether the pane took the drop.
    static bool dropFiles(EditorPane *pane, const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        const QPoint at = pane->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The drag-enter is sent first. If the pane refuses it, no drop is sent and false comes
        // back; the row with the drop-files option off expects exactly this.
        QApplication::sendEvent(pane->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pane->viewport(), &drop);
        return drop.isAccepted();
    }

private Q_SLOTS:
    void init()
    {
        // The recent list lives in the settings file: each case starts without one.
        QFile::remove(SettingsStore().fileName());
        dialogs = std::make_unique<ScriptedDialogs>();
        openWindow();
    }
    void cleanup()
    {
        closeWindow();
        dialogs.reset();
    }

    void caption_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("caption");

        // Steps are space-separated words run in order. The caption gains " – name" only while a
        // file is current, and a trailing "*" when it has unsaved changes.
        QTest::newRow("start") << QString() << Title;
        QTest::newRow("typed, no file") << u"type"_s << Title;
        QTest::newRow("opened") << u"open"_s << Title + u" – plik.js"_s;
        QTest::newRow("opened, typed") << u"open type"_s << Title + u" – plik.js*"_s;
        QTest::newRow("opened, typed, saved") << u"open type save"_s << Title + u" – plik.js"_s;
        QTest::newRow("opened, then New") << u"open new"_s << Title;
        // No file answer is queued, so the Open dialog gets no name and counts as cancelled. The
        // row expects the bare title afterwards.
        QTest::newRow("opened, Open cancelled") << u"open opencancel"_s << Title;
        QTest::newRow("saved as") << u"open saveas"_s << Title + u" – kopia.js"_s;
        // Save As works from the template with no file opened and makes the copy the current file.
        QTest::newRow("saved as, typed") << u"saveas type"_s << Title + u" – kopia.js*"_s;
    }
    void caption()
    {
        QFETCH(QString, steps);
        QFETCH(QString, caption);
        const QString file = writeFile(u"plik.js"_s, cp1250(scriptText()));
        for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
            if (step == u"open") {
                QVERIFY(document().openFile(file));
            } else if (step == u"type") {
                typeAtEnd(body(), u"x"_s);
            } else if (step == u"save") {
                trigger(u"MMNU_F_Save"_s);
            } else if (step == u"new") {
                // Queued so that any discard question New asks is answered Yes.
                dialogs->confirmAnswers.enqueue(Answer::Yes);
                trigger(u"MMNU_F_New"_s);
            } else if (step == u"opencancel") {
                trigger(u"MMNU_F_Open"_s);
            } else if (step == u"saveas") {
                dialogs->fileAnswers.enqueue(dir.filePath(u"kopia.js"_s));
                trigger(u"MMNU_F_SaveAs"_s);
            }
        }
        QCOMPARE(window->windowTitle(), caption);
    }

    void saveWritesWhatSaveAsWrites_data()
    {
        QTest::addColumn<QByteArray>("fileBytes");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("saveAsChoice");
        QTest::addColumn<Encoding>("written");

        // saveAsChoice is the Save As encoding index that should write the same bytes as plain
        // Save: 1 Windows-1250, 2 UTF-8 with BOM, 3 UTF-8. 0 is the automatic rule.
        QTest::newRow("Windows-1250") << cp1250(scriptText()) << u"ż"_s << 1 << Encoding::Windows1250;
        QTest::newRow("UTF-8 with BOM") << Bom + scriptText().toUtf8() << u"ż"_s << 2 << Encoding::Utf8Bom;
        QTest::newRow("UTF-8 without BOM") << scriptText().toUtf8() << u"ż"_s << 3 << Encoding::Utf8;
        // Nothing typed is lost: the file becomes UTF-8, as the automatic rule writes it.
        QTest::newRow("Windows-1250, then an arrow") << cp1250(scriptText()) << u"→"_s << 0 << Encoding::Utf8Bom;
    }
    void saveWritesWhatSaveAsWrites()
    {
        QFETCH(QByteArray, fileBytes);
        QFETCH(QString, typed);
        QFETCH(int, saveAsChoice);
        QFETCH(Encoding, written);
        const QString file = writeFile(u"plik.js"_s, fileBytes);
        QVERIFY(document().openFile(file));
        typeAtEnd(body(), typed);
        // An edit in the head as well, so both parts are written from changed panes.
        typeAtEnd(head(), u"//"_s);
        trigger(u"MMNU_F_Save"_s);
        // Save must not show any dialog, because the file name and encoding are already known.
        QVERIFY2(dialogs->asked.isEmpty(), qPrintable(dialogs->asked.value(0).text));
        QVERIFY(!head()->isChanged() && !body()->isChanged());
        const QByteArray saved = bytesOf(file);

        const QString copy = dir.filePath(u"kopia.js"_s);
        dialogs->fileAnswers.enqueue(copy);
        dialogs->optionAnswers.enqueue(saveAsChoice);
        trigger(u"MMNU_F_SaveAs"_s);
        // Save and Save As with the matching choice must produce identical bytes.
        QCOMPARE(saved, bytesOf(copy));

        Encoding read = Encoding::Windows1250;
        // decode writes the encoding it detected into read; the starting value only has to be a
        // valid Encoding.
        const QString text = TextCodec::decode(saved, nullptr, &read);
        QCOMPARE(read, written);
        // BuildScriptFileText rebuilds the file text from the two panes; the saved text must match
        // it exactly.
        QCOMPARE(text, BuildScriptFileText(head()->contractText(), body()->contractText()));
        QVERIFY(text.endsWith(typed));
        QCOMPARE(encodingShown(), TextCodec::encodingName(written));
    }

    void saveWithoutFileAsksForName()
    {
        QCOMPARE(encodingShown(), QString());
        const QString file = dir.filePath(u"nowy.js"_s);
        dialogs->fileAnswers.enqueue(file);
        trigger(u"MMNU_F_Save"_s);
        // With no current file, Save falls back to the Save As dialog, so exactly one save dialog
        // is recorded.
        QCOMPARE(dialogs->count(u"save"_s), 1);
        QCOMPARE(dialogs->asked.constLast().caption, u"Zapisz skrypt jako"_s);
        QCOMPARE(document().currentFile(), file);
        // Under the automatic rule, template text that Windows-1250 can hold is saved, and shown,
        // as Windows-1250.
        QCOMPARE(encodingShown(), u"Windows-1250"_s);

        typeAtEnd(body(), u"ą"_s);
        trigger(u"MMNU_F_Save"_s);
        QCOMPARE(dialogs->count(u"save"_s), 1); // the name is known now
        // The template body ends with </SCRIPT>, and typeAtEnd appends after it.
        QVERIFY(TextCodec::decode(bytesOf(file)).endsWith(u"</SCRIPT>ą"_s));
    }

    // A file read only up to a NUL would lose the rest when written back: Zapisz asks first.
    void saveOfAFileCutAtNulAsks()
    {
        // The explicit length of 15 keeps the NUL and "reszta" after it; without it, building from
        // the C string would stop at the NUL.
        const QByteArray bytes("<P>a</P>\0reszta", 15);
        const QString file = writeFile(u"nul.js"_s, bytes);
        QVERIFY(document().openFile(file));
        // Opening itself shows one notice that the file was read only up to the NUL.
        QCOMPARE(dialogs->count(u"notice"_s), 1);
        typeAtEnd(body(), u"b"_s);
        // Answering No refuses the write, so the file on disk keeps its original bytes, NUL
        // included.
        dialogs->confirmAnswers.enqueue(Answer::No);
        trigger(u"MMNU_F_Save"_s);
        QCOMPARE(dialogs->count(u"confirm"_s), 1);
        QVERIFY(dialogs->asked.constLast().text.contains(u"znaku NUL"_s));
        QCOMPARE(bytesOf(file), bytes);
        dialogs->confirmAnswers.enqueue(Answer::Yes);
        trigger(u"MMNU_F_Save"_s);
        // After Yes, the file holds only what was read before the NUL plus the edit, with an empty
        // head. toLatin1 matches because every character here is ASCII.
        QCOMPARE(bytesOf(file), BuildScriptFileText(QString(), u"<P>a</P>\r\nb"_s).toLatin1());
        typeAtEnd(body(), u"c"_s);
        trigger(u"MMNU_F_Save"_s); // the whole file is the script now
        // The count stays at 2 (the No and the Yes). The third save asked nothing, because the
        // file no longer holds anything beyond the script.
        QCOMPARE(dialogs->count(u"confirm"_s), 2);
        QCOMPARE(bytesOf(file), BuildScriptFileText(QString(), u"<P>a</P>\r\nbc"_s).toLatin1());
    }

    void saveAsEncodingChoice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("notice");

        QTest::newRow("automatic") << u"ż"_s << 0 << true << QString();
        QTest::newRow("Windows-1250 holds Polish") << u"ż"_s << 1 << true << QString();
        QTest::newRow("Windows-1250 lacks the arrow")
            << u"→"_s << 1 << false
            << u"Skryptu nie można zapisać w kodowaniu Windows-1250: znaku „→” (część BODY, linia 5) nie ma "
               u"w tym kodowaniu. Wybierz UTF-8 albo kodowanie automatyczne."_s;
        QTest::newRow("UTF-8 holds the arrow") << u"→"_s << 2 << true << QString();
    }
    void saveAsEncodingChoice()
    {
        QFETCH(QString, typed);
        QFETCH(int, choice);
        QFETCH(bool, written);
        QFETCH(QString, notice);
        typeAtEnd(body(), typed);
        const QString file = dir.filePath(u"wybor.js"_s);
        QFile::remove(file);
        dialogs->fileAnswers.enqueue(file);
        dialogs->optionAnswers.enqueue(choice);
        trigger(u"MMNU_F_SaveAs"_s);
        QCOMPARE(dialogs->fileRequests.constLast().optionChoices, DocumentCommands::EncodingChoices);
        // The Save As dialog is offered the full list of choices and opens on index 0.
        QCOMPARE(dialogs->fileRequests.constLast().optionChoice, 0); // the automatic rule first
        QCOMPARE(QFile::exists(file), written);
        // A refused write leaves the body marked changed and no file set as current.
        QCOMPARE(body()->isChanged(), !written);
        if (!written) {
            QCOMPARE(dialogs->count(u"notice"_s), 1);
            QCOMPARE(dialogs->asked.constLast().text, notice);
            QCOMPARE(document().currentFile(), QString());
        } else {
            QVERIFY(TextCodec::decode(bytesOf(file)).endsWith(typed));
        }
    }

    void recentListAcrossRestart()
    {
        QStringList files;
        // Eleven files are opened, one more than the ten entries expected, so the first file,
        // files.at(0), drops off the list.
        for (int i = 1; i <= 11; ++i) {
            files << writeFile(u"skrypt%1.js"_s.arg(i), "<P>"_ba + QByteArray::number(i) + "</P>"_ba);
            QVERIFY(document().openFile(files.constLast()));
        }
        // Reopening files.at(5) moves it to the top instead of adding a second entry.
        QVERIFY(document().openFile(files.at(5))); // again: to the top, not twice
        // The list has to survive through the settings file, since the window is destroyed and
        // created again.
        closeWindow();
        openWindow();

        // The signal is emitted by hand so the menu rebuilds its entries as it does just before it
        // is shown.
        recentMenu()->aboutToShow();
        QStringList listed;
        for (QAction *a : recentMenu()->actions())
            if (a->isVisible() && a->objectName().startsWith(u"MMNU_F_Recent") && a->objectName().back().isDigit())
                listed << a->statusTip();
        QStringList expected = {files.at(5), files.at(10), files.at(9), files.at(8), files.at(7),
                                files.at(6), files.at(4), files.at(3), files.at(2), files.at(1)};
        QCOMPARE(listed, expected);
        // The entry text is an accelerator number followed by the file name alone, without its
        // folder.
        QCOMPARE(recentMenu()->actions().constFirst()->text(), u"&1 skrypt6.js"_s);

        // A file that has gone is said so and leaves the list; nothing else changes.
        QFile::remove(files.at(5));
        recentMenu()->findChild<QAction *>(u"MMNU_F_Recent1"_s)->trigger();
        QCOMPARE(dialogs->count(u"notice"_s), 1);
        QVERIFY(dialogs->asked.constLast().text.contains(QDir::toNativeSeparators(files.at(5))));
        QCOMPARE(document().currentFile(), QString());
        // The failed entry is gone and everything below moves up by one.
        QCOMPARE(recentMenu()->findChild<QAction *>(u"MMNU_F_Recent1"_s)->statusTip(), files.at(10));

        // Choosing one opens it as Open does, with the discard question when there are changes.
        typeAtEnd(body(), u"x"_s);
        dialogs->confirmAnswers.enqueue(Answer::Yes);
        // After the removal the list starts files.at(10), files.at(9), files.at(8), so entry 3 is
        // files.at(8). Because names count from 1, that file holds <P>9</P>.
        recentMenu()->findChild<QAction *>(u"MMNU_F_Recent3"_s)->trigger();
        QCOMPARE(dialogs->count(u"confirm"_s), 1);
        QCOMPARE(document().currentFile(), files.at(8));
        QCOMPARE(body()->contractText(), u"<P>9</P>\r\n"_s);
        // The file just opened moves to the top of the list.
        QCOMPARE(recentMenu()->findChild<QAction *>(u"MMNU_F_Recent1"_s)->statusTip(), files.at(8));

        recentMenu()->findChild<QAction *>(u"MMNU_F_RecentClear"_s)->trigger();
        // Clearing the list hides the numbered entries and shows the "none" entry in their place.
        QVERIFY(recentMenu()->findChild<QAction *>(u"MMNU_F_RecentNone"_s)->isVisible());
        QVERIFY(!recentMenu()->findChild<QAction *>(u"MMNU_F_Recent1"_s)->isVisible());
    }

    void droppedFile_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("dropFilesOption");
        QTest::addColumn<bool>("opens");

        // Answer::None fills the column where no discard question is expected; the answer is
        // queued in every row anyway.
        QTest::newRow("no changes: opens at once") << false << Answer::None << true << true;
        QTest::newRow("changes, discard answered yes") << true << Answer::Yes << true << true;
        QTest::newRow("changes, answered no") << true << Answer::No << true << false;
        QTest::newRow("drop-files option off") << false << Answer::None << false << false;
    }
    void droppedFile()
    {
        QFETCH(bool, changed);
        QFETCH(Answer, answer);
        QFETCH(bool, dropFilesOption);
        QFETCH(bool, opens);
        // The settings are copied, changed and set back whole, so the option takes effect through
        // setSettings.
        EditorSettings settings = window->scheme().settings();
        settings.setOption(EditorOption::ProcessDropFiles, dropFilesOption);
        window->scheme().setSettings(settings);
        const QString file = writeFile(u"upuszczony.js"_s, cp1250(scriptText()));
        if (changed)
            typeAtEnd(head(), u"zmiana"_s);
        const QString headBefore = head()->contractText();
        dialogs->confirmAnswers.enqueue(answer);

        QCOMPARE(dropFiles(head(), {file}), dropFilesOption);
        // The pane never inserts the dropped path as text, whatever the row.
        QCOMPARE(head()->contractText(), headBefore); // never inserted as text
        // The question comes once the drop is over, as Open asks it; then the file is read.
        if (changed)
            QTRY_COMPARE(dialogs->count(u"confirm"_s), 1);
        else if (opens)
            QTRY_COMPARE(document().currentFile(), file);
        QCOMPARE(dialogs->count(u"confirm"_s), changed ? 1 : 0);
        QCOMPARE(document().currentFile(), opens ? file : QString());
        // An opened file replaces the head with the line after its HEAD marker; otherwise the head
        // stays as it was.
        QCOMPARE(head()->contractText(), opens ? u"var s = \"żółw\";\r\n"_s : headBefore);
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
