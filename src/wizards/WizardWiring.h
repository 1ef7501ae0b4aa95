// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Workbench;

// Binds the script and HTML toolbars and menus to the wizard commands and gives the form
// generator an editor of the same kind as the panes.
void InstallWizards(Workbench &window);
