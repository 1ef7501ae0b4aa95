// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class WizardPanes;

// The main-window commands of the script and HTML toolbars. Each picks its pane from `panes`,
// asks its dialog (parented to panes.dialogParent()) and inserts the result.
namespace WizardCommands {

// Script toolbar and menu, codes 1 to 11 (ConstructTemplates::Code).
void WarunekIfElse1Click(WizardPanes &panes, int code);
// HTML formatting, codes 1 to 8; other codes do nothing.
void Przycisk_BoldClick(WizardPanes &panes, int code);

void Przycisk_JS_OknoClick(WizardPanes &panes);  // window.open wizard
void Przycisk_JS_AlertClick(WizardPanes &panes); // alert / confirm / prompt wizard

void Przycisk_FormyClick(WizardPanes &panes);   // form generator
void Przycisk_FSelectClick(WizardPanes &panes); // select list
void Przycisk_FTextClick(WizardPanes &panes);   // text area
void Przycisk_FInneClick(WizardPanes &panes);   // other form elements

} // namespace WizardCommands
