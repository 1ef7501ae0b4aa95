// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

// The names of the commands, menus and toolbars that code refers to. Their captions, keys and
// hints stay in the command table's data files; a name here that they lack fails a test.
namespace CommandName {
inline constexpr QLatin1StringView BTN_DoMod{"BTN_DoMod"};
inline constexpr QLatin1StringView BTN_DoSchowka{"BTN_DoSchowka"};
inline constexpr QLatin1StringView BTN_Full_Window{"BTN_Full_Window"};
inline constexpr QLatin1StringView BTN_Kopiuj{"BTN_Kopiuj"};
inline constexpr QLatin1StringView BTN_Redo{"BTN_Redo"};
inline constexpr QLatin1StringView BTN_Undo{"BTN_Undo"};
inline constexpr QLatin1StringView BTN_Wklej{"BTN_Wklej"};
inline constexpr QLatin1StringView BTN_Wytnij{"BTN_Wytnij"};
inline constexpr QLatin1StringView BTN_Zawijanie{"BTN_Zawijanie"};
inline constexpr QLatin1StringView HTMLToolbar{"HTMLToolbar"};
inline constexpr QLatin1StringView MMNU_E_Copy{"MMNU_E_Copy"};
inline constexpr QLatin1StringView MMNU_E_Cut{"MMNU_E_Cut"};
inline constexpr QLatin1StringView MMNU_E_Paste{"MMNU_E_Paste"};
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
inline constexpr QLatin1StringView MMNU_F_Replace{"MMNU_F_Replace"};
inline constexpr QLatin1StringView MMNU_F_SaveAs{"MMNU_F_SaveAs"};
inline constexpr QLatin1StringView MMNU_F_Zapisz{"MMNU_F_Zapisz"};
inline constexpr QLatin1StringView MMNU_Find{"MMNU_Find"};
inline constexpr QLatin1StringView MMNU_HLP_Keys{"MMNU_HLP_Keys"};
inline constexpr QLatin1StringView MMNU_HTML{"MMNU_HTML"};
inline constexpr QLatin1StringView MMNU_H_Help{"MMNU_H_Help"};
inline constexpr QLatin1StringView MMNU_P_About{"MMNU_P_About"};
inline constexpr QLatin1StringView MMNU_P_Print{"MMNU_P_Print"};
inline constexpr QLatin1StringView MMNU_P_PrintSettings{"MMNU_P_PrintSettings"};
inline constexpr QLatin1StringView MMNU_P_Search{"MMNU_P_Search"};
inline constexpr QLatin1StringView MMNU_P_Using{"MMNU_P_Using"};
inline constexpr QLatin1StringView MMNU_Search_Jump{"MMNU_Search_Jump"};
inline constexpr QLatin1StringView MMNU_Tools{"MMNU_Tools"};
inline constexpr QLatin1StringView MMNU_V_HTMLToolbar{"MMNU_V_HTMLToolbar"};
inline constexpr QLatin1StringView MMNU_V_Zgodnosc{"MMNU_V_Zgodnosc"};
inline constexpr QLatin1StringView MMNU_V_Zywo{"MMNU_V_Zywo"};
inline constexpr QLatin1StringView MMNU_View_Full_Screen{"MMNU_View_Full_Screen"};
inline constexpr QLatin1StringView MMNU_W_MainToolbar{"MMNU_W_MainToolbar"};
inline constexpr QLatin1StringView MMNU_W_ScriptToolbar{"MMNU_W_ScriptToolbar"};
inline constexpr QLatin1StringView MainToolbar{"MainToolbar"};
inline constexpr QLatin1StringView PMNU_Kopiuj{"PMNU_Kopiuj"};
inline constexpr QLatin1StringView PMNU_Mod_Bibl{"PMNU_Mod_Bibl"};
inline constexpr QLatin1StringView PMNU_Redo{"PMNU_Redo"};
inline constexpr QLatin1StringView PMNU_Undo{"PMNU_Undo"};
inline constexpr QLatin1StringView PMNU_Wklej{"PMNU_Wklej"};
inline constexpr QLatin1StringView PMNU_Wytnij{"PMNU_Wytnij"};
inline constexpr QLatin1StringView POPMENU{"POPMENU"};
inline constexpr QLatin1StringView POP_Bookmarks{"POP_Bookmarks"};
inline constexpr QLatin1StringView POP_Clip{"POP_Clip"};
inline constexpr QLatin1StringView POP_Clip_Ed{"POP_Clip_Ed"};
inline constexpr QLatin1StringView POP_Clip_Lib{"POP_Clip_Lib"};
inline constexpr QLatin1StringView POP_E_Pasek{"POP_E_Pasek"};
inline constexpr QLatin1StringView POP_E_PasekHTML{"POP_E_PasekHTML"};
inline constexpr QLatin1StringView POP_E_PasekJS{"POP_E_PasekJS"};
inline constexpr QLatin1StringView POP_Full_Editor{"POP_Full_Editor"};
inline constexpr QLatin1StringView POP_PRev_System{"POP_PRev_System"};
inline constexpr QLatin1StringView POP_Podglad{"POP_Podglad"};
inline constexpr QLatin1StringView POP_Prev_Ed_System{"POP_Prev_Ed_System"};
inline constexpr QLatin1StringView PPMNU_Modrzyk{"PPMNU_Modrzyk"};
inline constexpr QLatin1StringView PPMU_Mod_Edytor{"PPMU_Mod_Edytor"};
inline constexpr QLatin1StringView Podgld1{"Podgld1"};
inline constexpr QLatin1StringView Pop_Prev{"Pop_Prev"};
inline constexpr QLatin1StringView Przycisk_OK{"Przycisk_OK"};
inline constexpr QLatin1StringView ScriptToolbar{"ScriptToolbar"};
inline constexpr QLatin1StringView Showeditortab1{"Showeditortab1"};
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
    MMNU_F_Replace,
    MMNU_F_SaveAs,
    MMNU_F_Zapisz,
    MMNU_Find,
    MMNU_HLP_Keys,
    MMNU_HTML,
    MMNU_H_Help,
    MMNU_P_About,
    MMNU_P_Print,
    MMNU_P_PrintSettings,
    MMNU_P_Search,
    MMNU_P_Using,
    MMNU_Search_Jump,
    MMNU_Tools,
    MMNU_V_HTMLToolbar,
    MMNU_V_Zgodnosc,
    MMNU_V_Zywo,
    MMNU_View_Full_Screen,
    MMNU_W_MainToolbar,
    MMNU_W_ScriptToolbar,
    MainToolbar,
    PMNU_Kopiuj,
    PMNU_Mod_Bibl,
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
    POP_PRev_System,
    POP_Podglad,
    POP_Prev_Ed_System,
    PPMNU_Modrzyk,
    PPMU_Mod_Edytor,
    Podgld1,
    Pop_Prev,
    Przycisk_OK,
    ScriptToolbar,
    Showeditortab1,
    Wordwrap1,
};
} // namespace CommandName
