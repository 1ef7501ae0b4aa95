// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/HighlightStyle.h"
#include "highlight/HighlightingStore.h"
#include "highlight/HighlightingValues.h"
#include "highlight/JScriptParser.h"
#include "highlight/OptionsDialog.h"
#include "highlight/QsciHeaders.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Keeps each write in `values` under its key, so a test can count and read what one run of the
// options dialog stored; a repeated key keeps only its last value.
class FakeStore final : public HighlightingStore
{
public:
    // Holds strings and byte arrays alike as QVariant; tests read each key back with toString or
    // toByteArray to match the write that made it.
    QMap<QString, QVariant> values;
    void writeString(const QString &key, const QString &value) override { values[key] = value; }
    void writeBytes(const QString &key, const QByteArray &value) override { values[key] = value; }
};

// Runs `act` on the options dialog once it is shown modally.
void whenShown(const std::function<void(TOptionsDialog *)> &act)
{
    // The zero-delay timer fires only once an event loop runs, which happens inside the dialog's
    // modal exec. whenShown must therefore be called before execOptionsDialog; called after, the
    // lambda would run with no dialog open.
    QTimer::singleShot(0, [act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Only a visible TOptionsDialog counts, so a hidden top-level of the same class is
            // skipped; act runs on the first match and no other.
            if (auto *dialog = qobject_cast<TOptionsDialog *>(w); dialog && dialog->isVisible()) {
                act(dialog);
                return;
            }
        }
        // QFAIL records the failure and returns from this lambda, not from the test slot that
        // queued it.
        QFAIL("options dialog not shown");
    });
}

// Looks up a descendant by object name and returns null when there is none, after a warning that
// names it, so a later failure can be traced to the missing name.
template<typename T>
T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qWarning("missing %s", name);
    return w;
}

} // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesAndControls();
    void optionBoxesFollowBits_data();
    void optionBoxesFollowBits();
    void everyOptionHasItsBox();
    void cancelChangesNothing();
    void okAppliesAndWritesValues();
    void okWithoutChangesStillWrites();
    void colourEditsStyleOfSelectedEntry();
    void listPagesEditTheCopy();
};

// Builds the dialog from default settings and checks its fixed layout: the tab captions in order,
// the element list, the preview text, the sorted command list and the buttons the other tests
// click.
void TestOptionsDialog::pagesAndControls()
{
    TOptionsDialog dialog(EditorSettings::defaults());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Opcje edytora"));
    auto *pages = child<QTabWidget>(&dialog, "PGC_Opcje");
    QVERIFY(pages);
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    // The whole list is compared, so a missing tab and a reordered tab both fail.
    QCOMPARE(captions, (QStringList{QStringLiteral("Opcje"), QStringLiteral("Kolorowanie"), QStringLiteral("Skróty klawiszowe"),
                                    QStringLiteral("Autopoprawki"), QStringLiteral("Szablony kodu")}));

    auto *elements = child<QListWidget>(&dialog, "LST_Element");
    QVERIFY(elements);
    // 26 entries; besides the first, only the last four are pinned by text.
    QCOMPARE(elements->count(), 26);
    QCOMPARE(elements->item(0)->text(), QStringLiteral("Komentarz"));
    QCOMPARE(elements->item(22)->text(), QStringLiteral("Domyślny tekst"));
    QCOMPARE(elements->item(23)->text(), QStringLiteral("Zaznaczony tekst"));
    QCOMPARE(elements->item(24)->text(), QStringLiteral("Lewy margines"));
    QCOMPARE(elements->item(25)->text(), QStringLiteral("Rynna"));

    auto *preview = child<QsciScintilla>(&dialog, "ED_Podglad");
    QVERIFY(preview);
    QVERIFY(preview->text().startsWith(QStringLiteral("<!-- Kolorowanie składni -->")));
    QVERIFY(preview->text().contains(QStringLiteral("Plain HTML body text&nbsp;")));

    auto *commands = child<QListWidget>(&dialog, "LST_Komendy");
    QVERIFY(commands);
    QCOMPARE(commands->count(), 42);
    // Each caption must not exceed the next under QString's operator<=, which compares UTF-16 code
    // units, so the list is ascending with uppercase before lowercase and equal neighbours
    // allowed.
    for (int i = 1; i < commands->count(); ++i)
        QVERIFY(commands->item(i - 1)->text() <= commands->item(i)->text());
    // QVERIFY2 uses the name as its message, so a failure says which button is absent.
    for (const char *name : {"BTN_DodajSkrot", "BTN_UsunSkrot", "BTN_DodajAutopoprawke", "BTN_ZamienAutopoprawke",
                             "BTN_DodajSzablon", "BTN_ZamienSzablon", "Przycisk_OK", "Przycisk_Anuluj"})
        QVERIFY2(dialog.findChild<QPushButton *>(QString::fromLatin1(name)), name);
}

// Each row gives a box's object name, the bit of `options` it mirrors, and its checked and enabled
// state under the defaults. The 19 rows cover bits 4 to 18, 20, 21, 23 and 24; bits 0 to 3, 19 and
// 22 get no row.
void TestOptionsDialog::optionBoxesFollowBits_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("checked"); // on a first start
    QTest::addColumn<bool>("enabled");
    QTest::newRow("print colour") << "CHK_KolorowanieSkladni" << 4 << true << true;
    QTest::newRow("print wrap") << "CHK_ZawijanieDlugich" << 5 << true << true;
    QTest::newRow("print line numbers") << "CHK_NumeracjaLinii" << 6 << true << true;
    QTest::newRow("print title") << "CHK_TytulWNaglowku" << 7 << true << true;
    QTest::newRow("print date") << "CHK_DataWNaglowku" << 8 << true << true;
    QTest::newRow("print page numbers") << "CHK_NumeracjaStron" << 9 << true << true;
    QTest::newRow("word wrap") << "CHK_Zawijanie" << 10 << false << true;
    QTest::newRow("auto indent") << "CHK_AutoWcinanie" << 11 << true << true;
    QTest::newRow("smart tab") << "CHK_SmartTab" << 12 << true << true;
    // No list of break characters can be given to the editor.
    QTest::newRow("wrap override") << "CHK_PomijajZawijanie" << 13 << false << false;
    QTest::newRow("word select") << "CHK_ZaznaczanieWyrazow" << 14 << true << true;
    QTest::newRow("right margin") << "CHK_PrawyMargines" << 15 << true << true;
    QTest::newRow("gutter") << "CHK_WidocznaRynna" << 16 << true << true;
    QTest::newRow("wrap column") << "CHK_PokazKolumneZawijania" << 17 << true << true;
    QTest::newRow("title as file name") << "CHK_TytulJakoNazwaPliku" << 18 << true << true;
    QTest::newRow("block cursor") << "CHK_KwadracikPrzyNadpisywaniu" << 20 << true << true;
    QTest::newRow("wrap glyph") << "CHK_ZaznaczajZawiniete" << 21 << true << true;
    QTest::newRow("use tab") << "CHK_UzyjZnakuTab" << 23 << true << true;
    QTest::newRow("smart fill") << "CHK_MadreUzupelnianie" << 24 << true << true;
}

// Toggling a box must flip its own bit and no other. For word wrap (bit 10), which is off by
// default, options must become before ^ 1024. That holds even though turning wrap on also disables
// smart tab, so bit 12 must not change with it. Disabled boxes such as the wrap override still
// flip their bit when toggled from code.
void TestOptionsDialog::optionBoxesFollowBits()
{
    QFETCH(QString, box);
    QFETCH(int, bit);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    TOptionsDialog dialog(EditorSettings::defaults());
    auto *check = dialog.findChild<QCheckBox *>(box);
    QVERIFY(check);
    QCOMPARE(check->isChecked(), checked);
    QCOMPARE(check->isEnabled(), enabled);
    // A box the user cannot use says why.
    QCOMPARE(!check->toolTip().isEmpty(), !enabled);
    const quint32 before = dialog.settings().options;
    check->toggle();
    QCOMPARE(dialog.settings().options, before ^ (1u << bit));
}

// Counts only boxes that carry an optionBit property; each bool adds 0 or 1 to the total.
void TestOptionsDialog::everyOptionHasItsBox()
{
    TOptionsDialog dialog(EditorSettings::defaults());
    int boxes = 0;
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
        boxes += box->property("optionBit").isValid();
    QCOMPARE(boxes, 19);
    // Bits without a box keep their value.
    QVERIFY(dialog.settings().option(EditorOption::ProcessDropFiles));
    QVERIFY(dialog.settings().option(EditorOption::ColumnTrack));
    // Smart tab is available only while wrapping is off.
    auto *wrap = child<QCheckBox>(&dialog, "CHK_Zawijanie");
    auto *smartTab = child<QCheckBox>(&dialog, "CHK_SmartTab");
    // Smart tab's enabled state follows each change of the wrap box, in both directions.
    wrap->setChecked(true);
    QVERIFY(!smartTab->isEnabled());
    wrap->setChecked(false);
    QVERIFY(smartTab->isEnabled());
}

// The store and the editor are attached before the dialog opens, so Cancel can be checked against
// all three results: the parser's settings, the editor's margin and the store.
void TestOptionsDialog::cancelChangesNothing()
{
    JScriptParser parser;
    FakeStore store;
    parser.setHighlightingStore(&store);
    QsciScintilla editor;
    parser.attach(&editor);
    const EditorSettings before = parser.settings();
    // Edits the gutter width and the tab option inside the dialog, then leaves with Cancel.
    whenShown([](TOptionsDialog *d) {
        child<QSpinBox>(d, "Spin_Szerokosc")->setValue(44);
        child<QCheckBox>(d, "CHK_UzyjZnakuTab")->setChecked(true);
        child<QPushButton>(d, "Przycisk_Anuluj")->click();
    });
    // Cancel makes execOptionsDialog return false.
    QVERIFY(!parser.execOptionsDialog(nullptr));
    QVERIFY(parser.settings() == before);
    // Margin 1 keeps 18, the width it had before the dialog, so the 44 typed in the dialog never
    // reached the attached editor.
    QCOMPARE(editor.marginWidth(1), 18);
    // Cancel writes nothing to the store.
    QVERIFY(store.values.isEmpty());
}

// After OK, the same two edits reach the parser's settings, margin 1 of the attached editor and
// the editor's tab use, and the stored highlighting value is rebuilt from the new settings.
void TestOptionsDialog::okAppliesAndWritesValues()
{
    JScriptParser parser;
    FakeStore store;
    parser.setHighlightingStore(&store);
    QsciScintilla editor;
    parser.attach(&editor);
    whenShown([](TOptionsDialog *d) {
        child<QSpinBox>(d, "Spin_Szerokosc")->setValue(44);
        child<QCheckBox>(d, "CHK_UzyjZnakuTab")->setChecked(true);
        child<QPushButton>(d, "Przycisk_OK")->click();
    });
    QVERIFY(parser.execOptionsDialog(nullptr));
    QCOMPARE(parser.settings().gutterWidth, 44);
    QCOMPARE(editor.marginWidth(1), 44);
    QVERIFY(editor.indentationsUseTabs());
    const QString value = store.values.value(QStringLiteral("Highlighting/Highlighting - HTML")).toString();
    // The stored value is exactly what HighlightingValues derives from the applied settings, so
    // the dialog writes no separate encoding of its own.
    QCOMPARE(value, HighlightingValues::highlightingValue(parser.settings()));
    // The written text carries the width 44 set in the dialog.
    QVERIFY(value.contains(QStringLiteral("GWD#2#44")));
}

// With no edits and no editor attached, OK still writes exactly two keys: the highlighting value
// and the key assignments.
void TestOptionsDialog::okWithoutChangesStillWrites()
{
    JScriptParser parser;
    FakeStore store;
    parser.setHighlightingStore(&store);
    whenShown([](TOptionsDialog *d) { child<QPushButton>(d, "Przycisk_OK")->click(); });
    QVERIFY(parser.execOptionsDialog(nullptr));
    QCOMPARE(store.values.size(), 2);
    // The value must start with the fixed prefix that the unchanged default options produce.
    QVERIFY(store.values.value(QStringLiteral("Highlighting/Highlighting - HTML")).toString().startsWith(QStringLiteral("DBSoft6:OPT#8#33545200")));
    // The key assignments must equal the encoding of the default settings, which shows the parser
    // started from EditorSettings::defaults.
    QCOMPARE(store.values.value(QStringLiteral("Highlighting/Key Assignments - HTML")).toByteArray(),
             HighlightingValues::keyAssignmentsValue(EditorSettings::defaults()));
}

// ScriptedDialogs answers each colour request from its queue, in order. Row 2's foreground and
// italic change the Tag style, both in the settings and at once in the preview lexer; row 25
// allows only a background, which goes to gutterColor.
void TestOptionsDialog::colourEditsStyleOfSelectedEntry()
{
    ScriptedDialogs dialogs;
    // The first answer serves the foreground click and the second the background click; swapping
    // them would swap the colours checked below.
    dialogs.colorAnswers.enqueue(QColor(10, 20, 30));
    dialogs.colorAnswers.enqueue(QColor(40, 50, 60));
    TOptionsDialog dialog(EditorSettings::defaults());
    auto *elements = child<QListWidget>(&dialog, "LST_Element");
    elements->setCurrentRow(2); // "Znacznik"
    child<QPushButton>(&dialog, "BTN_PierwszyPlan")->click();
    child<QCheckBox>(&dialog, "CHK_Pochylenie")->setChecked(true);
    QCOMPARE(dialog.settings().style(HighlightStyle::Tag)->foreground, PlatformColor::fromRgb(10, 20, 30));
    QVERIFY(dialog.settings().style(HighlightStyle::Tag)->italic);
    auto *preview = child<QsciScintilla>(&dialog, "ED_Podglad");
    // The preview's lexer shows the new colour straight away, before any OK.
    QCOMPARE(preview->lexer()->color(HighlightStyle::Tag), QColor(10, 20, 30));

    elements->setCurrentRow(25); // "Rynna": background only
    // On row 25 the foreground button and the bold box are disabled.
    QVERIFY(!child<QPushButton>(&dialog, "BTN_PierwszyPlan")->isEnabled());
    QVERIFY(!child<QCheckBox>(&dialog, "CHK_Pogrubienie")->isEnabled());
    child<QPushButton>(&dialog, "BTN_Tlo")->click();
    QCOMPARE(dialog.settings().gutterColor, PlatformColor::fromRgb(40, 50, 60));
    // Exactly two colour requests were made, one for each click.
    QCOMPARE(dialogs.count(QStringLiteral("color")), 2);
}

// Edits on the list pages go to the dialog's copy of the settings; `original` must still have no
// auto-correct entries at the end.
void TestOptionsDialog::listPagesEditTheCopy()
{
    const EditorSettings original = EditorSettings::defaults();
    TOptionsDialog dialog(original);

    child<QLineEdit>(&dialog, "EDT_Zamien")->setText(QStringLiteral("teh"));
    child<QLineEdit>(&dialog, "EDT_Na")->setText(QStringLiteral("the"));
    child<QPushButton>(&dialog, "BTN_DodajAutopoprawke")->click();
    child<QLineEdit>(&dialog, "EDT_Na")->setText(QStringLiteral("ten"));
    // The same EDT_Zamien text with a new EDT_Na text updates the existing entry in place, so one
    // entry remains: teh to ten.
    child<QPushButton>(&dialog, "BTN_ZamienAutopoprawke")->click();
    QCOMPARE(dialog.settings().autoCorrect, (QList<AutoCorrectEntry>{{QStringLiteral("teh"), QStringLiteral("ten")}}));
    auto *triggers = child<QLineEdit>(&dialog, "EDT_KlawiszeAktywujace");
    // The trigger field shows escapes as two characters each, such as a backslash followed by n, t
    // or s.
    QCOMPARE(triggers->text(), QStringLiteral(";,:.=()[]\\n\\t\\s"));
    triggers->setText(QStringLiteral(";\\s"));
    // setText does not emit textEdited, since Qt emits that signal only for user edits, so the
    // test emits it by hand for the dialog to parse the field. With ";\s" the stored triggers
    // become ';' and a space, so \s stands for a space.
    Q_EMIT triggers->textEdited(triggers->text());
    QCOMPARE(dialog.settings().autoCorrectTriggers, QStringLiteral("; "));

    child<QLineEdit>(&dialog, "EDT_Nazwa")->setText(QStringLiteral("petla"));
    child<QPlainTextEdit>(&dialog, "EDT_SzablonKodu")->setPlainText(QStringLiteral("for (;;) {}"));
    // One template is added from the name and text fields, and its text is kept verbatim.
    child<QPushButton>(&dialog, "BTN_DodajSzablon")->click();
    QCOMPARE(dialog.settings().codeTemplates.size(), 1);
    QCOMPARE(dialog.settings().codeTemplates[0].text, QStringLiteral("for (;;) {}"));

    // A key sequence taken by one command leaves any other command that had it.
    auto *commands = child<QListWidget>(&dialog, "LST_Komendy");
    // Selects the Undo command by its exact caption.
    commands->setCurrentItem(commands->findItems(QStringLiteral("Undo"), Qt::MatchExactly).value(0));
    child<QKeySequenceEdit>(&dialog, "EDT_Skrot1")->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_K));
    child<QKeySequenceEdit>(&dialog, "EDT_Skrot2")->setKeySequence(QKeySequence(Qt::Key_I));
    child<QPushButton>(&dialog, "BTN_DodajSkrot")->click();
    // The expected binding pairs the first and second key entered above with Undo.
    const KeyBinding sequence{0x4000 | 0x4B, 0x49, EditorCommandId::Undo};
    QVERIFY(dialog.settings().keyBindings.contains(sequence));
    // The count stays at the original size: the binding added here is offset by the one taken from
    // the other command that held the same keys.
    QCOMPARE(dialog.settings().keyBindings.size(), original.keyBindings.size());
    auto *keys = child<QListWidget>(&dialog, "LST_KlawiszeUzytkownika");
    // The user key list shows two bindings for Undo; row 1 is the one just added, because removing
    // it drops `sequence`.
    QCOMPARE(keys->count(), 2);
    keys->setCurrentRow(1);
    child<QPushButton>(&dialog, "BTN_UsunSkrot")->click();
    QVERIFY(!dialog.settings().keyBindings.contains(sequence));
    QCOMPARE(original.autoCorrect.size(), 0);
}

// QTEST_MAIN creates a QApplication, which the widgets and QApplication::topLevelWidgets need.
QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
