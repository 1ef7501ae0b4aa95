// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "support/ScriptedDialogs.h"
#include "wizards/LinkListCommands.h"
#include "wizards/PlainTextTarget.h"
#include "wizards/TFormularzDlg.h"
#include "wizards/WizardCommands.h"

using namespace Qt::StringLiterals;
using DialogAction = std::function<void(QWidget *)>;

namespace {

// Two panes and a third widget standing for the trees and lists of the main window.
class Panes final : public WizardPanes
{
public:
    // Builds a shown, active window holding both panes and a line edit, then leaves the focus on
    // the line edit, so that a command starts with neither pane focused, as it does when the user
    // clicks a tree or list of the main window.
    Panes()
    {
        auto *layout = new QVBoxLayout(&window);
        head = new QPlainTextEdit(&window);
        body = new QPlainTextEdit(&window);
        tree = new QLineEdit(&window);
        layout->addWidget(head);
        layout->addWidget(body);
        layout->addWidget(tree);
        headTarget = std::make_unique<PlainTextTarget>(head);
        bodyTarget = std::make_unique<PlainTextTarget>(body);
        window.show();
        QApplication::setActiveWindow(&window);
        // A widget only gets the focus inside the active window, so the focus checks in the tests
        // depend on this wait succeeding.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        tree->setFocus();
    }

    // Follows the `lastWasHead` flag the test sets by hand, not any real focus history.
    TextTarget &lastFocused() override { return lastWasHead ? *headTarget : *bodyTarget; }
    // The head only while it holds the focus right now; with the line edit or the body focused,
    // the body.
    TextTarget &focusedOrBody() override { return head->hasFocus() ? *headTarget : *bodyTarget; }
    QWidget *dialogParent() override { return &window; }

    // '|' marks the caret, a second '|' the end of a selection.
    static void setMarked(QPlainTextEdit *edit, QString marked)
    {
        // Trace for "a|bc|d": start is 1, removing it leaves "abc|d", end is 3, the text becomes
        // "abcd" and the selection starts at 1 with length 2, covering "bc". With a single bar end
        // is -1 and the length 0, a bare caret. The string needs at least one bar.
        const int start = int(marked.indexOf(u'|'));
        marked.remove(start, 1);
        const int end = int(marked.indexOf(u'|'));
        if (end >= 0)
            marked.remove(end, 1);
        edit->setPlainText(marked);
        PlainTextTarget(edit).setSelection(start, end >= 0 ? end - start : 0);
    }
    // Reads back in the format `setMarked` takes. The end bar goes in first so that its index is
    // not shifted by the start bar: "abcd" with 1..3 selected gives "abc|d", then "a|bc|d". The
    // direction of the selection is not recorded.
    static QString marked(QPlainTextEdit *edit)
    {
        const QTextCursor c = edit->textCursor();
        QString text = edit->toPlainText();
        if (c.hasSelection())
            text.insert(c.selectionEnd(), u'|');
        text.insert(c.selectionStart(), u'|');
        return text;
    }

    QWidget window;
    QPlainTextEdit *head;
    QPlainTextEdit *body;
    QLineEdit *tree;
    std::unique_ptr<PlainTextTarget> headTarget;
    std::unique_ptr<PlainTextTarget> bodyTarget;
    // False means the body counts as the pane used last.
    bool lastWasHead = false;
};

// Runs one action on each modal dialog as it comes up, in order.
class DialogDriver final : public QObject
{
public:
    // Polls every 10 ms for the active modal widget; the timer keeps firing while a modal dialog
    // runs its own event loop, so each new dialog gets the next action in the list.
    explicit DialogDriver(QList<DialogAction> actions) : m_actions(std::move(actions))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // The same dialog is never acted on twice, and dialogs beyond the list get no action.
            if (!modal || modal == m_last || m_actions.isEmpty())
                return;
            m_last = modal;
            m_actions.takeFirst()(modal);
        });
        m_timer.start(10);
    }
    // Tests check this after the command returns, so an expected dialog that never came up fails
    // the test.
    bool done() const { return m_actions.isEmpty(); }

private:
    QList<DialogAction> m_actions;
    QTimer m_timer;
    // Being a QPointer, it turns null once the dialog is destroyed, so a later dialog at the same
    // address still counts as new.
    QPointer<QWidget> m_last; // dialogs of one command may reuse the same address
};

// Runs the optional fill, then sends the key to the child with that object name, or to the dialog
// itself when there is none; Return and Escape are used to accept or cancel.
DialogAction pressKey(const char *focus, Qt::Key key, std::function<void(QWidget *)> fill = {})
{
    return [=](QWidget *dialog) {
        if (fill)
            fill(dialog);
        QWidget *w = dialog->findChild<QWidget *>(QString::fromLatin1(focus));
        QTest::keyClick(w ? w : dialog, key);
    };
}

// Runs the fill and accepts by clicking the button named "Przycisk_OK", which the dialog must
// have.
DialogAction clickOk(std::function<void(QWidget *)> fill)
{
    return [=](QWidget *dialog) {
        fill(dialog);
        dialog->findChild<QPushButton *>(u"Przycisk_OK"_s)->click();
    };
}

// Sets the text of the line edit found by object name; the dialog must contain it.
void setLine(QWidget *dialog, const char *name, const QString &text)
{
    dialog->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(text);
}

} // namespace

class TestWizardCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrapSelectionAcrossLines();
    void formattingNests();
    void warningWhenEditorPageHidden();
    void paneRules();
    void scriptHeaderAtColumn();
    void commentBlock();
    void otherElementInForm_data();
    void otherElementInForm();
    void selectAndTextAreaInNewForm();
    void formGenerator_data();
    void formGenerator();
    void generatorInnerWizards();
    void linkListCommands();
};

// A selection across a line break, with non-Latin letters, stays selected inside the new tags, and
// the body takes the focus away from the line edit.
void TestWizardCommands::wrapSelectionAcrossLines()
{
    Panes panes;
    Panes::setMarked(panes.body, u"za|żółć\ngęś|lą jaźń"_s);
    panes.tree->setFocus();
    WizardCommands::Przycisk_BoldClick(panes, 1);
    QCOMPARE(Panes::marked(panes.body), u"za<B>|żółć\ngęś|</B>lą jaźń"_s);
    QVERIFY(panes.body->hasFocus());

    // A bare caret ends up between the inserted quotes; below, a selection is wrapped by the same
    // template and stays selected.
    Panes::setMarked(panes.body, u"x|y"_s);
    WizardCommands::WarunekIfElse1Click(panes, 8);
    QCOMPARE(Panes::marked(panes.body), u"xdocument.write(\"|\")y"_s);

    Panes::setMarked(panes.body, u"|abc|"_s);
    WizardCommands::WarunekIfElse1Click(panes, 8);
    QCOMPARE(Panes::marked(panes.body), u"document.write(\"|abc|\")"_s);
}

// A second wrap goes inside the first, giving <B><I>; the calls with 9 and 0 leave the text as it
// was.
void TestWizardCommands::formattingNests()
{
    Panes panes;
    Panes::setMarked(panes.body, u"a |słowo| b"_s);
    WizardCommands::Przycisk_BoldClick(panes, 1);
    WizardCommands::Przycisk_BoldClick(panes, 2);
    QCOMPARE(Panes::marked(panes.body), u"a <B><I>|słowo|</I></B> b"_s);
    WizardCommands::Przycisk_BoldClick(panes, 9);
    WizardCommands::Przycisk_BoldClick(panes, 0);
    QCOMPARE(Panes::marked(panes.body), u"a <B><I>|słowo|</I></B> b"_s);
}

// With the body hidden, the tag is still inserted and exactly one warning notice comes up.
void TestWizardCommands::warningWhenEditorPageHidden()
{
    ScriptedDialogs dialogs;
    Panes panes;
    panes.body->hide();
    Panes::setMarked(panes.body, u"|"_s);
    WizardCommands::Przycisk_BoldClick(panes, 8);
    QCOMPARE(panes.body->toPlainText(), u"<PRE></PRE>"_s); // inserted all the same
    QCOMPARE(dialogs.count(u"notice"_s), 1);
    QCOMPARE(dialogs.asked.first().caption, u"Uwaga!"_s);
    QCOMPARE(dialogs.asked.first().text, u"Proszę zmienić zakładkę na \"Edytor\"!"_s);
    QCOMPARE(dialogs.asked.first().icon, DialogService::Icon::Warning);

    // Templates neither move the focus nor warn.
    WizardCommands::WarunekIfElse1Click(panes, 4);
    QCOMPARE(dialogs.count(u"notice"_s), 1);
}

// With the line edit focused and `lastWasHead` set, index 4 lands in the body while index 8 lands
// in the head.
void TestWizardCommands::paneRules()
{
    Panes panes;
    panes.lastWasHead = true;
    Panes::setMarked(panes.head, u"|"_s);
    Panes::setMarked(panes.body, u"|"_s);
    panes.tree->setFocus();
    WizardCommands::WarunekIfElse1Click(panes, 4);
    QCOMPARE(Panes::marked(panes.body), u"if ( ) {|\n}"_s);
    WizardCommands::WarunekIfElse1Click(panes, 8);
    QCOMPARE(Panes::marked(panes.head), u"document.write(\"|\")"_s);

    // Now the head is focused and `lastWasHead` cleared: the text goes to the head, and its
    // four-space indent is repeated on every inserted line.
    panes.head->setFocus();
    panes.lastWasHead = false;
    Panes::setMarked(panes.head, u"    |"_s);
    WizardCommands::WarunekIfElse1Click(panes, 5);
    QCOMPARE(Panes::marked(panes.head), u"    if ( ) {|\n    }\n    else {\n    }"_s);
}

// Each line of the comments memo becomes a "// " line at the caret's column, and the caret is left
// on the blank line inside the script block.
void TestWizardCommands::scriptHeaderAtColumn()
{
    Panes panes;
    Panes::setMarked(panes.body, u"    |"_s);
    DialogDriver driver({pressKey("MEM_Comments", Qt::Key_Return, [](QWidget *d) {
        d->findChild<QPlainTextEdit *>(u"MEM_Comments"_s)->setPlainText(u"jeden\ndwa"_s);
    })});
    WizardCommands::WarunekIfElse1Click(panes, 1);
    QVERIFY(driver.done());
    QCOMPARE(Panes::marked(panes.body),
             u"    <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\">\n    <!--\n"
             "    // jeden\n    // dwa\n   | \n    //-->\n    </SCRIPT>"_s);

    // Escape in the dialog cancels it, and nothing is inserted.
    Panes::setMarked(panes.body, u"|"_s);
    DialogDriver cancel({pressKey("Lista_Jezyk", Qt::Key_Escape)});
    WizardCommands::WarunekIfElse1Click(panes, 1);
    QVERIFY(cancel.done());
    QCOMPARE(panes.body->toPlainText(), QString());
}

// With RAD_VB checked each memo line gets an apostrophe prefix, and the caret ends after the last
// line break.
void TestWizardCommands::commentBlock()
{
    Panes panes;
    Panes::setMarked(panes.body, u"|"_s);
    DialogDriver driver({clickOk([](QWidget *d) {
        d->findChild<QPlainTextEdit *>(u"MEM_NoScript"_s)->setPlainText(u"a\nb\nc"_s);
        d->findChild<QAbstractButton *>(u"RAD_VB"_s)->setChecked(true);
    })});
    WizardCommands::WarunekIfElse1Click(panes, 7);
    QVERIFY(driver.done());
    QCOMPARE(Panes::marked(panes.body), u"'a\n'b\n'c\n|"_s);
}

void TestWizardCommands::otherElementInForm_data()
{
    QTest::addColumn<QString>("before");
    // `formConfirmed` says whether the <FORM> dialog that follows a Yes is accepted or cancelled.
    QTest::addColumn<int>("answer"); // -1 no question expected; else a DialogService::Answer
    QTest::addColumn<bool>("formConfirmed");
    QTest::addColumn<QString>("after");

    const QString none;
    QTest::newRow("open form above")
        << u"<FORM ACTION=\"x\" >\n|"_s << -1 << false
        << u"<FORM ACTION=\"x\" >\n<INPUT TYPE=\"TEXT\" NAME=\"a\">|"_s;
    // A complete form above the caret still brings the question; No inserts the element alone.
    QTest::newRow("complete form above, No")
        << u"<FORM >\n</FORM>\n|"_s << int(DialogService::Answer::No) << false
        << u"<FORM >\n</FORM>\n<INPUT TYPE=\"TEXT\" NAME=\"a\">|"_s;
    QTest::newRow("no form, Yes")
        << u"|"_s << int(DialogService::Answer::Yes) << true
        << u"<FORM ACTION=\"y\" METHOD=\"POST\" >\n|<INPUT TYPE=\"TEXT\" NAME=\"a\">|\n</FORM>"_s;
    // The question is still asked here, so the lower-case tag is not taken for an open form;
    // cancelling the form dialog then inserts nothing at all.
    QTest::newRow("lower-case form, Yes, form cancelled")
        << u"<form action=\"x\">\n|"_s << int(DialogService::Answer::Yes) << false
        << u"<form action=\"x\">\n|"_s;
    // The element dialog is still answered first, so it comes up before the question; a closed
    // question inserts nothing.
    QTest::newRow("question closed") << u"|"_s << int(DialogService::Answer::None) << false
                                     << u"|"_s;
}

void TestWizardCommands::otherElementInForm()
{
    QFETCH(QString, before);
    QFETCH(int, answer);
    QFETCH(bool, formConfirmed);
    QFETCH(QString, after);

    // Queued before the command runs, since the confirm comes from the scripted service and not
    // from a modal widget.
    ScriptedDialogs dialogs;
    if (answer >= 0)
        dialogs.confirmAnswers.enqueue(DialogService::Answer(answer));
    Panes panes;
    Panes::setMarked(panes.body, before);
    QList<DialogAction> actions{pressKey("Edit_Name", Qt::Key_Return, [](QWidget *d) {
        setLine(d, "Edit_Name", u"a"_s);
    })};
    // The <FORM> dialog only comes up after a Yes; it is accepted with "y" as its action or
    // cancelled with Escape.
    if (answer == int(DialogService::Answer::Yes)) {
        actions.append(formConfirmed ? clickOk([](QWidget *d) {
            d->findChild<QComboBox *>(u"Edit_Action"_s)->setCurrentText(u"y"_s);
        })
                                     : pressKey("Lista_Method", Qt::Key_Escape));
    }
    DialogDriver driver(actions);
    WizardCommands::Przycisk_FInneClick(panes);
    QVERIFY(driver.done());
    // The enclosing-form question is asked once when an answer was scripted, and not at all
    // otherwise.
    QCOMPARE(dialogs.count(u"confirm"_s), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        QCOMPARE(dialogs.asked.first().caption, u"Informacja!"_s);
        QCOMPARE(dialogs.asked.first().text,
                 u"Każdy element formularza powinien być wstawiony pomiędzy znacznikami <FORM>.\r\n"
                 "Czy chcesz zdefiniować znacznik <FORM> ?"_s);
    }
    QCOMPARE(Panes::marked(panes.body), after);
}

void TestWizardCommands::selectAndTextAreaInNewForm()
{
    // The three answers are used up in order by the three commands below: Yes, Yes, then No.
    ScriptedDialogs dialogs;
    for (const auto answer : {DialogService::Answer::Yes, DialogService::Answer::Yes,
                              DialogService::Answer::No})
        dialogs.confirmAnswers.enqueue(answer);
    // Accepts the <FORM> dialog as it opens, which gives a bare "<FORM >" tag.
    const auto form = clickOk([](QWidget *) {});
    Panes panes;

    Panes::setMarked(panes.body, u"|"_s);
    DialogDriver select({clickOk([](QWidget *d) { setLine(d, "Edit_Nazwa", u"l"_s); }), form});
    WizardCommands::Przycisk_FSelectClick(panes);
    QVERIFY(select.done());
    // The new list is left selected inside the new form.
    QCOMPARE(Panes::marked(panes.body),
             u"<FORM >\n|<SELECT NAME=\"l\" SIZE=\"8\">\n</SELECT>\n|\n</FORM>"_s);

    Panes::setMarked(panes.body, u"|"_s);
    DialogDriver area({clickOk([](QWidget *d) {
                           d->findChild<QPlainTextEdit *>(u"MEM_Text"_s)->setPlainText(u"tekst"_s);
                       }),
                       form});
    WizardCommands::Przycisk_FTextClick(panes);
    QVERIFY(area.done());
    QCOMPARE(Panes::marked(panes.body), u"<FORM >\n<TEXTAREA>tekst|</TEXTAREA>\n</FORM>"_s);

    // No: the text area alone, wrapping the selection.
    Panes::setMarked(panes.body, u"|treść|"_s);
    // After No only the element dialog comes up, and the text area wraps the selected text, which
    // stays selected.
    DialogDriver alone({clickOk([](QWidget *) {})});
    WizardCommands::Przycisk_FTextClick(panes);
    QVERIFY(alone.done());
    QCOMPARE(Panes::marked(panes.body), u"<TEXTAREA>|treść|</TEXTAREA>"_s);
}

void TestWizardCommands::formGenerator_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("after");
    // With an empty memo the selection, or the caret, stays inside the new form; a non-empty memo
    // replaces the selection and leaves the caret after </FORM>.
    QTest::newRow("empty editor, no selection") << u"|"_s << QString() << u"<FORM >\n|</FORM>"_s;
    QTest::newRow("empty editor, selection")
        << u"|a|"_s << QString() << u"<FORM >\n|a|</FORM>"_s;
    QTest::newRow("composed elements replace the selection")
        << u"|a|"_s << u"x\ny"_s << u"<FORM >\nx\ny\n</FORM>|"_s;
}

void TestWizardCommands::formGenerator()
{
    QFETCH(QString, before);
    QFETCH(QString, body);
    QFETCH(QString, after);
    Panes panes;
    Panes::setMarked(panes.body, before);
    DialogDriver driver({clickOk([body](QWidget *d) {
        d->findChild<QPlainTextEdit *>(u"memo"_s)->setPlainText(body);
    })});
    WizardCommands::Przycisk_FormyClick(panes);
    QVERIFY(driver.done());
    QCOMPARE(Panes::marked(panes.body), after);
}

void TestWizardCommands::generatorInnerWizards()
{
    ScriptedDialogs dialogs;
    // Opens the form generator on its own; its buttons run the element wizards on its memo, not on
    // a pane.
    TFormularzDlg generator(true);
    generator.show();
    auto *memo = generator.findChild<QPlainTextEdit *>(u"memo"_s);
    // The inserted element replaces the selected "stare" and leaves the caret after it.
    Panes::setMarked(memo, u"a\n|stare|"_s);
    DialogDriver other({clickOk([](QWidget *d) { setLine(d, "Edit_Name", u"n"_s); })});
    generator.findChild<QAbstractButton *>(u"BTN_Inne"_s)->click();
    QVERIFY(other.done());
    QCOMPARE(Panes::marked(memo), u"a\n<INPUT TYPE=\"TEXT\" NAME=\"n\">|"_s);

    DialogDriver area({clickOk([](QWidget *) {})});
    Panes::setMarked(memo, u"|zaznaczone\ntu|"_s);
    generator.findChild<QAbstractButton *>(u"BTN_Textarea"_s)->click();
    QVERIFY(area.done());
    QCOMPARE(Panes::marked(memo), u"<TEXTAREA>|zaznaczone\ntu|</TEXTAREA>"_s);

    DialogDriver list({clickOk([](QWidget *) {})});
    Panes::setMarked(memo, u"x|"_s);
    generator.findChild<QAbstractButton *>(u"BTN_Lista"_s)->click();
    QVERIFY(list.done());
    QCOMPARE(Panes::marked(memo), u"x|<SELECT SIZE=\"8\">\n</SELECT>\n|"_s);
    // No confirm is asked in the generator, and the generated body uses \r\n line ends where the
    // memo shows \n.
    QCOMPARE(dialogs.count(u"confirm"_s), 0); // no enclosing-form question in the generator
    QCOMPARE(generator.values().body, u"x<SELECT SIZE=\"8\">\r\n</SELECT>\r\n"_s);
}

void TestWizardCommands::linkListCommands()
{
    using LinkList::Entry;
    using namespace LinkListCommands;
    ScriptedDialogs dialogs;
    const auto fill = [](const QString &description, const QString &url) {
        return clickOk([=](QWidget *d) {
            setLine(d, "Edit_Opis", description);
            setLine(d, "LST_URLe", url);
        });
    };
    // The three Add clicks below answer one dialog each: a full entry, one without a URL, then a
    // cancel.
    Grid grid;
    {
        DialogDriver driver({fill(u"Strona"_s, u"a.htm"_s), fill(u"Bez adresu"_s, QString()),
                             pressKey("Edit_Opis", Qt::Key_Escape)});
        for (int i = 0; i < 3; ++i)
            BTN_Odnosnik_DodajClick(grid, false, {}, nullptr);
        QVERIFY(driver.done());
    }
    QCOMPARE(grid.rows, (QList<Entry>{{u"Strona"_s, u"a.htm"_s}})); // the empty row was reused
    // The entry without a URL added no row and raised no notice.
    QCOMPARE(dialogs.count(u"notice"_s), 0);

    {
        // The edit dialog opens with the current row's description; Return in the URL field
        // accepts it, and with false the change goes into the grid and nothing is returned.
        DialogDriver driver({[](QWidget *d) {
            QCOMPARE(d->findChild<QLineEdit *>(u"Edit_Opis"_s)->text(), u"Strona"_s);
            setLine(d, "LST_URLe", u"b.htm"_s);
            QTest::keyClick(d->findChild<QWidget *>(u"LST_URLe"_s), Qt::Key_Return);
        }});
        QVERIFY(!BTN_Odnosnik_EdytujClick(grid, false, nullptr));
        QVERIFY(driver.done());
    }
    QCOMPARE(grid.rows, (QList<Entry>{{u"Strona"_s, u"b.htm"_s}}));

    // With true the entry is taken as given, without a dialog: an empty quote only brings a
    // notice, while a full one adds a row and makes it current.
    BTN_Odnosnik_DodajClick(grid, true, {u"Autor"_s, QString()}, nullptr);
    QCOMPARE(dialogs.asked.last().text, u"Potrzebuję cytatu"_s);
    QCOMPARE(dialogs.asked.last().caption, u"Informacja"_s);
    BTN_Odnosnik_DodajClick(grid, true, {u"Autor"_s, u"Cytat"_s}, nullptr);
    QCOMPARE(grid.current, 1);
    QCOMPARE(BTN_Odnosnik_EdytujClick(grid, true, nullptr), (Entry{u"Autor"_s, u"Cytat"_s}));

    // Removing moves `current` back to 0; removing the last row leaves a single empty entry rather
    // than none.
    BTN_Odnosnik_UsunClick(grid);
    QCOMPARE(grid.rows.size(), 1);
    QCOMPARE(grid.current, 0);
    BTN_Odnosnik_UsunClick(grid);
    QCOMPARE(grid.rows, (QList<Entry>{Entry()}));
    QVERIFY(!BTN_Odnosnik_EdytujClick(grid, false, nullptr)); // empty row: no dialog
    BTN_Odnosnik_DodajClick(grid, true, {u"A"_s, u"B"_s}, nullptr);
    BTN_Odnosnik_DodajClick(grid, true, {u"C"_s, u"D"_s}, nullptr);
    // Clearing two full rows also leaves a single empty entry.
    BTN_Odnosnik_SkasujClick(grid);
    QCOMPARE(grid.rows, (QList<Entry>{Entry()}));
}

QTEST_MAIN(TestWizardCommands)
#include "tst_wizard_commands.moc"
