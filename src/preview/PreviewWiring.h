// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "document/ScriptFragments.h"

class HandOffCommands;
class LivePreview;
class Workbench;
class PreviewCommands;
class QString;

// Wires the preview, the browser remote and the sibling hand-off into the main window: the
// "Podgląd" page with its browser pane (made when the window is first shown), every preview and
// hand-off command, and which browser items the menus show. Call once, after the window is built.
void InstallPreview(Workbench &window);

// The built-in library's preview (double click on TRE_Skrypty, BTN_Preview_Built): the generator
// runs once the "Podgląd" page is in front; without that page the editor's script goes to the
// default browser instead.
void PreviewFragments(Workbench &window, const std::function<std::optional<ScriptFragments>()> &generate);
void PreviewFragments(Workbench &window, const ScriptFragments &script);
// The user library's preview of a script file (UserLibraryPanel::previewScriptRequested).
void PreviewUserScript(Workbench &window, const QString &path);
// The built-in library's generator for its selected script, for the commands that take either
// library (the browser items of Pop_Prev, PMNU_Mod_Bibl).
void SetBuiltInScriptSource(Workbench &window, std::function<std::optional<ScriptFragments>()> generate);

// The installed commands (nullptr before InstallPreview).
PreviewCommands *PreviewCommandsOf(Workbench &window);
HandOffCommands *HandOffCommandsOf(Workbench &window);
LivePreview *LivePreviewOf(Workbench &window);
