// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "library/builtin/Catalogue.h"
#include "library/builtin/ColourButton.h"
#include "library/builtin/GenerateBuiltin.h"
#include "library/builtin/HeadlinerDialog.h"
#include "library/builtin/ParameterNotebook.h"
#include "support/ScriptedDialogs.h"

using namespace Qt::StringLiterals;

// HeadlinerRow is registered so it can be a QTest data column.
Q_DECLARE_METATYPE(HeadlinerRow)

class TestParameterNotebook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyPageFitsItsHeight();
    void startsHiddenWithFormDefaults();
    void selectionShowsPageAndSetUp_data();
    void selectionShowsPageAndSetUp();
    void sharedListPageIsReset();
    void keptPagesAndDaysLeft();
    void typewriterWidthAndQuotes();
    void colourPicksUnlockTheFade();
    void navigatorCaptionsAndBrowse();
    void scrollGroupClickChoosesStatusLine();
    void headlinerListCommands();
    void linkListCommands();
    void quotationEntries();
    void headlinerDialogFields_data();
    void headlinerDialogFields();

private:
    // child finds a control by object name and type and stops the whole run if it is missing, so a
    // renamed control fails loudly instead of dereferencing null.
    template <typename W>
    W *child(const QString &name) const
    {
        W *w = book->findChild<W *>(name);
        if (!w)
            qFatal("missing control %s", qPrintable(name));
        return w;
    }
    // gridHeader returns the two column captions of the shared LST_Odnosnik grid.
    QStringList gridHeader() const
    {
        auto *grid = child<QTableWidget>(u"LST_Odnosnik"_s);
        return {grid->horizontalHeaderItem(0)->text(), grid->horizontalHeaderItem(1)->text()};
    }

    ParameterNotebook *book = nullptr;
    ScriptedDialogs *dialogs = nullptr;
};

// dialogs is created before book and deleted after it, so it exists for the notebook's whole life.
// Tests queue answers on it and read back what was asked.
void TestParameterNotebook::init()
{
    dialogs = new ScriptedDialogs;
    book = new ParameterNotebook;
}

void TestParameterNotebook::cleanup()
{
    delete book;
    delete dialogs;
}

// Every page, as each script sets it up, fits the notebook's fixed height: what does not fit is
// cut off at its bottom.
void TestParameterNotebook::everyPageFitsItsHeight()
{
    // Each script is selected in turn, because a page's size hint depends on which controls that
    // script shows on it.
    book->show();
    for (int index = 0; index < Catalogue::count(); ++index) {
        book->selectScript(index);
        const QWidget *page = book->currentWidget();
        QVERIFY2(page->minimumSizeHint().height() <= ParameterNotebook::pageHeight,
                 qPrintable(u"%1 for script %2 needs %3 px"_s.arg(page->objectName()).arg(index)
                                .arg(page->minimumSizeHint().height())));
    }
}

void TestParameterNotebook::startsHiddenWithFormDefaults()
{
    // The notebook starts hidden, 128 pixels high, with ten pages in this order and TAB_Lista
    // current.
    QCOMPARE(book->objectName(), u"NoteBook"_s);
    QVERIFY(book->isHidden());
    QCOMPARE(book->height(), 128);
    QStringList pages;
    for (int i = 0; i < book->count(); ++i)
        pages.append(book->widget(i)->objectName());
    QCOMPARE(pages, (QStringList{u"TAB_Lista"_s, u"TAB_Scroll"_s, u"TAB_Drukarz"_s, u"Tab_Nawigator"_s,
                                 u"TAB_Kolory"_s, u"TAB_Pusty"_s, u"TAB_AnimTekst"_s, u"TAB_PoraDnia"_s,
                                 u"Tab_Day"_s, u"TAB_HeadLiner"_s}));
    QCOMPARE(book->currentPageName(), u"TAB_Lista"_s);
    QCOMPARE(gridHeader(), (QStringList{u"Opis"_s, u"URL"_s}));

    // Only texts that formDefaults also holds are compared. The controls listed next are checked
    // just for being present in the texts.
    const PageValues shown = book->values();
    const PageValues defaults = Catalogue::formDefaults();
    for (auto it = shown.texts.cbegin(); it != shown.texts.cend(); ++it) {
        if (defaults.texts.contains(it.key()))
            QCOMPARE(it.value(), defaults.text(it.key()));
    }
    for (const QString &control : {u"EDT_Scroll1"_s, u"Spin_Scroll_Szer"_s, u"Spin_Speed"_s, u"Up_Year"_s,
                                   u"EDT_Weekend"_s, u"Przycisk2"_s, u"LST_URLe"_s, u"EDT_HeadL_Name"_s})
        QVERIFY2(shown.texts.contains(control), qPrintable(control));
    // The speed list reads as empty text, matching formDefaults.
    QCOMPARE(shown.text(u"LST_Scroll1_Speed"_s), QString());
    QCOMPARE(shown.checks, defaults.checks);
    QCOMPARE(shown.colors, defaults.colors);
    QCOMPARE(shown.links.size(), defaults.links.size());
    QCOMPARE(shown.headlines.size(), 3);
    QCOMPARE(shown.headlines.at(1).effect, u"Scroll"_s);
    QVERIFY(!shown.startColourChosen && !shown.endColourChosen);

    // These spinner ranges are the same bounds the command line enforces, such as 0..70 for the
    // typewriter width.
    QCOMPARE(child<QSpinBox>(u"Spin_Drukarz_Szer"_s)->maximum(), 70);
    QCOMPARE(child<QSpinBox>(u"Spin_Speed"_s)->minimum(), 2);
    QCOMPARE(child<QSpinBox>(u"Up_Year"_s)->maximum(), 3000);
    QCOMPARE(child<QCheckBox>(u"Check_Drukarz"_s)->toolTip(),
             u"Zaznacz jeśli chcesz automatycznie dostosować szerokość"_s);
    QCOMPARE(child<QToolButton>(u"BTN_Odnosnik_Skasuj"_s)->toolTip(), u"Skasuj listę"_s);
}

void TestParameterNotebook::selectionShowsPageAndSetUp_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page");
    // shown and hidden list controls that must be visible or hidden after the selection.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("jump list") << 0 << u"TAB_Lista"_s << QStringList{u"Edit_Lista_Opis"_s, u"LBL_NaPrzycisk"_s} << QStringList{};
    QTest::newRow("smart button") << 9 << u"TAB_Lista"_s << QStringList{}
                                  << QStringList{u"Edit_Lista_Opis"_s, u"LBL_Opis"_s, u"Edit_Lista_Przycisk"_s};
    QTest::newRow("animated text") << 5 << u"TAB_AnimTekst"_s << QStringList{u"EDT_AnimTekst"_s} << QStringList{u"PNL_Data"_s};
    QTest::newRow("days left") << 33 << u"TAB_AnimTekst"_s << QStringList{u"PNL_Data"_s} << QStringList{};
    QTest::newRow("info box") << 21 << u"TAB_PoraDnia"_s << QStringList{u"lb2"_s, u"EDT_PRzed8"_s}
                              << QStringList{u"lb3"_s, u"EDT_Przed12"_s, u"EDT_Po18"_s};
    QTest::newRow("cool scroll") << 31 << u"TAB_PoraDnia"_s << QStringList{u"EDT_Przed18"_s} << QStringList{u"lb5"_s};
    QTest::newRow("fixed script") << 17 << u"TAB_Pusty"_s << QStringList{} << QStringList{};
    // -1 shows the empty page, and selectedScript then reports -1.
    QTest::newRow("nothing selected") << -1 << u"TAB_Pusty"_s << QStringList{} << QStringList{};
    QTest::newRow("headliner") << 34 << u"TAB_HeadLiner"_s << QStringList{} << QStringList{};
}

void TestParameterNotebook::selectionShowsPageAndSetUp()
{
    QFETCH(int, index);
    QFETCH(QString, page);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    book->selectScript(9); // hides the list edits, so the jump list must show them again
    // Passing through 31 hides further pairs, so each row also proves its script shows those
    // controls again.
    book->selectScript(31);
    book->selectScript(index);
    QCOMPARE(book->currentPageName(), page);
    QCOMPARE(book->selectedScript(), index);
    for (const QString &name : shown)
        QVERIFY2(!child<QWidget>(name)->isHidden(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(child<QWidget>(name)->isHidden(), qPrintable(name));
}

// Edits made in the grid and the edit field for script 0 are thrown away when switching to 12 and
// back.
void TestParameterNotebook::sharedListPageIsReset()
{
    book->selectScript(0);
    QCOMPARE(child<QGroupBox>(u"GRP_Lista"_s)->title(), u"  Skok do adresu wybranego z listy  "_s);
    auto *grid = child<QTableWidget>(u"LST_Odnosnik"_s);
    grid->item(0, 0)->setText(u"Zmieniony"_s);
    child<QLineEdit>(u"Edit_Lista_Opis"_s)->setText(u"Mój tytuł"_s);

    book->selectScript(12);
    QCOMPARE(gridHeader(), (QStringList{u"Autor"_s, u"Cytat"_s}));
    QCOMPARE(grid->rowCount(), 6);
    QCOMPARE(child<QLabel>(u"LBL_Opis"_s)->text(), u"Autor"_s);
    QCOMPARE(child<QLineEdit>(u"Edit_Lista_Opis"_s)->text(), QString());
    // values() reads the grid back, so its six rows appear as links.
    QCOMPARE(book->values().links.size(), 6);

    book->selectScript(0);
    QCOMPARE(gridHeader(), (QStringList{u"Opis"_s, u"URL"_s}));
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->item(0, 0)->text(), u"Velmora Software"_s);
    QCOMPARE(child<QLineEdit>(u"Edit_Lista_Opis"_s)->text(), u"Wybierz stronę ..."_s);
    // The regenerated body uses the restored first row, not the edited text, so values() follows
    // the reset grid.
    const GenerateResult r = GenerateBuiltinFragments(0, book->values());
    QVERIFY(r.ok);
    QVERIFY(r.fragments.body.contains(u"<option value=\"https://notarion.velmora.example/\">Velmora Software"_s));
}

void TestParameterNotebook::keptPagesAndDaysLeft()
{
    book->selectScript(1);
    child<QLineEdit>(u"EDT_Scroll2"_s)->setText(u"moje"_s);
    // EDT_HeadL_Name is edited while script 1 is shown, so controls on pages not shown keep their
    // values as well.
    child<QLineEdit>(u"EDT_HeadL_Name"_s)->setText(u"Tytuł"_s);
    book->selectScript(5);
    book->selectScript(1);
    book->selectScript(34);
    QCOMPARE(book->values().text(u"EDT_Scroll2"_s), u"moje"_s);
    QCOMPARE(book->values().text(u"EDT_HeadL_Name"_s), u"Tytuł"_s);

    book->selectScript(33);
    child<QSpinBox>(u"UP_Day"_s)->setValue(29);
    child<QSpinBox>(u"Up_Year"_s)->setValue(2001);
    child<QComboBox>(u"Date_Month"_s)->setCurrentText(u"February"_s);
    child<QLineEdit>(u"EDT_AnimTekst"_s)->setText(u"urlop"_s);
    // Script 5 shares TAB_AnimTekst with 33 and puts its own caption and text into Label12 and
    // EDT_AnimTekst.
    book->selectScript(5);
    QCOMPARE(child<QLabel>(u"Label12"_s)->text(), u"Tekst animacji"_s);
    QCOMPARE(child<QLineEdit>(u"EDT_AnimTekst"_s)->text(), u"Wpisz tutaj swój tekst ..."_s);
    // Returning to 33 restores its month and text but keeps day 29 and year 2001.
    book->selectScript(33);
    const PageValues v = book->values();
    QCOMPARE(v.text(u"Date_Month"_s), u"January"_s);
    QCOMPARE(v.text(u"EDT_AnimTekst"_s), u"roku 2000"_s);
    QCOMPARE(v.text(u"UP_Day"_s), u"29"_s);
    QCOMPARE(v.text(u"Up_Year"_s), u"2001"_s);
}

// Width follows the text length only while Check_Drukarz is ticked. "dwanaście zn" is 12
// characters, giving 12, and "abc" then gives 3. After unticking, the width stays at 3.
void TestParameterNotebook::typewriterWidthAndQuotes()
{
    book->selectScript(2);
    auto *text = child<QLineEdit>(u"EDT_Drukarz"_s);
    auto *width = child<QSpinBox>(u"Spin_Drukarz_Szer"_s);
    auto *fit = child<QCheckBox>(u"Check_Drukarz"_s);
    text->setText(u"dwanaście zn"_s);
    QCOMPARE(width->value(), 30);
    fit->click();
    QCOMPARE(width->value(), 12);
    text->setText(u"abc"_s);
    QCOMPARE(width->value(), 3);
    fit->click();
    QCOMPARE(width->value(), 3);
    text->setText(u"abcdef"_s);
    QCOMPARE(width->value(), 3);

    // A typed double quote is refused: only the x is inserted at the cursor, and one warning is
    // shown through the dialog service.
    text->setText(u"ab"_s);
    text->setCursorPosition(1);
    QTest::keyClicks(text, u"\"x"_s);
    QCOMPARE(text->text(), u"axb"_s);
    QCOMPARE(dialogs->count(u"notice"_s), 1);
    QCOMPARE(dialogs->asked.first().caption, u"Uwaga!"_s);
    QCOMPARE(dialogs->asked.first().text, u"Niedopuszczalny znak"_s);
    QCOMPARE(dialogs->asked.first().icon, DialogService::Icon::Warning);
}

void TestParameterNotebook::colourPicksUnlockTheFade()
{
    book->selectScript(4);
    // The fade refuses to generate until both colour buttons have been chosen by the user.
    QVERIFY(!GenerateBuiltinFragments(4, book->values()).ok);

    auto *start = child<ColourButton>(u"Przycisk_Tlo_Kolor1"_s);
    // Clicking the swatch sets only the start colour, so generating must still fail.
    start->findChild<QToolButton *>(u"Kolor_FF0000"_s)->click();
    QCOMPARE(start->color(), QColor(Qt::red));
    QVERIFY(!GenerateBuiltinFragments(4, book->values()).ok);

    dialogs->colorAnswers.enqueue(QColor(0, 0, 255));
    auto *end = child<ColourButton>(u"Przycisk_Tlo_Kolor2"_s);
    // The action asks the dialog service for a colour, which returns the queued blue.
    end->findChild<QAction *>(u"Kolor_Inny"_s)->trigger();
    QCOMPARE(dialogs->count(u"color"_s), 1);
    // Speed 50 becomes the last argument of fade(255,0,0,0,0,255,50), after the start red and end
    // blue.
    child<QSpinBox>(u"Spin_Speed"_s)->setValue(50);
    const GenerateResult r = GenerateBuiltinFragments(4, book->values());
    QVERIFY(r.ok);
    QVERIFY(r.fragments.head.contains(u"        fade(255,0,0,0,0,255,50);\r\n"_s));
}

void TestParameterNotebook::navigatorCaptionsAndBrowse()
{
    book->selectScript(3);
    // An empty prompt answer keeps the button's old caption (">>").
    dialogs->promptAnswers.enqueue(u"Wstecz"_s);
    dialogs->promptAnswers.enqueue(u""_s);
    child<QPushButton>(u"Przycisk1"_s)->click();
    child<QPushButton>(u"Przycisk3"_s)->click();
    QCOMPARE(child<QPushButton>(u"Przycisk1"_s)->text(), u"Wstecz"_s);
    QCOMPARE(child<QPushButton>(u"Przycisk3"_s)->text(), u">>"_s);
    QCOMPARE(dialogs->asked.at(0).caption, u"Przycisk \"Wstecz\""_s);
    QCOMPARE(dialogs->asked.at(0).text, u"Potrzebny opis przycisku"_s);
    QCOMPARE(dialogs->asked.at(1).caption, u"Przycisk \"Naprzód\""_s);

    // Browse fills LST_URLe from the file dialog, and the filter offered starts with the HTML
    // pattern.
    dialogs->fileAnswers.enqueue(u"/home/ja/strona.html"_s);
    child<QToolButton>(u"BTN_Nawigator"_s)->click();
    QCOMPARE(child<QLineEdit>(u"LST_URLe"_s)->text(), u"/home/ja/strona.html"_s);
    QVERIFY(dialogs->fileRequests.first().filter.startsWith(u"Dokumenty HTML|*.htm;*.html"_s));
    child<QToolButton>(u"BTN_Nawigator"_s)->click(); // cancelled: the URL stays
    QCOMPARE(child<QLineEdit>(u"LST_URLe"_s)->text(), u"/home/ja/strona.html"_s);
}

void TestParameterNotebook::scrollGroupClickChoosesStatusLine()
{
    book->selectScript(1);
    // Clicking the radio's parent widget, not the radio itself, must still select CHK_Scr1 and
    // clear CHK_SCR2.
    book->show();
    auto *status = child<QRadioButton>(u"CHK_Scr1"_s);
    auto *field = child<QRadioButton>(u"CHK_SCR2"_s);
    QVERIFY(field->isChecked() && !status->isChecked());
    QTest::mouseClick(status->parentWidget(), Qt::LeftButton, {}, QPoint(60, 40));
    QVERIFY(status->isChecked());
    QVERIFY(!field->isChecked());
    child<QLineEdit>(u"EDT_Scroll1"_s)->setText(u"status"_s);
    child<QComboBox>(u"LST_Scroll1_Speed"_s)->setCurrentText(u"szybko"_s);
    const GenerateResult r = GenerateBuiltinFragments(1, book->values());
    QVERIFY(r.ok);
    // "szybko" gives DELAY 30, compared with 70 for "powoli" in the command tests.
    QVERIFY(r.fragments.head.contains(u"var DELAY    = 30\r\nvar MESSAGE  = \"status\"\r\n"_s));
}

void TestParameterNotebook::headlinerListCommands()
{
    book->selectScript(34);
    QList<std::optional<HeadlinerRow>> asked;
    std::optional<HeadlinerRow> answer = HeadlinerRow{u"Nowy"_s, u"mailto:a@b.example"_s, u"Blink"_s, u"ramka"_s, u"500"_s};
    // The editor function replaces the row dialog. It records the row it is given (nullopt for a
    // new row) and returns answer, where nullopt means cancel.
    book->setHeadlineEditor([&](const std::optional<HeadlinerRow> &current) {
        asked.append(current);
        return answer;
    });
    auto *list = child<QTreeWidget>(u"LST_HEadLiner"_s);
    const auto press = [this](const QString &name) { child<QToolButton>(name)->click(); };

    press(u"BTN_Head_Ad"_s);
    QCOMPARE(asked.size(), 1);
    QVERIFY(!asked.first().has_value());
    QCOMPARE(book->values().headlines.size(), 4);
    QCOMPARE(book->values().headlines.last().window, u"ramka"_s);

    // With no current item, Edit and Delete do nothing and never call the editor.
    list->clearSelection();
    list->setCurrentItem(nullptr);
    press(u"BTN_Head_Edit"_s);
    press(u"BTN_Head_Del"_s);
    QCOMPARE(asked.size(), 1); // nothing selected: no dialog, nothing deleted
    QCOMPARE(list->topLevelItemCount(), 4);

    list->setCurrentItem(list->topLevelItem(0));
    // A nullopt answer leaves row 0 unchanged.
    answer.reset(); // cancelled edit changes nothing
    press(u"BTN_Head_Edit"_s);
    QCOMPARE(asked.last()->text, u"Velmora Software prezentuje"_s);
    QCOMPARE(list->topLevelItem(0)->text(2), u"TypeWriter"_s);
    answer = HeadlinerRow{u"Inny"_s, u"u"_s, u"Static"_s, QString(), u"10"_s};
    press(u"BTN_Head_Edit"_s);
    QCOMPARE(list->topLevelItem(0)->text(0), u"Inny"_s);
    QCOMPARE(list->topLevelItem(0)->text(4), u"10"_s);

    // Delete removes the current row, and the next row moves up to position 0.
    press(u"BTN_Head_Del"_s);
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(list->topLevelItem(0)->text(0), u"Quillet 98 - edytor DHTML"_s);

    // Clear asks for confirmation; answering No keeps every row.
    dialogs->confirmAnswers.enqueue(DialogService::Answer::No);
    press(u"BTN_Head_Clear"_s);
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(dialogs->asked.last().caption, u"Konieczne potwierdzenie!"_s);
    QCOMPARE(dialogs->asked.last().text, u"Czy jesteś pewien, że chcesz usunąc wszystkie elementy skryptu Headliner?"_s);
    dialogs->confirmAnswers.enqueue(DialogService::Answer::Yes);
    press(u"BTN_Head_Clear"_s);
    QCOMPARE(list->topLevelItemCount(), 0);
    // An empty list still generates, with lineMax=0.
    QVERIFY(GenerateBuiltinFragments(34, book->values()).fragments.body.contains(u"\r\nlineMax=0\r\n"_s));
}

void TestParameterNotebook::linkListCommands()
{
    book->selectScript(0);
    QList<std::optional<LinkRow>> asked;
    // The answers are taken in order: A, B, a row without a URL, then cancel.
    QList<std::optional<LinkRow>> answers{LinkRow{u"A"_s, u"a.html"_s}, LinkRow{u"B"_s, u"b.html"_s},
                                          LinkRow{u"Bez adresu"_s, QString()}, std::nullopt};
    book->setLinkEditor([&](const std::optional<LinkRow> &current) {
        asked.append(current);
        return answers.takeFirst();
    });
    auto *grid = child<QTableWidget>(u"LST_Odnosnik"_s);
    const auto press = [this](const QString &name) { child<QToolButton>(name)->click(); };
    const auto descriptions = [this] {
        QStringList out;
        for (const LinkRow &row : book->values().links)
            out.append(row.description);
        return out;
    };

    press(u"BTN_Odnosnik_Skasuj"_s);
    // Clearing leaves one empty row rather than none.
    QCOMPARE(descriptions(), QStringList{QString()});
    grid->setCurrentCell(0, 0);
    press(u"BTN_Odnosnik_Edytuj"_s); // an empty row opens nothing
    QVERIFY(asked.isEmpty());

    press(u"BTN_Odnosnik_Dodaj"_s); // fills the single empty row
    QCOMPARE(descriptions(), QStringList{u"A"_s});
    // With one real row, the body has three option tags, two of them with the value "none".
    const QString body = GenerateBuiltinFragments(0, book->values()).fragments.body;
    QCOMPARE(body.count(u"<option value=\""_s), 3);
    QCOMPARE(body.count(u"<option value=\"none\">"_s), 2);

    press(u"BTN_Odnosnik_Dodaj"_s); // appends
    // A row with no URL is dropped without any message box, so dialogs->asked stays empty.
    press(u"BTN_Odnosnik_Dodaj"_s); // no URL: dropped silently
    press(u"BTN_Odnosnik_Dodaj"_s); // cancelled
    QCOMPARE(descriptions(), (QStringList{u"A"_s, u"B"_s}));
    QCOMPARE(dialogs->asked.size(), 0);

    answers = {LinkRow{u"A2"_s, u"a2.html"_s}};
    // With column 1 current, Edit still passes row 0 to the editor and writes the answer back into
    // that row.
    grid->setCurrentCell(0, 1);
    press(u"BTN_Odnosnik_Edytuj"_s);
    QCOMPARE(asked.last()->url, u"a.html"_s);
    QCOMPARE(book->values().links.first().url, u"a2.html"_s);

    grid->selectRow(0);
    press(u"BTN_Odnosnik_Usun"_s);
    QCOMPARE(descriptions(), QStringList{u"B"_s});
    grid->selectRow(0);
    // The last remaining row is blanked instead of removed, so the grid never has zero rows.
    press(u"BTN_Odnosnik_Usun"_s); // the only row is emptied, not removed
    QCOMPARE(descriptions(), QStringList{QString()});
    QCOMPARE(grid->rowCount(), 1);
}

void TestParameterNotebook::quotationEntries()
{
    book->selectScript(12);
    bool editorAsked = false;
    // Script 12 adds quotations from the two edit fields and never calls the link editor.
    book->setLinkEditor([&](const std::optional<LinkRow> &) {
        editorAsked = true;
        return std::optional<LinkRow>();
    });
    auto *author = child<QLineEdit>(u"Edit_Lista_Opis"_s);
    auto *quote = child<QLineEdit>(u"Edit_Lista_Przycisk"_s);
    auto *add = child<QToolButton>(u"BTN_Odnosnik_Dodaj"_s);

    // A missing author, then a missing quote, each shows an information message and adds nothing.
    add->click();
    author->setText(u"Ja"_s);
    add->click();
    QCOMPARE(dialogs->asked.size(), 2);
    QCOMPARE(dialogs->asked.at(0).text, u"Potrzebuję nazwisko autora"_s);
    QCOMPARE(dialogs->asked.at(1).text, u"Potrzebuję cytatu"_s);
    QCOMPARE(dialogs->asked.at(1).caption, u"Informacja"_s);
    quote->setText(u"Mój cytat."_s);
    add->click();
    // The six preset rows plus this one make 7, and the author field keeps its text for the next
    // quote.
    QCOMPARE(book->values().links.size(), 7);
    QCOMPARE(book->values().links.last().url, u"Mój cytat."_s);
    QCOMPARE(author->text(), u"Ja"_s);

    // Each new quotation is scrolled fully into view, however far down the grid has grown.
    auto *grid = child<QTableWidget>(u"LST_Odnosnik"_s);
    // The window is exactly pageHeight tall, so clipping by the page is in effect.
    book->resize(700, ParameterNotebook::pageHeight);
    book->show();
    QVERIFY(QTest::qWaitForWindowExposed(book));
    for (int i = 0; i < 4; ++i) {
        quote->setText(u"Cytat numer %1, dość długi, by pasek przewijania mógł się pojawić w siatce."_s.arg(i));
        add->click();
        QTest::qWait(20); // as after a real click: the view lays itself out again
        // Within the grid's viewport and within the page, which clips what does not fit.
        const QRect row = grid->visualRect(grid->model()->index(grid->rowCount() - 1, 0));
        const QRect onBook(grid->viewport()->mapTo(book, row.topLeft()), row.size());
        QVERIFY2(grid->viewport()->rect().contains(QRect(0, row.top(), 1, row.height()))
                     && onBook.bottom() < book->height(),
                 qPrintable(u"row %1..%2 (on the page %3..%4), viewport height %5"_s.arg(row.top())
                                .arg(row.bottom()).arg(onBook.top()).arg(onBook.bottom())
                                .arg(grid->viewport()->height())));
    }
    // 7 + 4 added quotations = 11.
    QCOMPARE(book->values().links.size(), 11);

    // Editing a quotation loads its author and text into the two fields and leaves the row count
    // unchanged.
    grid->setCurrentCell(0, 0);
    child<QToolButton>(u"BTN_Odnosnik_Edytuj"_s)->click();
    QCOMPARE(author->text(), book->values().links.first().description);
    QCOMPARE(quote->text(), book->values().links.first().url);
    QCOMPARE(book->values().links.size(), 11);
    QVERIFY(!editorAsked);
}

// setRow followed by row() normalises stored values. An unknown effect becomes Static, a window
// not in the list becomes empty, a non-numeric wait becomes 1000, and a wait below the spinner's
// minimum is raised to 10.
void TestParameterNotebook::headlinerDialogFields_data()
{
    QTest::addColumn<HeadlinerRow>("stored");
    QTest::addColumn<HeadlinerRow>("confirmed");

    QTest::newRow("listed entries kept") << HeadlinerRow{u"T"_s, u"u"_s, u"Expand"_s, u"top"_s, u"1500"_s}
                                         << HeadlinerRow{u"T"_s, u"u"_s, u"Expand"_s, u"top"_s, u"1500"_s};
    QTest::newRow("typed frame shows empty, unknown effect becomes Static, bad wait 1000")
        << HeadlinerRow{u"T"_s, u"u"_s, u"Fade"_s, u"ramka"_s, u"abc"_s}
        << HeadlinerRow{u"T"_s, u"u"_s, u"Static"_s, QString(), u"1000"_s};
    QTest::newRow("fresh dialog") << HeadlinerRow{} << HeadlinerRow{QString(), QString(), u"Static"_s, QString(), u"1000"_s};
    QTest::newRow("wait clamped to the spinner range") << HeadlinerRow{u"T"_s, u""_s, u"Blink"_s, u"self"_s, u"5"_s}
                                                       << HeadlinerRow{u"T"_s, u""_s, u"Blink"_s, u"self"_s, u"10"_s};
}

void TestParameterNotebook::headlinerDialogFields()
{
    QFETCH(HeadlinerRow, stored);
    QFETCH(HeadlinerRow, confirmed);
    HeadlinerDialog dialog;
    QCOMPARE(dialog.windowTitle(), u"Ustawienia Headlinera"_s);
    // A typical address fits the text and URL fields whole.
    dialog.show();
    for (const char *name : {"EDT_HL_Text", "EDT_HL_URL"}) {
        auto *field = dialog.findChild<QLineEdit *>(QLatin1String(name));
        const QString url = u"https://www.velmora.example/produkty/quillet/index.html"_s;
        // Each field must be wider than the sample URL's text width plus an 8-pixel margin.
        QVERIFY2(field->width() > field->fontMetrics().horizontalAdvance(url) + 8, name);
    }
    dialog.setRow(stored);
    // The row is read back through the controls, so only what they can hold is compared.
    const HeadlinerRow row = dialog.row();
    QCOMPARE(row.text, confirmed.text);
    QCOMPARE(row.url, confirmed.url);
    QCOMPARE(row.effect, confirmed.effect);
    QCOMPARE(row.window, confirmed.window);
    QCOMPARE(row.wait, confirmed.wait);
}

QTEST_MAIN(TestParameterNotebook)
#include "tst_parameter_notebook.moc"
