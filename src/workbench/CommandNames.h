// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

#include <span>

// The names of the commands, menus, toolbars and widgets that code refers to. Their captions, keys
// and hints stay in the command table's data files; a command name here that they lack fails a
// test, and so does a widget name the window has no widget for.
namespace CommandName {
// Each value spells its own identifier. Code and data files meet only by this text, and catalogue
// lookups (CommandCatalogue::index) match it exactly, case included. The names are in byte order,
// with upper case before lower case and "_" after the capitals, which is why MMNU_HTML comes
// before MMNU_H_Help.
inline constexpr QLatin1StringView BTN_DoMod{"BTN_DoMod"};
inline constexpr QLatin1StringView BTN_DoSchowka{"BTN_DoSchowka"};
inline constexpr QLatin1StringView BTN_Full_Window{"BTN_Full_Window"};
inline constexpr QLatin1StringView BTN_Kopiuj{"BTN_Kopiuj"};
inline constexpr QLatin1StringView BTN_Redo{"BTN_Redo"};
inline constexpr QLatin1StringView BTN_Undo{"BTN_Undo"};
inline constexpr QLatin1StringView BTN_Wklej{"BTN_Wklej"};
// `all` below repeats these names in the same order, so a new name belongs both here and there.
inline constexpr QLatin1StringView BTN_Wytnij{"BTN_Wytnij"};
inline constexpr QLatin1StringView BTN_Zawijanie{"BTN_Zawijanie"};
inline constexpr QLatin1StringView HTMLToolbar{"HTMLToolbar"};
inline constexpr QLatin1StringView MMNU_E_Comment{"MMNU_E_Comment"};
inline constexpr QLatin1StringView MMNU_E_Copy{"MMNU_E_Copy"};
inline constexpr QLatin1StringView MMNU_E_Cut{"MMNU_E_Cut"};
inline constexpr QLatin1StringView MMNU_E_Paste{"MMNU_E_Paste"};
// Upper case here but mixed case in PMNU_Redo and BTN_Redo. Lookups match case exactly, so the
// text must stay as the data file spells it. All three are in ClipboardCommands.
inline constexpr QLatin1StringView MMNU_E_REDO{"MMNU_E_REDO"};
inline constexpr QLatin1StringView MMNU_E_Settings{"MMNU_E_Settings"};
inline constexpr QLatin1StringView MMNU_E_Undo{"MMNU_E_Undo"};
inline constexpr QLatin1StringView MMNU_E_WordWrap{"MMNU_E_WordWrap"};
inline constexpr QLatin1StringView MMNU_Edit{"MMNU_Edit"};
inline constexpr QLatin1StringView MMNU_F_Exit{"MMNU_F_Exit"};
inline constexpr QLatin1StringView MMNU_F_Find{"MMNU_F_Find"};
inline constexpr QLatin1StringView MMNU_F_FindA{"MMNU_F_FindA"};
inline constexpr QLatin1StringView MMNU_F_New{"MMNU_F_New"};
inline constexpr QLatin1StringView MMNU_F_Open{"MMNU_F_Open"};
inline constexpr QLatin1StringView MMNU_F_Recent{"MMNU_F_Recent"};
inline constexpr QLatin1StringView MMNU_F_Replace{"MMNU_F_Replace"};
inline constexpr QLatin1StringView MMNU_F_Save{"MMNU_F_Save"};
inline constexpr QLatin1StringView MMNU_F_SaveAs{"MMNU_F_SaveAs"};
// MMNU_F_Save and MMNU_F_Zapisz are separate names, each checked against the data files on its
// own.
inline constexpr QLatin1StringView MMNU_F_Zapisz{"MMNU_F_Zapisz"};
inline constexpr QLatin1StringView MMNU_Find{"MMNU_Find"};
inline constexpr QLatin1StringView MMNU_HLP_Keys{"MMNU_HLP_Keys"};
// Lookups compare whole strings, so this name has no link to the MMNU_HTML_ names below it beyond
// their common prefix.
inline constexpr QLatin1StringView MMNU_HTML{"MMNU_HTML"};
inline constexpr QLatin1StringView MMNU_HTML_FormB{"MMNU_HTML_FormB"};
inline constexpr QLatin1StringView MMNU_HTML_List{"MMNU_HTML_List"};
inline constexpr QLatin1StringView MMNU_HTML_Other{"MMNU_HTML_Other"};
inline constexpr QLatin1StringView MMNU_HTML_TextArea{"MMNU_HTML_TextArea"};
inline constexpr QLatin1StringView MMNU_H_Help{"MMNU_H_Help"};
inline constexpr QLatin1StringView MMNU_N_Dialog{"MMNU_N_Dialog"};
inline constexpr QLatin1StringView MMNU_N_Window{"MMNU_N_Window"};
inline constexpr QLatin1StringView MMNU_P_About{"MMNU_P_About"};
inline constexpr QLatin1StringView MMNU_P_Print{"MMNU_P_Print"};
inline constexpr QLatin1StringView MMNU_P_PrintSettings{"MMNU_P_PrintSettings"};
inline constexpr QLatin1StringView MMNU_P_Search{"MMNU_P_Search"};
inline constexpr QLatin1StringView MMNU_P_Using{"MMNU_P_Using"};
inline constexpr QLatin1StringView MMNU_Search_Jump{"MMNU_Search_Jump"};
inline constexpr QLatin1StringView MMNU_Search_Match{"MMNU_Search_Match"};
inline constexpr QLatin1StringView MMNU_Tools{"MMNU_Tools"};
inline constexpr QLatin1StringView MMNU_V_FoldAll{"MMNU_V_FoldAll"};
// A separate name from HTMLToolbar above; both are in `all`.
inline constexpr QLatin1StringView MMNU_V_HTMLToolbar{"MMNU_V_HTMLToolbar"};
inline constexpr QLatin1StringView MMNU_V_LineEnds{"MMNU_V_LineEnds"};
inline constexpr QLatin1StringView MMNU_V_UnfoldAll{"MMNU_V_UnfoldAll"};
inline constexpr QLatin1StringView MMNU_V_WhiteSpace{"MMNU_V_WhiteSpace"};
inline constexpr QLatin1StringView MMNU_V_Zgodnosc{"MMNU_V_Zgodnosc"};
inline constexpr QLatin1StringView MMNU_V_ZoomIn{"MMNU_V_ZoomIn"};
inline constexpr QLatin1StringView MMNU_V_ZoomOut{"MMNU_V_ZoomOut"};
inline constexpr QLatin1StringView MMNU_V_ZoomReset{"MMNU_V_ZoomReset"};
inline constexpr QLatin1StringView MMNU_V_Zywo{"MMNU_V_Zywo"};
inline constexpr QLatin1StringView MMNU_View_Full_Screen{"MMNU_View_Full_Screen"};
inline constexpr QLatin1StringView MMNU_W_MainToolbar{"MMNU_W_MainToolbar"};
inline constexpr QLatin1StringView MMNU_W_ScriptToolbar{"MMNU_W_ScriptToolbar"};
// Sorts after every MMNU_ name because "a" follows "M" in byte order.
inline constexpr QLatin1StringView MainToolbar{"MainToolbar"};
inline constexpr QLatin1StringView PMNU_Kopiuj{"PMNU_Kopiuj"};
inline constexpr QLatin1StringView PMNU_Mod_Bibl{"PMNU_Mod_Bibl"};
inline constexpr QLatin1StringView PMNU_Prev_MSIE{"PMNU_Prev_MSIE"};
inline constexpr QLatin1StringView PMNU_Prev_NN{"PMNU_Prev_NN"};
inline constexpr QLatin1StringView PMNU_Redo{"PMNU_Redo"};
inline constexpr QLatin1StringView PMNU_Undo{"PMNU_Undo"};
inline constexpr QLatin1StringView PMNU_Wklej{"PMNU_Wklej"};
inline constexpr QLatin1StringView PMNU_Wytnij{"PMNU_Wytnij"};
// Comes before the POP_ names because "M" sorts before "_".
inline constexpr QLatin1StringView POPMENU{"POPMENU"};
inline constexpr QLatin1StringView POP_Bookmarks{"POP_Bookmarks"};
inline constexpr QLatin1StringView POP_Clip{"POP_Clip"};
inline constexpr QLatin1StringView POP_Clip_Ed{"POP_Clip_Ed"};
inline constexpr QLatin1StringView POP_Clip_Lib{"POP_Clip_Lib"};
inline constexpr QLatin1StringView POP_E_Pasek{"POP_E_Pasek"};
inline constexpr QLatin1StringView POP_E_PasekHTML{"POP_E_PasekHTML"};
inline constexpr QLatin1StringView POP_E_PasekJS{"POP_E_PasekJS"};
inline constexpr QLatin1StringView POP_Full_Editor{"POP_Full_Editor"};
// The capital "R" puts this and POP_PRev_System before POP_Podglad.
inline constexpr QLatin1StringView POP_PRev_Ed{"POP_PRev_Ed"};
inline constexpr QLatin1StringView POP_PRev_System{"POP_PRev_System"};
inline constexpr QLatin1StringView POP_Podglad{"POP_Podglad"};
inline constexpr QLatin1StringView POP_Prev_Ed_Msie{"POP_Prev_Ed_Msie"};
inline constexpr QLatin1StringView POP_Prev_Ed_NN{"POP_Prev_Ed_NN"};
inline constexpr QLatin1StringView POP_Prev_Ed_System{"POP_Prev_Ed_System"};
inline constexpr QLatin1StringView PPMNU_Modrzyk{"PPMNU_Modrzyk"};
inline constexpr QLatin1StringView PPMU_Mod_Edytor{"PPMU_Mod_Edytor"};
inline constexpr QLatin1StringView Podgld1{"Podgld1"};
inline constexpr QLatin1StringView Pop_Prev{"Pop_Prev"};
// Przycisk_Anuluj, Przycisk_OK and Przycisk_Pomoc are the only Przycisk_ names in `all`. The
// Przycisk_ names in FormattingCommands are literals, checked only through `groups`.
inline constexpr QLatin1StringView Przycisk_Anuluj{"Przycisk_Anuluj"};
inline constexpr QLatin1StringView Przycisk_OK{"Przycisk_OK"};
inline constexpr QLatin1StringView Przycisk_Pomoc{"Przycisk_Pomoc"};
inline constexpr QLatin1StringView ScriptToolbar{"ScriptToolbar"};
inline constexpr QLatin1StringView Showeditortab1{"Showeditortab1"};
// Also in WordWrapCommands, together with MMNU_E_WordWrap and BTN_Zawijanie, so one handler serves
// all three.
inline constexpr QLatin1StringView Wordwrap1{"Wordwrap1"};

// Every name above, for the check against the data files.
inline constexpr QLatin1StringView all[] = {
    BTN_DoMod,
    BTN_DoSchowka,
    BTN_Full_Window,
    BTN_Kopiuj,
    BTN_Redo,
    BTN_Undo,
    BTN_Wklej,
    BTN_Wytnij,
    BTN_Zawijanie,
    HTMLToolbar,
    MMNU_E_Comment,
    MMNU_E_Copy,
    MMNU_E_Cut,
    MMNU_E_Paste,
    MMNU_E_REDO,
    MMNU_E_Settings,
    MMNU_E_Undo,
    MMNU_E_WordWrap,
    MMNU_Edit,
    MMNU_F_Exit,
    MMNU_F_Find,
    MMNU_F_FindA,
    MMNU_F_New,
    MMNU_F_Open,
    MMNU_F_Recent,
    MMNU_F_Replace,
    MMNU_F_Save,
    MMNU_F_SaveAs,
    MMNU_F_Zapisz,
    MMNU_Find,
    MMNU_HLP_Keys,
    MMNU_HTML,
    MMNU_HTML_FormB,
    MMNU_HTML_List,
    MMNU_HTML_Other,
    MMNU_HTML_TextArea,
    MMNU_H_Help,
    MMNU_N_Dialog,
    MMNU_N_Window,
    MMNU_P_About,
    MMNU_P_Print,
    MMNU_P_PrintSettings,
    MMNU_P_Search,
    MMNU_P_Using,
    MMNU_Search_Jump,
    MMNU_Search_Match,
    MMNU_Tools,
    MMNU_V_FoldAll,
    MMNU_V_HTMLToolbar,
    MMNU_V_LineEnds,
    MMNU_V_UnfoldAll,
    MMNU_V_WhiteSpace,
    MMNU_V_Zgodnosc,
    MMNU_V_ZoomIn,
    MMNU_V_ZoomOut,
    MMNU_V_ZoomReset,
    MMNU_V_Zywo,
    MMNU_View_Full_Screen,
    MMNU_W_MainToolbar,
    MMNU_W_ScriptToolbar,
    MainToolbar,
    PMNU_Kopiuj,
    PMNU_Mod_Bibl,
    PMNU_Prev_MSIE,
    PMNU_Prev_NN,
    PMNU_Redo,
    PMNU_Undo,
    PMNU_Wklej,
    PMNU_Wytnij,
    POPMENU,
    POP_Bookmarks,
    POP_Clip,
    POP_Clip_Ed,
    POP_Clip_Lib,
    POP_E_Pasek,
    POP_E_PasekHTML,
    POP_E_PasekJS,
    POP_Full_Editor,
    POP_PRev_Ed,
    POP_PRev_System,
    POP_Podglad,
    POP_Prev_Ed_Msie,
    POP_Prev_Ed_NN,
    POP_Prev_Ed_System,
    PPMNU_Modrzyk,
    PPMU_Mod_Edytor,
    Podgld1,
    Pop_Prev,
    Przycisk_Anuluj,
    Przycisk_OK,
    Przycisk_Pomoc,
    ScriptToolbar,
    Showeditortab1,
    Wordwrap1,
};

// Commands that code binds alike, each group to one handler that reads the item's tag.
using namespace Qt::Literals::StringLiterals;
// Mixes constants with two literals, "MMNU_E_SelectAll" and "POP_E_SelectAll", that are not in
// `all`, so only the `groups` check covers those two. The menu and pop-up rows have six entries
// each; the button row has five and no select-all.
inline constexpr QLatin1StringView ClipboardCommands[] = {
    MMNU_E_Undo, MMNU_E_REDO, MMNU_E_Cut, MMNU_E_Copy, MMNU_E_Paste, "MMNU_E_SelectAll"_L1,
    PMNU_Undo, PMNU_Redo, PMNU_Wytnij, PMNU_Kopiuj, PMNU_Wklej, "POP_E_SelectAll"_L1,
    BTN_Undo, BTN_Redo, BTN_Wytnij, BTN_Kopiuj, BTN_Wklej};
// None of these four names is declared above, so `groups` is the only check that reaches them. The
// shared handler tells them apart by the item's tag.
inline constexpr QLatin1StringView IndentCommands[] = {"MMNU_E_Indent"_L1, "MMNU_E_UnIndent"_L1, "Wcicie1"_L1,
                                                       "Cofnijwcicie1"_L1};
// All three are constants, so they are checked both through `all` and through `groups`.
inline constexpr QLatin1StringView WordWrapCommands[] = {MMNU_E_WordWrap, Wordwrap1, BTN_Zawijanie};
// Script constructs, from the menu and from the script toolbar.
inline constexpr QLatin1StringView ConstructCommands[] = {
    "MMNU_N_Script"_L1, "MMNU_N_NoScript"_L1, "MMNU_N_Comments"_L1, "MMNU_N_Func"_L1, "MMNU_N_FOR"_L1,
    "MMNU_N_While"_L1, "MMNU_N_With"_L1, "MMNU_N_IF"_L1, "MMNU_N_ELSE"_L1, "MMNU_N_Switch"_L1,
    "MMNU_N_DocWrite"_L1, "BTN_Script"_L1, "BTN_NoScript"_L1, "BTN_Comments"_L1, "BTN_Func"_L1,
    "BTN_For"_L1, "BTN_While"_L1, "BTN_With"_L1, "BTN_If"_L1, "BTN_Else"_L1, "BTN_Switch"_L1,
    "BTN_DocWrite"_L1};
// HTML formatting, from the menu and from the HTML toolbar.
inline constexpr QLatin1StringView FormattingCommands[] = {
    "MMNU_HTML_Bold"_L1, "MMNU_HTML_Italic"_L1, "MMNU_HTML_Underline"_L1, "MMNU_HTML_Strike"_L1,
    "MMNU_HTML_Left"_L1, "MMNU_HTML_CEnter"_L1, "MMNU_HTML_Right"_L1, "MMNU_HTML_Pre"_L1,
    "Przycisk_Bold"_L1, "Przycisk_Italic"_L1, "Przycisk_Underline"_L1, "BTN_Przekreslenie"_L1,
    "Przycisk_DoLewej"_L1, "Przycisk_Center"_L1, "Przycisk_DoPrawej"_L1, "Przycisk_Czcionka_Pre"_L1};
// Setting and going to bookmarks 0 to 9, from the Edit menu and from the gutter's pop-up.
inline constexpr QLatin1StringView BookmarkSetCommands[] = {
    "N01"_L1, "N13"_L1, "N21"_L1, "N31"_L1, "N41"_L1, "N51"_L1, "N61"_L1, "N71"_L1, "N81"_L1, "N91"_L1,
    "POP_BM_Set0"_L1, "POP_BM_Set1"_L1, "POP_BM_Set2"_L1, "POP_BM_Set3"_L1, "POP_BM_Set4"_L1,
    "POP_BM_Set5"_L1, "POP_BM_Set6"_L1, "POP_BM_Set7"_L1, "POP_BM_Set8"_L1, "POP_BM_Set9"_L1};
// Ten Edit-menu names followed by ten pop-up names, as in BookmarkSetCommands. The handler
// receives no position from this array, so which bookmark an item goes to rests on its tag in the
// data file.
inline constexpr QLatin1StringView BookmarkGoCommands[] = {
    "N02"_L1, "N14"_L1, "N22"_L1, "N32"_L1, "N42"_L1, "N52"_L1, "N62"_L1, "N72"_L1, "N82"_L1, "N92"_L1,
    "POP_BM_Go0"_L1, "POP_BM_Go1"_L1, "POP_BM_Go2"_L1, "POP_BM_Go3"_L1, "POP_BM_Go4"_L1,
    "POP_BM_Go5"_L1, "POP_BM_Go6"_L1, "POP_BM_Go7"_L1, "POP_BM_Go8"_L1, "POP_BM_Go9"_L1};

// Every group above, for the same check.
inline constexpr std::span<const QLatin1StringView> groups[] = {
    ClipboardCommands, IndentCommands, WordWrapCommands, ConstructCommands,
    FormattingCommands, BookmarkSetCommands, BookmarkGoCommands};
} // namespace CommandName

// Widgets and separators that code names in one place and finds by that name in another.
namespace ComponentName {
// These values also spell their own identifiers. They are kept apart from CommandName, so neither
// CommandName::all nor CommandName::groups covers them.
inline constexpr QLatin1StringView BTN_BuilIn_Help{"BTN_BuilIn_Help"};
inline constexpr QLatin1StringView BTN_Edit_Lib{"BTN_Edit_Lib"};
inline constexpr QLatin1StringView BTN_Func_Help{"BTN_Func_Help"};
inline constexpr QLatin1StringView BTN_Lang_Help{"BTN_Lang_Help"};
inline constexpr QLatin1StringView BTN_Preview_Built{"BTN_Preview_Built"};
inline constexpr QLatin1StringView MainMenu981{"MainMenu981"};
inline constexpr QLatin1StringView PMNU_Prev_Kreska{"PMNU_Prev_Kreska"};
inline constexpr QLatin1StringView POP_Prev_Ed_Kreska{"POP_Prev_Ed_Kreska"};
inline constexpr QLatin1StringView TAB_Preview{"TAB_Preview"};
// The TRE_ names are matched exactly like the others, so the case of each text must stay as it is.
inline constexpr QLatin1StringView TRE_JS{"TRE_JS"};
inline constexpr QLatin1StringView TRE_Skrypty{"TRE_Skrypty"};
inline constexpr QLatin1StringView TRE_Wlasne{"TRE_Wlasne"};

// The built-in library's parameter pages: controls the notebook finds to wire them up.
inline constexpr QLatin1StringView BTN_Head_Ad{"BTN_Head_Ad"};
inline constexpr QLatin1StringView BTN_Head_Clear{"BTN_Head_Clear"};
inline constexpr QLatin1StringView BTN_Head_Del{"BTN_Head_Del"};
inline constexpr QLatin1StringView BTN_Head_Edit{"BTN_Head_Edit"};
inline constexpr QLatin1StringView BTN_Nawigator{"BTN_Nawigator"};
inline constexpr QLatin1StringView BTN_Odnosnik_Dodaj{"BTN_Odnosnik_Dodaj"};
inline constexpr QLatin1StringView BTN_Odnosnik_Edytuj{"BTN_Odnosnik_Edytuj"};
inline constexpr QLatin1StringView BTN_Odnosnik_Skasuj{"BTN_Odnosnik_Skasuj"};
inline constexpr QLatin1StringView BTN_Odnosnik_Usun{"BTN_Odnosnik_Usun"};
// CHK_SCR2 and CHK_Scr1 differ in case as well as in the digit; each text must match its object
// name exactly.
inline constexpr QLatin1StringView CHK_SCR2{"CHK_SCR2"};
inline constexpr QLatin1StringView CHK_Scr1{"CHK_Scr1"};
inline constexpr QLatin1StringView Check_Drukarz{"Check_Drukarz"};
inline constexpr QLatin1StringView EDT_Drukarz{"EDT_Drukarz"};
inline constexpr QLatin1StringView Edit_Lista_Opis{"Edit_Lista_Opis"};
inline constexpr QLatin1StringView Edit_Lista_Przycisk{"Edit_Lista_Przycisk"};
// The mixed case in "HEadLiner" is part of the name and must be kept as written.
inline constexpr QLatin1StringView LST_HEadLiner{"LST_HEadLiner"};
inline constexpr QLatin1StringView LST_Odnosnik{"LST_Odnosnik"};
inline constexpr QLatin1StringView LST_URLe{"LST_URLe"};
inline constexpr QLatin1StringView Przycisk_Tlo_Kolor1{"Przycisk_Tlo_Kolor1"};
inline constexpr QLatin1StringView Przycisk_Tlo_Kolor2{"Przycisk_Tlo_Kolor2"};
inline constexpr QLatin1StringView Spin_Drukarz_Szer{"Spin_Drukarz_Szer"};
inline constexpr QLatin1StringView TAB_Lista{"TAB_Lista"};
// `all` lists these three by index, 0 to 2. A fourth entry here would not be covered by `all`
// unless it is added there too.
inline constexpr QLatin1StringView NavigatorButtons[] = {QLatin1StringView("Przycisk1"), QLatin1StringView("Przycisk2"),
                                                      QLatin1StringView("Przycisk3")};

// Every name above: each is found in the main window once it is up.
inline constexpr QLatin1StringView all[] = {
    BTN_BuilIn_Help, BTN_Edit_Lib, BTN_Func_Help, BTN_Lang_Help, BTN_Preview_Built, MainMenu981,
    PMNU_Prev_Kreska, POP_Prev_Ed_Kreska, TAB_Preview, TRE_JS, TRE_Skrypty, TRE_Wlasne,
    BTN_Head_Ad, BTN_Head_Clear, BTN_Head_Del, BTN_Head_Edit, BTN_Nawigator, BTN_Odnosnik_Dodaj,
    BTN_Odnosnik_Edytuj, BTN_Odnosnik_Skasuj, BTN_Odnosnik_Usun, CHK_SCR2, CHK_Scr1, Check_Drukarz,
    EDT_Drukarz, Edit_Lista_Opis, Edit_Lista_Przycisk, LST_HEadLiner, LST_Odnosnik, LST_URLe,
    Przycisk_Tlo_Kolor1, Przycisk_Tlo_Kolor2, Spin_Drukarz_Szer, TAB_Lista, NavigatorButtons[0],
    NavigatorButtons[1], NavigatorButtons[2]};
} // namespace ComponentName
