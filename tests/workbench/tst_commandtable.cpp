// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/LibraryPages.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "support/ScriptedDialogs.h"

// The window's whole command surface, written down item by item: what each action says, which
// keys it owns, its code and its starting state, where it stands, and that its keys reach it.
namespace {

// Bit values combined per row with | and tested with &. For example, Checkable | Ticked is 6: a
// toggle that starts ticked.
enum Flag : unsigned {
    Disabled = 1,
    Checkable = 2,
    Ticked = 4,
    Hidden = 8,
    KeysShownOnly = 16, // an earlier item owns the keys; the caption only shows them
    AnyTick = 32,       // the tick follows a setting
};
constexpr int NoCode = -1; // the item carries no code of its own worth checking

// One expected action. The name is matched against objectName, keys are in portable text with ""
// for none, and code is compared with QAction::data().
struct Row {
    const char *name;
    const char *caption; // nullptr: glyph only, not checked
    const char *keys;
    const char *hint;    // nullptr: not checked
    int code;
    unsigned flags;
};

// The order here is not checked; placement is covered by menusAndSubmenus. The keys of these rows
// decide ownership in keysReachTheirOwner_data, except for rows flagged KeysShownOnly.
const Row MainMenuRows[] = {
    {"MMNU_F_New", "&Nowy", "Ctrl+N", "Nowy skrypt", 0, 0},
    {"MMNU_F_Open", "&Otwórz", "Ctrl+O", "Otwarcie skryptu z dysku", 0, 0},
    {"MMNU_F_Save", "Zapi&sz", "Ctrl+Alt+S", "Zapisuje skrypt do pliku, z którego pochodzi", 0, 0},
    {"MMNU_F_Zapisz", "&Zapisz w bibliotece", "Ctrl+S", "Zapisuje skrypt w bibliotece użytkownika", 0, 0},
    {"MMNU_F_SaveAs", "Z&apisz jako ...", "Shift+Ctrl+S", "Zapisz skrypt do pliku", 0, 0},
    {"MMNU_P_PrintSettings", "Ustawienia drukarki ...", "", "Ustawienia drukarki", 0, 0},
    {"MMNU_P_Print", "&Drukuj", "Ctrl+P", "Drukuje bieżący skrypt", 0, 0},
    {"MMNU_F_Exit", "&Koniec", "Alt+F4", "Zamknij program", 0, 0},

    {"MMNU_E_Undo", "&Cofnij", "Ctrl+Z", "Cofa ostatnią czynność", 10, Disabled},
    {"MMNU_E_REDO", "&Ponów", "Shift+Ctrl+Z", "Ponawia cofniętą czynność", 11, Disabled},
    {"MMNU_E_Cut", "&Wytnij", "Ctrl+X", "Wycina zaznaczony tekst do schowka", 12, Disabled},
    {"MMNU_E_Copy", "&Kopiuj", "Ctrl+C", "Kopiuje zaznaczony tekst do schowka", 13, Disabled},
    {"MMNU_E_Paste", "Wkl&ej", "Ctrl+V", "Wkleja tekst ze schowka", 14, Disabled},
    {"MMNU_E_SelectAll", "Zaznacz wszystko", "Ctrl+A", "Zaznacz wszystko", 15, 0},
    {"MMNU_E_Indent", "Wcięcie", "Ctrl+Space", "Wcina zaznaczony tekst", 10, 0},
    {"MMNU_E_UnIndent", "Cofnij wcięcie", "Shift+Ctrl+Space", "Cofa wcięcie zaznaczonego tekstu", 11, 0},

    {"MMNU_F_Find", "&Znajdź ...", "Ctrl+F", "Znajdź tekst", 0, 0},
    {"MMNU_F_FindA", "Znajdź ponownie", "F3", "Wyszukuje następne wystąpienie", 0, 0},
    {"MMNU_F_Replace", "Zn&ajdź i zamień ...", "Ctrl+H", "Znajdź i zamień", 0, 0},
    {"MMNU_Search_Jump", "Skok do linii ...", "Ctrl+G", "Skok do linii o podanym numerze", 0, 0},

    {"MMNU_HTML_Bold", "Pogru&bienie", "Ctrl+B", "Pogrubienie tekstu", 1, 0},
    {"MMNU_HTML_Italic", "Pochylen&ie", "Ctrl+I", "Pochylenie tekstu", 2, 0},
    {"MMNU_HTML_Underline", "Pod&kreślenie", "Ctrl+U", "Podkreślenie tekstu", 3, 0},
    {"MMNU_HTML_Strike", "Pr&zekreślenie", "", "Przekreślenie tekstu", 4, 0},
    {"MMNU_HTML_Left", "Wyrównanie do &lewej", "Ctrl+L", "Wyrównanie do lewej", 5, 0},
    {"MMNU_HTML_CEnter", "&Wyśrodkowanie", "Ctrl+E", "Wyśrodkowanie", 6, 0},
    {"MMNU_HTML_Right", "Wyrównanie do p&rawej", "Ctrl+R", "Wyrównanie do prawej", 7, 0},
    {"MMNU_HTML_Pre", "&Tekst w układzie <PRE>", "", "Tekst sformatowany", 8, 0},
    {"MMNU_HTML_FormB", "Generator &formularzy", "Shift+Ctrl+F", "Generator formularzy", 0, 0},
    {"MMNU_HTML_List", "&Lista wyboru", "Shift+Ctrl+L", "Lista wyboru", 0, 0},
    {"MMNU_HTML_TextArea", "&Textarea", "Shift+Ctrl+T", "Text area", 0, 0},
    {"MMNU_HTML_Other", "Inne elementy formularzy", "Shift+Ctrl+E", "Inne elementy formularzy", 0, 0},

    {"MMNU_N_Window", "Otwarcie nowego okna", "Ctrl+O", "Kod otwarcia nowego okna", 0, KeysShownOnly},
    {"MMNU_N_Dialog", "Okienka dialogowe", "Ctrl+D", "Wstawia kod okienka dialogowego", 0, 0},
    {"MMNU_N_Script", "Nagłówek skryptu", "Ctrl+F1", "Nagłówek skryptu", 1, 0},
    {"MMNU_N_NoScript", "Znacznik <NOSCRIPT>", "Shift+Ctrl+N", "Znacznik <NOSCRIPT>", 6, 0},
    {"MMNU_N_Comments", "Komentarz", "Shift+Ctrl+K", "Komentarz skryptu", 7, 0},
    {"MMNU_N_Func", "Szablon funkcji", "Ctrl+F2", "Szablon funkcji", 2, 0},
    {"MMNU_N_FOR", "Pętla \"for\"", "Ctrl+F3", "Pętla \"for...\"", 3, 0},
    {"MMNU_N_While", "Pętla \"while\"", "Ctrl+F4", "Pętla \"while\"", 9, 0},
    {"MMNU_N_With", "\"with\"", "Ctrl+F5", "\"with\"", 10, 0},
    {"MMNU_N_IF", "Warunek \"if\"", "Ctrl+F6", "Warunek \"if...\"", 4, 0},
    {"MMNU_N_ELSE", "Warunek \"if..else\"", "Ctrl+F7", "Warunek \"if...else\"", 5, 0},
    {"MMNU_N_Switch", "Warunek \"switch\"", "Ctrl+F8", "\"switch\"", 11, 0},
    {"MMNU_N_DocWrite", "\"document.write()\"", "Ctrl+F9", "document.write()", 8, 0},

    {"MMNU_W_MainToolbar", "Główny pasek", "", "Pokazuje/ukrywa główny pasek", 0, Checkable | Ticked},
    {"MMNU_W_ScriptToolbar", "Pasek skryptowy", "", "Pokazuje/ukrywa pasek skryptowy", 0, Checkable | Ticked},
    {"MMNU_V_HTMLToolbar", "Pasek HTML", "", "Pokazuje/ukrywa pasek HTML", 0, Checkable | Ticked},
    {"MMNU_E_WordWrap", "Zawijanie wierszy", "", "Włączenie/wyłączenie zawijania wierszy", 0, Checkable | AnyTick},
    {"MMNU_View_Full_Screen", "Zakładki Zasobów", "F9", "Włączenie/wyłączenie Zasobów", 0, Checkable | Ticked},
    {"Podgld1", "Zobacz skrypt w działaniu!", "F11", "Podgląd", 0, 0},
    {"Showeditortab1", "Pokazuje zakładkę \"Edytor\"", "F12", "", 0, 0},
    {"MMNU_V_Zywo", "Podgląd na żywo", "Ctrl+F11", "Pokazuje/ukrywa podgląd obok pól edycji, odświeżany po przerwie w pisaniu", 0, Checkable | AnyTick},
    {"MMNU_V_Zgodnosc", "Sprawdź zgodność", "", "Szuka w skrypcie elementów, których dzisiejsze przeglądarki nie obsługują", 0, 0},
    {"MMNU_E_Settings", "&Ustawienia", "F8", "Ustawienia edytora", 0, 0},

    {"MMNU_H_Help", "&Pomoc", "F1", "Plik pomocy", 0, 0},
    {"MMNU_P_Search", "&Wyszukiwanie w pomocy", "", "Wyszukiwanie w pomocy", 0, 0},
    {"MMNU_P_Using", "Pomoc &do pomocy", "", "Jak używać pomocy?", 0, 0},
    {"MMNU_HLP_Keys", "Skróty klawiszowe", "F10", "Lista skrótów klawiszowych", NoCode, 0},
    {"MMNU_P_About", "&O programie ...", "", "Informacje o programie", 0, 0},
};

// Toolbar and button-panel actions. Glyph-only buttons have a nullptr caption, so only their hint
// is checked, both as status tip and as tool tip. The last five rows carry captions because they
// back the button panel's text buttons.
const Row ButtonRows[] = {
    {"BTN_Nowy", nullptr, "", "Nowy skrypt", 0, 0},
    {"BTN_OpenF", nullptr, "", "Otwarcie pliku", 0, 0},
    {"BTN_Zapisz", nullptr, "", "Zapisz skrypt w bibliotece", 0, 0},
    {"BTN_Save_As", nullptr, "", "Zapisz skrypt jako ...", 0, 0},
    {"BTN_Drukuj", nullptr, "", "Drukuj skrypt", 0, 0},
    {"BTN_Undo", nullptr, "", "Cofnij", 10, Disabled},
    {"BTN_Redo", nullptr, "", "Przywróć", 11, Disabled},
    {"BTN_Wytnij", nullptr, "", "Wytnij zaznaczony tekst do schowka", 12, Disabled},
    {"BTN_Kopiuj", nullptr, "", "Kopiuj zaznaczony tekst do schowka", 13, Disabled},
    {"BTN_Wklej", nullptr, "", "Wklej tekst ze schowka", 14, Disabled},
    {"BTN_Znajdz", nullptr, "", "Znajdź tekst", 0, 0},
    {"BTN_Zamien", nullptr, "", "Znajdź i zamień", 0, 0},
    {"BTN_Idz_Do_L", nullptr, "", "Skok do wybranej linii", 0, 0},
    {"Przycisk_Ustawienia", nullptr, "", "Ustawienia kolorowania", 0, 0},
    {"BTN_Zawijanie", nullptr, "", "Zawijanie wierszy", 0, Checkable | AnyTick},
    {"BTN_Full_Window", nullptr, "", "Włączenie/wyłączenie Zasobów", 0, Checkable | Ticked},

    {"Przycisk_JS_Okno", nullptr, "", "Otwarcie nowego okna", 0, 0},
    {"Przycisk_JS_Alert", nullptr, "", "Okienka dialogowe", 0, 0},
    {"BTN_Script", nullptr, "", "Nagłówek skryptu", 1, 0},
    {"BTN_NoScript", nullptr, "", "Znacznik <NOSCRIPT>", 6, 0},
    {"BTN_Comments", nullptr, "", "Komentarz", 7, 0},
    {"BTN_Func", nullptr, "", "Szablon funkcji", 2, 0},
    {"BTN_For", nullptr, "", "Pętla \"for...\"", 3, 0},
    {"BTN_While", nullptr, "", "Pętla \"while\"", 9, 0},
    {"BTN_With", nullptr, "", "\"with\"", 10, 0},
    {"BTN_If", nullptr, "", "Warunek \"if...\"", 4, 0},
    {"BTN_Else", nullptr, "", "Warunek \"if...else\"", 5, 0},
    {"BTN_Switch", nullptr, "", "\"switch\"", 11, 0},
    {"BTN_DocWrite", nullptr, "", "document.write()", 8, 0},

    {"Przycisk_Formy", nullptr, "", "Generator formularzy", 0, 0},
    {"Przycisk_FSelect", nullptr, "", "Lista wyboru", 0, 0},
    {"Przycisk_FText", nullptr, "", "Text area", 0, 0},
    {"Przycisk_FInne", nullptr, "", "Inne elementy formularzy", 0, 0},
    {"Przycisk_Bold", nullptr, "", "Pogrubienie", 1, 0},
    {"Przycisk_Italic", nullptr, "", "Pochylenie", 2, 0},
    {"Przycisk_Underline", nullptr, "", "Podkreślenie", 3, 0},
    {"BTN_Przekreslenie", nullptr, "", "Przekreślenie", 4, 0},
    {"Przycisk_DoLewej", nullptr, "", "Wyrównanie do lewej", 5, 0},
    {"Przycisk_Center", nullptr, "", "Wyśrodkowanie", 6, 0},
    {"Przycisk_DoPrawej", nullptr, "", "Wyrównanie do prawej", 7, 0},
    {"Przycisk_Czcionka_Pre", nullptr, "", "Tekst sformatowany", 8, 0},

    {"Przycisk_OK", "Podgląd bieżącego", "", "Kliknij aby zobaczyć edytowany skrypt w akcji", 0, 0},
    {"BTN_DoSchowka", "Kopiuj do schowka", "", "Kopiuj skrypt do schowka", 0, 0},
    {"Przycisk_Anuluj", "Zamknij", "", "Zamknij program", 0, 0},
    {"Przycisk_Pomoc", "Pomoc do Notariona", "", "Pomoc", 0, 0},
    {"BTN_DoMod", "&Do Modrzyka", "", "Wstawienie skryptu do Modrzyka", 0, 0},
};

// Pop-up items repeat main-menu keys; only main-menu items may own them.
const Row PopupRows[] = {
    {"POP_Full_Editor", "Zakładki Zasobów", "F9", nullptr, 0, Checkable | Ticked},
    {"POP_E_Pasek", "Główny pasek", "", nullptr, 0, Checkable | Ticked},
    {"POP_E_PasekJS", "Pasek skryptowy", "", nullptr, 0, Checkable | Ticked},
    {"POP_E_PasekHTML", "Pasek HTML", "", nullptr, 0, Checkable | Ticked},
    {"PMNU_Undo", "&Cofnij", "Ctrl+Z", nullptr, 10, Disabled},
    {"PMNU_Redo", "&Ponów", "Shift+Ctrl+Z", nullptr, 11, Disabled},
    {"PMNU_Wytnij", "&Wytnij", "Ctrl+X", nullptr, 12, Disabled},
    {"PMNU_Kopiuj", "&Kopiuj", "Ctrl+C", nullptr, 13, Disabled},
    {"PMNU_Wklej", "Wkl&ej", "Ctrl+V", nullptr, 14, Disabled},
    {"POP_E_SelectAll", "Zaznacz wszystko", "Ctrl+A", nullptr, 15, 0},
    {"Wcicie1", "Wcięcie", "Alt+Space", nullptr, NoCode, 0},
    {"Cofnijwcicie1", "Cofnij wcięcie", "Shift+Alt+Space", nullptr, NoCode, 0},
    {"POP_Podglad", "Po&dgląd", "F11", nullptr, 0, 0},
    {"Wordwrap1", "Zawijanie wierszy", "", nullptr, 0, Checkable | AnyTick},

    {"POP_PRev_System", "Przeglądarka domyślna", "", nullptr, 0, 0},
    {"PMNU_Prev_MSIE", "Microsoft Internet Explorer", "", nullptr, 1, Hidden},
    {"PMNU_Prev_NN", "Netscape Navigator", "", nullptr, 2, Hidden},
    {"POP_Prev_Ed_System", "Przeglądarka domyślna", "", nullptr, 0, 0},
    {"POP_Prev_Ed_Msie", "Microsoft Internet Explorer", "", nullptr, 1, Hidden},
    {"POP_Prev_Ed_NN", "Netscape Navigator", "", nullptr, 2, Hidden},
    {"POP_Clip_Ed", "Kopiuj skrypt z &edytora", "", nullptr, 0, 0},
    {"POP_Clip_Lib", "Kopiuj skrypt z &biblioteki", "", nullptr, 0, 0},
    {"PPMU_Mod_Edytor", "Wstaw skrypt z &edytora", "", nullptr, 0, 0},
    {"PMNU_Mod_Bibl", "Wstaw skrypt z &biblioteki", "", nullptr, 0, 0},
};

// The index is the bookmark digit: entry n gets caption n, code n and a hint ending in n. Both
// arrays must stay ten long and parallel, because the data loop indexes both by 0 to 9.
const char *const SetBookmarkItems[] = {"N01", "N13", "N21", "N31", "N41", "N51", "N61", "N71", "N81", "N91"};
const char *const GoBookmarkItems[] = {"N02", "N14", "N22", "N32", "N42", "N52", "N62", "N72", "N82", "N92"};

QString str(const char *text)
{
    // The table literals hold non-ASCII characters, so they are decoded as UTF-8 instead of
    // Latin-1.
    return QString::fromUtf8(text);
}

QString keyText(const char *keys)
{
    // Normalises the table's spelling into the form QAction::shortcut() reports. For example,
    // "Shift+Ctrl+S" round-trips to "Ctrl+Shift+S". An empty string stays empty, meaning no
    // shortcut.
    return QKeySequence(str(keys), QKeySequence::PortableText).toString(QKeySequence::PortableText);
}

// Names in order, "|" for a separator; a submenu by its name, or by "[title]" in pop-ups whose
// submenus have no names of their own.
QString describe(const QList<QAction *> &actions, bool separators, bool submenuTitles)
{
    QStringList parts;
    for (QAction *a : actions) {
        if (a->isSeparator()) {
            if (separators)
                parts << QStringLiteral("|");
        } else if (QMenu *sub = a->menu()) {
            // A submenu stands for itself, by title or object name. Its own items are checked
            // separately, by menusAndSubmenus or popupViewSubmenu.
            parts << (submenuTitles ? QLatin1Char('[') + sub->title() + QLatin1Char(']') : sub->objectName());
        } else {
            parts << a->objectName();
        }
    }
    // The result is space-joined, e.g. "MMNU_F_New | MMNU_F_Open", so whole layouts compare as one
    // string and a failure shows the full order.
    return parts.join(QLatin1Char(' '));
}

// Returns the first direct submenu whose title matches exactly, including any "&" marker. Returns
// nullptr when none matches, which every caller checks with QVERIFY.
QMenu *submenuTitled(QMenu *menu, const QString &title)
{
    for (QAction *a : menu->actions())
        if (a->menu() && a->menu()->title() == title)
            return a->menu();
    return nullptr;
}

} // namespace

// init() builds a fresh window for every test function and data row, and cleanup() closes it.
// Focus, clipboard, bindings and connections therefore never leak from one row to the next.
class TestCommandTable : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // Lives across exactly one window's lifetime: created before TestWindow::open and released
    // after TestWindow::close.
    std::unique_ptr<ScriptedDialogs> dialogs;
    // Object names of actions whose triggered signal fired, in order. Only keysReachTheirOwner
    // fills it, through the connections it makes.
    QStringList fired;

    EditorPane *body() const { return window->panes().body(); }

    // Writes one data row per table entry. A nullptr caption or hint becomes a null QString with a
    // false "has" flag, so that check is skipped. An empty "" hint, as on Showeditortab1, still
    // sets the flag, so an empty status tip is required.
    void addRows(const Row *rows, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            const Row &r = rows[i];
            QTest::newRow(r.name) << str(r.name) << (r.caption ? str(r.caption) : QString())
                                  << bool(r.caption) << keyText(r.keys) << (r.hint ? str(r.hint) : QString())
                                  << bool(r.hint) << r.code << r.flags;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Deletes the settings file before the first window opens, so starting states such as
        // ticked toolbars come from defaults. If XDG_CONFIG_HOME is unset, QDir of an empty path
        // means the current directory.
        QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                          .filePath(QStringLiteral("Velmora Software/Notarion.ini")));
    }
    void init()
    {
        QApplication::clipboard()->clear(); // Paste starts disabled only with nothing to paste
        dialogs = std::make_unique<ScriptedDialogs>();
        // The window is opened only after the dialogs object exists. processEvents then delivers
        // pending events before any test inspects the window.
        TestWindow::open(window);
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        // Teardown runs in reverse order of init(). Removing the settings file again keeps
        // anything written during this test out of the next one.
        TestWindow::close(window);
        dialogs.reset();
        QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                          .filePath(QStringLiteral("Velmora Software/Notarion.ini")));
    }

    void everyItemAsListed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("hasCaption");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("hasHint");
        QTest::addColumn<int>("code");
        QTest::addColumn<unsigned>("flags");
        // Rows from all three tables plus the bookmark items go into one data set, so each action
        // gets its own named row in the test output.
        addRows(MainMenuRows, std::size(MainMenuRows));
        addRows(ButtonRows, std::size(ButtonRows));
        addRows(PopupRows, std::size(PopupRows));
        for (int n = 0; n < 10; ++n) {
            const QString digit = QString::number(n);
            // Bookmark rows have no keys and a caption that is the digit alone. For example, n = 3
            // gives caption "3", code 3 and hint "Ustaw zakładkę 3".
            QTest::newRow(SetBookmarkItems[n]) << str(SetBookmarkItems[n]) << digit << true << QString()
                                               << QStringLiteral("Ustaw zakładkę ") + digit << true << n << 0u;
            QTest::newRow(GoBookmarkItems[n]) << str(GoBookmarkItems[n]) << digit << true << QString()
                                              << QStringLiteral("Idź do zakładki ") + digit << true << n << 0u;
        }
    }
    void everyItemAsListed()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, hasCaption);
        QFETCH(QString, keys);
        QFETCH(QString, hint);
        QFETCH(bool, hasHint);
        QFETCH(int, code);
        QFETCH(unsigned, flags);

        const QList<QAction *> found = window->findChildren<QAction *>(name);
        // Exactly one action may carry each name. A second action with the same objectName
        // anywhere under the window fails here.
        QCOMPARE(found.size(), 1);
        const QAction *a = found.first();
        // For shown-only keys, the caption is the text, a tab, then the keys in native text. There
        // must be no real shortcut, so the key press reaches the owning main-menu item instead.
        if (flags & KeysShownOnly) {
            QCOMPARE(a->text(), caption + QLatin1Char('\t')
                                    + QKeySequence(keys, QKeySequence::PortableText).toString(QKeySequence::NativeText));
            QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), QString());
        } else {
            if (hasCaption)
                QCOMPARE(a->text(), caption);
            // Compared even for glyph-only buttons, where "" requires that no shortcut is set.
            QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), keys);
        }
        if (hasHint)
            QCOMPARE(a->statusTip(), hint);
        if (hasHint && !hasCaption) // glyph-only buttons show their hint as the tool tip
            QCOMPARE(a->toolTip(), hint);
        // NoCode rows skip the data() comparison entirely.
        if (code != NoCode)
            QCOMPARE(a->data().toInt(), code);
        if (!(flags & Hidden)) // Qt disables what it hides
            QCOMPARE(a->isEnabled(), !(flags & Disabled));
        QCOMPARE(a->isCheckable(), bool(flags & Checkable));
        // AnyTick items must still be checkable, but their starting tick depends on stored
        // settings, so it is not compared.
        if (!(flags & AnyTick))
            QCOMPARE(a->isChecked(), bool(flags & Ticked));
        // QAction::isVisible reads the action's own visible flag, so this holds whether or not a
        // menu is currently shown.
        QCOMPARE(a->isVisible(), !(flags & Hidden));
    }

    void menusAndSubmenus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("items");
        // Titles include their "&" mnemonic markers. A null hint, as in the MMNU_HTML row, skips
        // the status-tip check.
        QTest::newRow("MMNU_File") << "MMNU_File" << "&Plik" << "Menu Plik"
                                   << "MMNU_F_New | MMNU_F_Open MMNU_F_Recent MMNU_F_Save MMNU_F_Zapisz MMNU_F_SaveAs"
                                      " | MMNU_P_PrintSettings MMNU_P_Print | MMNU_F_Exit";
        QTest::newRow("MMNU_Edit") << "MMNU_Edit" << "&Edycja" << "Menu Edycja"
                                   << "MMNU_E_Undo MMNU_E_REDO | MMNU_E_Cut MMNU_E_Copy MMNU_E_Paste"
                                      " MMNU_E_SelectAll | MMNU_E_Indent MMNU_E_UnIndent MMNU_E_Comment | Setbookmark1 Gotobookmark1";
        QTest::newRow("MMNU_Find") << "MMNU_Find" << "&Szukaj" << "Menu Szukaj"
                                   << "MMNU_F_Find MMNU_F_FindA MMNU_F_Replace | MMNU_Search_Jump MMNU_Search_Match";
        QTest::newRow("MMNU_HTML") << "MMNU_HTML" << "H&TML" << QString()
                                   << "MMNU_HTML_Bold MMNU_HTML_Italic MMNU_HTML_Underline MMNU_HTML_Strike"
                                      " | MMNU_HTML_Left MMNU_HTML_CEnter MMNU_HTML_Right MMNU_HTML_Pre"
                                      " | MMNU_HTML_FormB MMNU_HTML_List MMNU_HTML_TextArea MMNU_HTML_Other";
        QTest::newRow("MMNU_Tools") << "MMNU_Tools" << "S&krypt" << "Menu Wstaw"
                                    << "MMNU_N_Window MMNU_N_Dialog | MMNU_N_Script MMNU_N_NoScript MMNU_N_Comments"
                                       " | MMNU_N_Func MMNU_N_FOR MMNU_N_While MMNU_N_With"
                                       " | MMNU_N_IF MMNU_N_ELSE MMNU_N_Switch MMNU_N_DocWrite";
        QTest::newRow("MMNU_View") << "MMNU_View" << "&Widok" << "Menu Widok"
                                   << "MMNU_W_Toolbars | MMNU_E_WordWrap MMNU_V_WhiteSpace MMNU_V_LineEnds MMNU_View_Full_Screen"
                                      " | MMNU_V_ZoomIn MMNU_V_ZoomOut MMNU_V_ZoomReset | MMNU_V_FoldAll MMNU_V_UnfoldAll"
                                      " | Podgld1 Showeditortab1 MMNU_V_Zywo MMNU_V_Zgodnosc | MMNU_E_Settings";
        QTest::newRow("MMNU_Help") << "MMNU_Help" << "Pomo&c" << "Menu Pomoc"
                                   << "MMNU_H_Help MMNU_P_Search MMNU_P_Using MMNU_HLP_Keys | MMNU_P_About";
        QTest::newRow("Setbookmark1") << "Setbookmark1" << "Ustaw zakładkę ..." << "Ustaw zakładkę "
                                      << "N01 N13 N21 N31 N41 N51 N61 N71 N81 N91";
        QTest::newRow("Gotobookmark1") << "Gotobookmark1" << "Idź do zakładki ..." << "Idź do zakładki "
                                       << "N02 N14 N22 N32 N42 N52 N62 N72 N82 N92";
        // Paski narzędzi is itself a submenu of MMNU_View, so it is looked up by name like the
        // top-level menus.
        QTest::newRow("MMNU_W_Toolbars") << "MMNU_W_Toolbars" << "Paski &narzędzi" << ""
                                         << "MMNU_W_MainToolbar MMNU_W_ScriptToolbar MMNU_V_HTMLToolbar";
    }
    void menusAndSubmenus()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, hint);
        QFETCH(QString, items);
        // Found by object name anywhere among the window's descendants, not only the menu bar's
        // direct menus.
        const QMenu *menu = window->findChild<QMenu *>(name);
        QVERIFY(menu);
        QCOMPARE(menu->title(), title);
        if (!hint.isNull())
            QCOMPARE(menu->menuAction()->statusTip(), hint);
        // Separators are included and submenus appear by object name, so MMNU_W_Toolbars and the
        // bookmark submenus must keep their names.
        QCOMPARE(describe(menu->actions(), true, false), items);
    }

    void menuBarOrder()
    {
        auto *bar = window->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        QVERIFY(bar);
        // Each menu-bar entry is a menu's action, so describe lists the menus' object names in bar
        // order.
        QCOMPARE(describe(bar->actions(), true, false),
                 QStringLiteral("MMNU_File MMNU_Edit MMNU_Find MMNU_HTML MMNU_Tools MMNU_View MMNU_Help"));
    }

    void toolbars_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("MainToolbar") << "MainToolbar" << "Główny pasek"
                                     << "BTN_Nowy BTN_OpenF BTN_Zapisz BTN_Save_As BTN_Drukuj | BTN_Undo BTN_Redo"
                                        " | BTN_Wytnij BTN_Kopiuj BTN_Wklej | BTN_Znajdz BTN_Zamien BTN_Idz_Do_L"
                                        " | Przycisk_Ustawienia BTN_Zawijanie | BTN_Full_Window";
        QTest::newRow("ScriptToolbar") << "ScriptToolbar" << "Pasek Skryptowy"
                                       << "Przycisk_JS_Okno Przycisk_JS_Alert BTN_Script BTN_NoScript BTN_Comments"
                                          " | BTN_Func BTN_For BTN_While BTN_With | BTN_If BTN_Else BTN_Switch BTN_DocWrite";
        QTest::newRow("HTMLToolbar") << "HTMLToolbar" << "Pasek HTML"
                                     << "Przycisk_Formy Przycisk_FSelect Przycisk_FText Przycisk_FInne"
                                        " | Przycisk_Bold Przycisk_Italic Przycisk_Underline BTN_Przekreslenie"
                                        " | Przycisk_DoLewej Przycisk_Center Przycisk_DoPrawej Przycisk_Czcionka_Pre";
    }
    void toolbars()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, buttons);
        const QToolBar *bar = window->findChild<QToolBar *>(name);
        QVERIFY(bar);
        QCOMPARE(bar->windowTitle(), title);
        // Toolbars start shown, matching the Ticked starting state of their view-menu toggles.
        QVERIFY(bar->isVisible());
        QCOMPARE(describe(bar->actions(), true, false), buttons);
    }

    void popups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("items");
        QTest::addColumn<bool>("separators");
        // The pop-up's submenus have no object names, so they are listed by title in brackets.
        // Separators are ignored in this row; in Pop_Prev and POP_PRev_Ed they are required
        // between the default browser and the hidden entries.
        QTest::newRow("POPMENU") << "POPMENU"
                                 << "[Widok ...] PMNU_Undo PMNU_Redo PMNU_Wytnij PMNU_Kopiuj PMNU_Wklej"
                                    " POP_E_SelectAll Wcicie1 Cofnijwcicie1 POP_Podglad"
                                 << false;
        QTest::newRow("POP_Bookmarks") << "POP_Bookmarks" << "[Ustaw zakładkę ...] [Idź do zakładki ...] Wordwrap1"
                                       << false;
        QTest::newRow("Pop_Prev") << "Pop_Prev" << "POP_PRev_System | PMNU_Prev_MSIE PMNU_Prev_NN" << true;
        QTest::newRow("POP_PRev_Ed") << "POP_PRev_Ed" << "POP_Prev_Ed_System | POP_Prev_Ed_Msie POP_Prev_Ed_NN"
                                     << true;
        QTest::newRow("POP_Clip") << "POP_Clip" << "POP_Clip_Ed POP_Clip_Lib" << false;
        QTest::newRow("PPMNU_Modrzyk") << "PPMNU_Modrzyk" << "PPMU_Mod_Edytor PMNU_Mod_Bibl" << false;
    }
    void popups()
    {
        QFETCH(QString, name);
        QFETCH(QString, items);
        QFETCH(bool, separators);
        const QMenu *menu = window->findChild<QMenu *>(name);
        QVERIFY(menu);
        // Separators are kept or dropped per row, and submenus always appear as their bracketed
        // title.
        QCOMPARE(describe(menu->actions(), separators, true), items);
    }

    void popupViewSubmenu()
    {
        // Matched by title; the title must equal "Widok ..." exactly, with no "&".
        QMenu *view = submenuTitled(window->findChild<QMenu *>(QStringLiteral("POPMENU")), QStringLiteral("Widok ..."));
        QVERIFY(view);
        QCOMPARE(describe(view->actions(), false, true),
                 QStringLiteral("POP_Full_Editor POP_E_Pasek POP_E_PasekJS POP_E_PasekHTML"));
    }

    // The gutter pop-up has its own set and go items; the last two go items keep English hints.
    void popupBookmarks_data()
    {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QStringList>("hints");
        QStringList set, go;
        for (int n = 0; n < 10; ++n) {
            set << QStringLiteral("Ustaw zakładkę %1").arg(n);
            go << (n < 8 ? QStringLiteral("Idź do zakładki %1").arg(n) : QStringLiteral("Go to bookmark %1").arg(n));
        }
        QTest::newRow("set") << QStringLiteral("Ustaw zakładkę ...") << set;
        QTest::newRow("go") << QStringLiteral("Idź do zakładki ...") << go;
    }
    void popupBookmarks()
    {
        QFETCH(QString, submenu);
        QFETCH(QStringList, hints);
        // The submenu is found by the title given in the data row, under the gutter pop-up rather
        // than the main Edit menu.
        QMenu *menu = submenuTitled(window->findChild<QMenu *>(QStringLiteral("POP_Bookmarks")), submenu);
        QVERIFY(menu);
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), 10);
        for (int n = 0; n < 10; ++n) {
            // Each item n must have the digit as caption, n as data, the row's hint and no
            // shortcut.
            QCOMPARE(items[n]->text(), QString::number(n));
            QCOMPARE(items[n]->data().toInt(), n);
            QCOMPARE(items[n]->statusTip(), hints[n]);
            QVERIFY(items[n]->shortcut().isEmpty());
        }
    }

    void dropDownsChooseTheirDefault_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("defaultItem");
        QTest::newRow("POP_Clip") << "POP_Clip" << "POP_Clip_Ed";
        QTest::newRow("PPMNU_Modrzyk") << "PPMNU_Modrzyk" << "PPMU_Mod_Edytor";
    }
    void dropDownsChooseTheirDefault()
    {
        QFETCH(QString, menu);
        QFETCH(QString, defaultItem);
        const QMenu *m = window->findChild<QMenu *>(menu);
        QVERIFY(m);
        // Each drop-down must mark one item as its default action, and that item must be the one
        // named in the row.
        QVERIFY(m->defaultAction());
        QCOMPARE(m->defaultAction()->objectName(), defaultItem);
    }

    void buttonPanel()
    {
        const struct {
            const char *name;
            const char *caption;
            const char *dropDown;
        } buttons[] = {{"Przycisk_OK", "Podgląd bieżącego", "POP_PRev_Ed"},
                       {"BTN_DoSchowka", "Kopiuj do schowka", "POP_Clip"},
                       {"Przycisk_Anuluj", "Zamknij", nullptr},
                       {"Przycisk_Pomoc", "Pomoc do Notariona", nullptr},
                       {"BTN_DoMod", "&Do Modrzyka", "PPMNU_Modrzyk"}};
        // Only widget items are collected, so spacers or stretches in the panel's layout do not
        // disturb the order check.
        QLayout *layout = window->buttonPanel()->layout();
        QVERIFY(layout);
        QStringList order;
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget *w = layout->itemAt(i)->widget())
                order << w->objectName();
        QStringList expected;
        for (const auto &b : buttons) {
            expected << str(b.name);
            auto *button = window->buttonPanel()->findChild<QToolButton *>(str(b.name));
            QVERIFY2(button, b.name);
            // The button text is compared with "&" removed, so a caption such as "&Do Modrzyka"
            // must appear on the button without the marker.
            QCOMPARE(button->text(), str(b.caption).remove(QLatin1Char('&')));
            // The button must run the action of the same name, so the button and its action share
            // one object name.
            QVERIFY2(button->defaultAction() && button->defaultAction()->objectName() == str(b.name), b.name);
            // A row without a drop-down requires that no menu is attached. A row with one requires
            // a menu of exactly that name.
            QCOMPARE(button->menu() ? button->menu()->objectName() : QString(), b.dropDown ? str(b.dropDown) : QString());
        }
        QCOMPARE(order, expected);
    }

    void libraryPageButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("dropDown");
        const QString none;
        QTest::newRow("BTN_BuilIn_Help") << "BTN_BuilIn_Help" << none << none << none;
        QTest::newRow("BTN_Edit_Lib") << "BTN_Edit_Lib" << "Edytuj" << "Edytuj skrypt z biblioteki" << none;
        QTest::newRow("BTN_Preview_Built") << "BTN_Preview_Built" << "Podgląd"
                                           << "Kliknij aby zobaczyć skrypt z biblioteki w akcji" << "Pop_Prev";
        QTest::newRow("ToolbarButton971") << "ToolbarButton971" << none << "Wstawienie skryptu na pozycji kursora" << none;
        QTest::newRow("BTN_AddCateg") << "BTN_AddCateg" << none << "Dodaj kategorię" << none;
        QTest::newRow("BTN_Del_Item") << "BTN_Del_Item" << none << "Usuń element" << none;
        QTest::newRow("BTN_Edit_Script_User") << "BTN_Edit_Script_User" << "Edytuj" << none << none;
        QTest::newRow("BTN_Preview_Script_User") << "BTN_Preview_Script_User" << "Podgląd" << none << "Pop_Prev";
        QTest::newRow("BTN_User_Insert") << "BTN_User_Insert" << none << none << none;
        QTest::newRow("BTN_Lang_Help") << "BTN_Lang_Help" << none << none << none;
        QTest::newRow("BTN_Lang_Expand") << "BTN_Lang_Expand" << "Rozwiń całość" << none << none;
        QTest::newRow("BTN_Lang_Collapse") << "BTN_Lang_Collapse" << "Zwiń całość" << none << none;
        QTest::newRow("BTN_Func_Help") << "BTN_Func_Help" << none << none << none;
        QTest::newRow("BTN_Func_Jump") << "BTN_Func_Jump" << none << "Skok do wybranego składnika" << none;
        QTest::newRow("BTN_Refresh_Func") << "BTN_Refresh_Func" << "Odśwież" << "Odśwież listę" << none;
    }
    void libraryPageButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QString, dropDown);
        // Searched under the library pages only. Exactly one button may bear each name there.
        const QList<QToolButton *> found = window->libraryPages()->findChildren<QToolButton *>(name);
        QCOMPARE(found.size(), 1);
        const QToolButton *b = found.first();
        // Null fields skip their check, so rows like BTN_BuilIn_Help only prove that the button
        // exists and is unique.
        if (!caption.isNull())
            QCOMPARE(b->text(), caption);
        if (!hint.isNull()) {
            QCOMPARE(b->statusTip(), hint);
        }
        if (!dropDown.isNull()) {
            // MenuButtonPopup keeps a plain click on the button's own action, while the arrow
            // opens the named menu.
            QCOMPARE(b->popupMode(), QToolButton::MenuButtonPopup);
            QVERIFY(b->menu());
            QCOMPARE(b->menu()->objectName(), dropDown);
        }
    }

    // Keys pressed in BODY_ED reach the one item that owns them, and no other. Every command
    // is stubbed: what runs is not the point here, and nothing may open a window.
    void keysReachTheirOwner_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("owner");
        // Holds the keys already owned by a main-menu row. Pop-up rows add only keys no main-menu
        // row owns. For example, Wcicie1 gets Alt+Space, while PMNU_Undo's Ctrl+Z is skipped
        // because MMNU_E_Undo owns it.
        QHash<QString, QString> owners;
        for (const Row &r : MainMenuRows) {
            const QString keys = keyText(r.keys);
            if (keys.isEmpty() || (r.flags & KeysShownOnly))
                continue;
            owners.insert(keys, str(r.name));
            // The row tag is the table's own spelling. The data carries the normalised text used
            // for both the key press and the lookup.
            QTest::newRow(r.keys) << keys << str(r.name);
        }
        for (const Row &r : PopupRows) {
            const QString keys = keyText(r.keys);
            if (!keys.isEmpty() && !owners.contains(keys))
                QTest::newRow(r.keys) << keys << str(r.name);
        }
    }
    void keysReachTheirOwner()
    {
        QFETCH(QString, keys);
        QFETCH(QString, owner);

        // A state in which every editing item is enabled: something to undo and to redo,
        // a selection, text on the clipboard.
        EditorPane *pane = body();
        // Typing in the pane needs focus, and so do editor shortcuts. Two edits followed by one
        // undo leave both an undo step and a redo step. The selection enables Cut and Copy, and
        // clipboard text enables Paste.
        pane->setFocus();
        pane->setCaret(1, 3);
        pane->insert(QStringLiteral("a"));
        pane->setCaret(1, 1);
        pane->insert(QStringLiteral("b"));
        pane->undo();
        pane->setSelectionRange(0, 3);
        QApplication::clipboard()->setText(QStringLiteral("x"));
        QCoreApplication::processEvents();
        // If the pane lost focus, the keys below would go elsewhere and the test would say nothing
        // about shortcuts in the editor.
        QVERIFY(pane->hasFocus());

        fired.clear();
        // Binds a no-op to every named action, then records each trigger. The connections use the
        // window as context, so they vanish when cleanup() closes it.
        for (QAction *a : window->findChildren<QAction *>()) {
            if (a->objectName().isEmpty())
                continue;
            window->commands().bind(a->objectName(), [](QAction *) {});
            connect(a, &QAction::triggered, window.get(), [this, a] { fired << a->objectName(); });
        }
        QAction *target = window->findChild<QAction *>(owner);
        QVERIFY(target);
        // A disabled action would never fire, so this proves the setup above enabled the owner.
        QVERIFY2(target->isEnabled(), qPrintable(owner));
        QSignalSpy spy(target, &QAction::triggered);
        // Snapshot used to prove that neither the stub nor the pane itself acted on the key, for
        // example by pasting on Ctrl+V.
        const QString text = pane->contractText();

        QTest::keySequence(pane, QKeySequence(keys, QKeySequence::PortableText));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        // Exactly the owner fired. If two actions shared a shortcut, Qt would trigger neither and
        // report an ambiguous shortcut instead, so this fails as well.
        QCOMPARE(fired, QStringList{owner});
        QCOMPARE(pane->contractText(), text); // the stubbed command changed nothing, nor did the pane
        // For example, Alt+F4 must not close the window, because MMNU_F_Exit is stubbed.
        QVERIFY(window->isVisible());
    }

    // A handler bound to a name no command has would never run: the binding says so.
    void bindingAnUnknownNameWarns()
    {
        // Any warning mentioning BTN_Drukuj fails the test, so binding a name that exists must
        // stay silent.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("BTN_Drukuj")));
        window->commands().bind(QStringLiteral("BTN_Drukuj"), [](QAction *) {});
        // The test also fails if the expected warning never arrives, so a misspelled name has to
        // be reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no command named \"BTN_Drukuk\"")));
        window->commands().bind(QStringLiteral("BTN_Drukuk"), [](QAction *) {});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no button named \"BTN_Edit_Lip\"")));
        // Looking up a button by an unknown name returns null and warns with the name.
        QVERIFY(!window->libraryPages()->button(QStringLiteral("BTN_Edit_Lip")));
    }

    // Every widget name that code finds a widget by is borne by the window's widgets (the user
    // library's tree comes after the first paint).
    void componentNamesUsedFromCodeExist()
    {
        for (const QLatin1StringView name : ComponentName::all)
            QTRY_VERIFY2(window->findChild<QObject *>(name), name.data());
    }
};

// The widgets need a full QApplication, unlike the GUI-less catalogue test.
QTEST_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
