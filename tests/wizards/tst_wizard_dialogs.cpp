// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "platform/DialogButtons.h"
#include "support/ScriptedDialogs.h"
#include "wizards/TFInneDlg.h"
#include "wizards/TFSelectDlg.h"
#include "wizards/TFTextDlg.h"
#include "wizards/TFormularzDlg.h"
#include "wizards/TJSAlarmDlg.h"
#include "wizards/TJSOknoDlg.h"
#include "wizards/TNoScriptDlg.h"
#include "wizards/TOdnosnikDlg.h"
#include "wizards/TSkryptDlg.h"

using namespace Qt::StringLiterals;

using DialogFactory = std::function<QDialog *()>;
// Registering the factory type lets QTest::addColumn and QFETCH carry a std::function per data
// row, so keys() can build a fresh dialog for each key instead of reusing one that the first key
// may already have closed.
Q_DECLARE_METATYPE(DialogFactory)

namespace {
// Looks up a named descendant of the requested type and ends the whole run through qFatal when
// none matches, so a renamed or retyped control stops the test at once instead of handing a null
// pointer to the next call.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Goes through child, so a missing or differently typed edit ends the run rather than being
// silently skipped.
void setLine(QWidget *dialog, const char *name, const QString &text)
{
    child<QLineEdit>(dialog, name)->setText(text);
}

// Shared by recordHelp and every help probe; callers reset it to 0 first, so a 0 read afterwards
// means recordHelp was not called with a topic.
int g_helpTopic = 0;
void recordHelp(int topic)
{
    g_helpTopic = topic;
}

// Installs recordHelp as the help opener, clicks the Pomoc button and removes the opener again,
// returning the topic the click delivered. The opener must be set before the click and cleared
// after it, or later tests would keep writing into g_helpTopic.
int helpTopicOf(QWidget *dialog)
{
    g_helpTopic = 0;
    DialogButtons::setHelpOpener(&recordHelp);
    child<QPushButton>(dialog, "Przycisk_Pomoc")->click();
    DialogButtons::setHelpOpener(nullptr);
    return g_helpTopic;
}

// Accepts any QAbstractButton, so it serves both check boxes and radio buttons; checking a radio
// in an auto-exclusive group also unchecks its sibling, which the comment-style tests rely on.
void check(QWidget *dialog, const char *name)
{
    child<QAbstractButton>(dialog, name)->setChecked(true);
}
} // namespace

// Drives real dialog widgets: key handling, the shared button row, and how each dialog's controls
// feed its values() result into the text builders tested in the other file.
class TestWizardDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void commonButtons();
    void scriptHeaderLanguageCoupling();
    void noScriptModes();
    void newWindowFields();
    void dialogBoxDefaultField();
    void linkDescriptionLimit();
    void selectOptionEditing();
    void textAreaFields();
    void otherElementKinds();
    void formTagFields();
    void documentChoice();
    void f1OpensTheControlsTopic();
};

void TestWizardDialogs::keys_data()
{
    QTest::addColumn<DialogFactory>("make");
    QTest::addColumn<QString>("focus");     // objectName of the control holding the focus
    QTest::addColumn<bool>("enterAccepts");

    // Keeps each row on one line: row name, dialog factory, objectName of the control to focus,
    // and whether Return must close the dialog as Accepted.
    auto row = [](const char *name, DialogFactory make, const char *focus, bool enter) {
        QTest::newRow(name) << make << QString::fromLatin1(focus) << enter;
    };
    row("script header, in the comment box", [] { return new TSkryptDlg; }, "MEM_Comments", true);
    // Rows with false expect Return to leave the dialog open while focus is in that control, for
    // example in the noscript box or the select-list name field.
    row("noscript, in the box", [] { return new TNoScriptDlg(TNoScriptDlg::Mode::NoScript); },
        "MEM_NoScript", false);
    row("comment, on a radio", [] { return new TNoScriptDlg(TNoScriptDlg::Mode::Comment); },
        "RAD_VB", false);
    row("new window", [] { return new TJSOknoDlg; }, "Edit_Title", true);
    row("dialog box", [] { return new TJSAlarmDlg; }, "Edit_Message", true);
    row("link", [] { return new TOdnosnikDlg; }, "LST_URLe", true);
    row("form generator", [] { return new TFormularzDlg(true); }, "Lista_Target", false);
    row("select list", [] { return new TFSelectDlg; }, "Edit_Nazwa", false);
    row("text area", [] { return new TFTextDlg; }, "Edit_Nazwa", false);
    row("other elements", [] { return new TFInneDlg; }, "Edit_Name", true);
}

// Runs both keys against a new dialog each time, because either key may close it. Escape must
// always hide and reject; Return must hide and accept exactly when enterAccepts is set, and
// otherwise leave the dialog shown.
void TestWizardDialogs::keys()
{
    QFETCH(DialogFactory, make);
    QFETCH(QString, focus);
    QFETCH(bool, enterAccepts);

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        std::unique_ptr<QDialog> dialog(make());
        dialog->show();
        // Waiting for exposure makes sure the window is mapped before focus is set and the key
        // event is sent.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QWidget *target = dialog->findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus();
        // Editable combo boxes hand the keys to their line edit.
        if (auto *combo = qobject_cast<QComboBox *>(target); combo && combo->lineEdit())
            target = combo->lineEdit();
        QTest::keyClick(target, key);
        if (key == Qt::Key_Escape) {
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        } else {
            // Compares "is hidden" with the flag, so a false row fails if Return closes the dialog
            // and a true row fails if it stays open.
            QCOMPARE(!dialog->isVisible(), enterAccepts);
            if (enterAccepts)
                QCOMPARE(dialog->result(), int(QDialog::Accepted));
        }
    }
}

void TestWizardDialogs::commonButtons()
{
    // Four different dialog classes must share the same captions with & mnemonics, a fixed size
    // and modality; the unique_ptr array deletes them when the test returns.
    const std::unique_ptr<QDialog> dialogs[] = {
        std::make_unique<TSkryptDlg>(), std::make_unique<TJSOknoDlg>(),
        std::make_unique<TFInneDlg>(), std::make_unique<TFormularzDlg>(false)};
    for (const auto &dialog : dialogs) {
        QCOMPARE(child<QPushButton>(dialog.get(), "Przycisk_OK")->text(), u"&OK"_s);
        QCOMPARE(child<QPushButton>(dialog.get(), "Przycisk_Anuluj")->text(), u"&Anuluj"_s);
        QCOMPARE(child<QPushButton>(dialog.get(), "Przycisk_Pomoc")->text(), u"&Pomoc"_s);
        dialog->show();
        // The size is compared after show(), once the layout has been activated; equal minimum and
        // maximum means the user cannot resize the dialog.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize()); // fixed size
        QVERIFY(dialog->isModal());
    }
}

// Changing the language rewrites the type only for some languages. VBScript sets text/vbscript,
// JScript leaves the current type, and JavaScript1.1 sets text/javascript, whether the language is
// chosen by index, by setCurrentText or by typing.
void TestWizardDialogs::scriptHeaderLanguageCoupling()
{
    TSkryptDlg dialog;
    QCOMPARE(dialog.windowTitle(), u"Nagłówek skryptu"_s);
    QCOMPARE(dialog.values().language, u"JavaScript"_s);
    QCOMPARE(dialog.values().type, u"text/javascript"_s);
    auto *language = child<QComboBox>(&dialog, "Lista_Jezyk");
    language->setCurrentText(u"VBScript"_s);
    QCOMPARE(dialog.values().type, u"text/vbscript"_s);
    language->setCurrentIndex(language->findText(u"JScript"_s));
    QCOMPARE(dialog.values().type, u"text/vbscript"_s);
    // The opening tag counts as VBScript because of the type alone, even while the language field
    // reads JScript.
    QVERIFY(ScriptBlock::isVbScript(ScriptBlock::openingTag(dialog.values())));
    // Typed by hand, letter by letter: nothing completes the text on the way.
    language->lineEdit()->clear();
    QTest::keyClicks(language->lineEdit(), u"JScript"_s);
    QCOMPARE(language->currentText(), u"JScript"_s);
    // None of the partial texts typed on the way to "JScript" changes the type, so the VBScript
    // type from before survives.
    QCOMPARE(dialog.values().type, u"text/vbscript"_s);
    language->setCurrentIndex(language->findText(u"JavaScript1.1"_s));
    QCOMPARE(dialog.values().type, u"text/javascript"_s);
    // With both the type and the language combos emptied, the opening tag carries no attributes at
    // all.
    child<QComboBox>(&dialog, "LST_TYP")->setCurrentText(QString());
    language->setCurrentText(QString());
    QCOMPARE(ScriptBlock::openingTag(dialog.values()), u"<SCRIPT>"_s);
}

// One class with two modes. NoScript hides the language radios and prefills a default text.
// Comment mode retitles the dialog, starts empty and shows radios that pick the comment style.
// Each mode also opens a different help topic.
void TestWizardDialogs::noScriptModes()
{
    TNoScriptDlg noScript(TNoScriptDlg::Mode::NoScript);
    noScript.show();
    QVERIFY(!child<QRadioButton>(&noScript, "RAD_JS")->isVisible());
    QVERIFY(noScript.values().text.startsWith(u"Ta strona używa skryptów. Jeśli chcesz zobaczyć ją w działaniu \n"_s));
    QVERIFY(noScript.values().text.endsWith(u"Microsoft \nInternet Explorer."_s));

    TNoScriptDlg comment(TNoScriptDlg::Mode::Comment);
    comment.show();
    QCOMPARE(comment.windowTitle(), u"Komentarz"_s);
    QCOMPARE(child<QLabel>(&comment, "LBL_Title")->text(), u"Dodaj swój komentarz poniżej"_s);
    QVERIFY(comment.values().text.isEmpty());
    QVERIFY(child<QRadioButton>(&comment, "RAD_VB")->isVisible());
    QCOMPARE(comment.values().commentMode, ScriptBlock::CommentMode::JavaScript);
    check(&comment, "RAD_VB");
    QCOMPARE(comment.values().commentMode, ScriptBlock::CommentMode::VBScript);
    // The memo carries its own helpTopic property, yet the Pomoc button reports a different value,
    // so the button uses the dialog's topic rather than the focused control's.
    QCOMPARE(child<QPlainTextEdit>(&comment, "MEM_NoScript")->property("helpTopic").toInt(), 385);
    QCOMPARE(helpTopicOf(&comment), 380);
    // Comment mode must still hold exactly one Pomoc button.
    QCOMPARE(comment.findChildren<QPushButton *>(u"Przycisk_Pomoc"_s).size(), 1);
    QCOMPARE(helpTopicOf(&noScript), 391);
}

// With every field empty the call still has three quoted arguments. Checked features come before
// height and width in the third argument, separated by commas.
void TestWizardDialogs::newWindowFields()
{
    TJSOknoDlg dialog;
    QCOMPARE(windowOpenCall(dialog.values()), u"window.open('', '', '');"_s);
    setLine(&dialog, "Edit_URL", u"a.htm"_s);
    setLine(&dialog, "Edit_Title", u"Okno"_s);
    check(&dialog, "Check_Toolbar");
    check(&dialog, "Check_statusbar");
    auto *height = child<QSpinBox>(&dialog, "Spin_Height");
    height->setValue(300);
    child<QSpinBox>(&dialog, "Spin_Width")->setValue(400);
    QCOMPARE(windowOpenCall(dialog.values()),
             u"window.open('a.htm', 'Okno', 'toolbar,status,height=300,width=400');"_s);
    // The height spin box clamps input, so 5000 becomes its maximum of 2048, and it steps by 5.
    height->setValue(5000);
    QCOMPARE(height->value(), 2048);
    QCOMPARE(height->singleStep(), 5);
}

// The default-text field is enabled only while the prompt kind is selected. Leaving prompt
// disables it but keeps its text, and the confirm call then omits it.
void TestWizardDialogs::dialogBoxDefaultField()
{
    TJSAlarmDlg dialog;
    auto *defaultField = child<QLineEdit>(&dialog, "EDT_DEfault");
    QVERIFY(!defaultField->isEnabled());
    check(&dialog, "RAD_Prompt");
    QVERIFY(defaultField->isEnabled());
    setLine(&dialog, "Edit_Message", u"Imię?"_s);
    defaultField->setText(u"Jan"_s);
    QCOMPARE(dialogBoxCall(dialog.values()), u"prompt(\"Imię?\",\"Jan\");"_s);
    check(&dialog, "Radio_Confirm");
    QVERIFY(!defaultField->isEnabled());
    QCOMPARE(defaultField->text(), u"Jan"_s); // kept while disabled
    QCOMPARE(dialogBoxCall(dialog.values()), u"confirm(\"Imię?\");"_s);
}

void TestWizardDialogs::linkDescriptionLimit()
{
    TOdnosnikDlg dialog;
    dialog.show();
    auto *description = child<QLineEdit>(&dialog, "Edit_Opis");
    description->setFocus();
    // insert() is limited by the edit's maximum length just as typing or pasting is, so 250
    // characters are cut to 240.
    description->insert(QString(250, u'ą')); // as typed or pasted
    QCOMPARE(description->text().size(), 240);
    // setValues followed by values() must return the same description and URL pair unchanged.
    dialog.setValues({u"Opis"_s, u"http://x"_s});
    QCOMPARE(dialog.values(), (LinkList::Entry{u"Opis"_s, u"http://x"_s}));
}

// Return in either the option edit or the value edit adds an entry without closing the dialog; an
// empty option adds nothing. An entry is "option :V=value", or just the option when the value is
// empty. Both edits are cleared after each add.
void TestWizardDialogs::selectOptionEditing()
{
    TFSelectDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *option = child<QLineEdit>(&dialog, "EDT_Elem");
    auto *value = child<QLineEdit>(&dialog, "EDT_Value");
    auto *list = child<QListWidget>(&dialog, "Lista_Elementy");

    QTest::keyClick(option, Qt::Key_Return); // empty option: nothing added
    QCOMPARE(list->count(), 0);
    option->setText(u"Tak"_s);
    value->setText(u"1"_s);
    QTest::keyClick(value, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    option->setText(u"Nie"_s);
    QTest::keyClick(option, Qt::Key_Return);
    QCOMPARE(option->text(), QString());
    QCOMPARE(value->text(), QString());
    QCOMPARE(dialog.values().entries, (QStringList{u"Tak :V=1"_s, u"Nie"_s}));

    list->setCurrentRow(1);
    // Moving a row keeps it selected, so the current row follows it from 1 to 0, and the option
    // edit shows the moved entry's text.
    child<QAbstractButton>(&dialog, "MoveUpButton")->click();
    QCOMPARE(dialog.values().entries, (QStringList{u"Nie"_s, u"Tak :V=1"_s}));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(option->text(), u"Nie"_s);
    child<QAbstractButton>(&dialog, "MoveDownButton")->click();
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(option->text(), u"Nie"_s);
    // Sorting a list that is already in order leaves it unchanged.
    child<QAbstractButton>(&dialog, "BTN_Sort")->click();
    QCOMPARE(dialog.values().entries, (QStringList{u"Nie"_s, u"Tak :V=1"_s}));
    list->setCurrentRow(1);
    // Removing the selected row also clears the option edit, so no stale text is left for the next
    // add.
    child<QAbstractButton>(&dialog, "Przycisk_Usun")->click();
    QCOMPARE(dialog.values().entries, (QStringList{u"Nie"_s}));
    QCOMPARE(option->text(), QString());
    child<QAbstractButton>(&dialog, "Przycisk_Wyczysc")->click();
    QVERIFY(dialog.values().entries.isEmpty());

    // The list size stays at its default of 8, and even with no entries the block still emits the
    // SELECT pair, each line ending in CR LF.
    QCOMPARE(dialog.values().size, 8);
    QCOMPARE(SelectList::block(dialog.values()), u"<SELECT SIZE=\"8\">\r\n</SELECT>\r\n"_s);
}

void TestWizardDialogs::textAreaFields()
{
    TFTextDlg dialog;
    // The wrap combo starts with no selection (index -1), which adds no WRAP attribute; index 1
    // gives WRAP="VIRTUAL".
    QCOMPARE(child<QComboBox>(&dialog, "Lista_Zawijanie")->currentIndex(), -1);
    child<QSpinBox>(&dialog, "Spin_Cols")->setValue(40);
    child<QPlainTextEdit>(&dialog, "MEM_Text")->setPlainText(u"Wpisz tutaj"_s);
    QCOMPARE(textAreaOpen(dialog.values()), u"<TEXTAREA COLS=\"40\">Wpisz tutaj"_s);
    child<QComboBox>(&dialog, "Lista_Zawijanie")->setCurrentIndex(1);
    QCOMPARE(textAreaOpen(dialog.values()), u"<TEXTAREA COLS=\"40\" WRAP=\"VIRTUAL\">Wpisz tutaj"_s);
}

// The element-kind tree decides which fields are visible. Kind 0 starts selected, showing max
// length and hiding the image URL. Item 3 produces a HIDDEN tag: it hides alignment and Check_Tab,
// shows the value and hotkey check, and resets the alignment to -1.
void TestWizardDialogs::otherElementKinds()
{
    TFInneDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *kinds = child<QTreeWidget>(&dialog, "Lista_El");
    auto *align = child<QComboBox>(&dialog, "Lista_Align");
    QCOMPARE(dialog.kind(), 0);
    QVERIFY(child<QSpinBox>(&dialog, "Spin_Maxlength")->isVisible());
    QVERIFY(!child<QLineEdit>(&dialog, "Edit_Obrazek")->isVisible());

    align->setCurrentIndex(2);
    kinds->setCurrentItem(kinds->topLevelItem(3));
    QCOMPARE(align->currentIndex(), -1); // a new kind clears the alignment
    QVERIFY(!align->isVisible());
    QVERIFY(!child<QCheckBox>(&dialog, "Check_Tab")->isVisible());
    QVERIFY(child<QLineEdit>(&dialog, "Edit_Value")->isVisible());
    QVERIFY(child<QCheckBox>(&dialog, "CHK_Keys")->isVisible());

    setLine(&dialog, "Edit_Name", u"id"_s);
    // Check_Tab is unchecked while hidden; the HIDDEN tag still gets no NOTAB, matching the
    // inputElement rows in the other file.
    child<QCheckBox>(&dialog, "Check_Tab")->setChecked(false);
    QCOMPARE(InputElement::tag(dialog.values()), u"<INPUT TYPE=\"HIDDEN\" NAME=\"id\">"_s);

    auto *keys = child<QComboBox>(&dialog, "LST_keys");
    // The hotkey combo is enabled only while CHK_Keys is checked, and only then does ACCESSKEY
    // reach the tag.
    QVERIFY(!keys->isEnabled());
    check(&dialog, "CHK_Keys");
    QVERIFY(keys->isEnabled());
    keys->setCurrentIndex(keys->findText(u"7"_s));
    QCOMPARE(InputElement::tag(dialog.values()),
             u"<INPUT TYPE=\"HIDDEN\" NAME=\"id\" ACCESSKEY=\"7\">"_s);

    // Item 9 (IMAGE) shows the image URL field and hides the Checked box.
    kinds->setCurrentItem(kinds->topLevelItem(9));
    QVERIFY(child<QLineEdit>(&dialog, "Edit_Obrazek")->isVisible());
    QVERIFY(!child<QCheckBox>(&dialog, "Check_Checked")->isVisible());
}

void TestWizardDialogs::formTagFields()
{
    // The constructor flag decides whether the body memo is used: with false the memo is hidden
    // and the body stays empty. Focus starts in the editable action combo or its line edit.
    TFormularzDlg dialog(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.findChild<QPlainTextEdit *>(u"memo"_s)->isVisible());
    auto *action = child<QComboBox>(&dialog, "Edit_Action");
    QVERIFY(dialog.focusWidget() == action || dialog.focusWidget() == action->lineEdit());
    QCOMPARE(child<QComboBox>(&dialog, "Lista_Method")->currentText(), u"POST"_s);
    // Method defaults to POST but is written only together with an action, so the bare form tag is
    // "<FORM >".
    QCOMPARE(formTag(dialog.values().tag), u"<FORM >"_s);
    child<QComboBox>(&dialog, "Edit_Action")->setCurrentText(u"skrypt.cgi"_s);
    QCOMPARE(formTag(dialog.values().tag), u"<FORM ACTION=\"skrypt.cgi\" METHOD=\"POST\" >"_s);
    QVERIFY(dialog.values().body.isEmpty());

    TFormularzDlg full(true);
    child<QPlainTextEdit>(&full, "memo")->setPlainText(u"a\nb"_s);
    // LF line breaks typed into the memo come back as CR LF in the body.
    QCOMPARE(full.values().body, u"a\r\nb"_s);
    auto *wrap = child<QCheckBox>(&full, "CHK_WordWrap");
    wrap->setChecked(true);
    QCOMPARE(child<QPlainTextEdit>(&full, "memo")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestWizardDialogs::documentChoice()
{
    // ScriptedDialogs answers file dialogs from fileAnswers in FIFO order and records each request
    // in asked; the nullopt answer acts as a cancelled dialog.
    ScriptedDialogs dialogs;
    dialogs.fileAnswers.enqueue(u"/home/ala/strona.htm"_s);
    dialogs.fileAnswers.enqueue(std::nullopt);
    TJSOknoDlg dialog;
    child<QAbstractButton>(&dialog, "Przycisk_URL")->click();
    QCOMPARE(dialog.values().url, u"/home/ala/strona.htm"_s);
    QCOMPARE(dialogs.asked.last().caption, u"Wybierz plik skryptu"_s);
    QCOMPARE(dialogs.asked.last().text,
             u"Dokumenty HTML|*.htm;*.html|Dokumenty tekstowe|*.txt|Arkusze stylów|*.css|"
             "Wszystkie pliki|*.*"_s);
    // Double-clicking the URL edit opens the same chooser; count("open") of 2 shows that both the
    // button and the double-click asked, and the cancelled answer leaves the URL as it was.
    QTest::mouseDClick(child<QLineEdit>(&dialog, "Edit_URL"), Qt::LeftButton);
    QCOMPARE(dialogs.count(u"open"_s), 2);
    QCOMPARE(dialog.values().url, u"/home/ala/strona.htm"_s); // cancelled: unchanged
}

// F1 on a control that has its own topic opens that topic; on a control without one it falls back
// to the dialog's. recordHelp is installed around both key presses and removed at the end.
void TestWizardDialogs::f1OpensTheControlsTopic()
{
    TFInneDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DialogButtons::setHelpOpener(&recordHelp);
    g_helpTopic = 0;
    QWidget *kinds = child<QWidget>(&dialog, "Lista_El");
    kinds->setFocus();
    QTest::keyClick(kinds, Qt::Key_F1);
    QCOMPARE(g_helpTopic, 950); // the element list's own topic
    g_helpTopic = 0;
    QWidget *ok = child<QWidget>(&dialog, "Przycisk_OK");
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_F1);
    QCOMPARE(g_helpTopic, 940); // no topic of its own: the dialog's
    DialogButtons::setHelpOpener(nullptr);
}

// QTEST_MAIN creates the QApplication these widget tests need, unlike the texts test, which uses
// QTEST_APPLESS_MAIN.
QTEST_MAIN(TestWizardDialogs)
#include "tst_wizard_dialogs.moc"
