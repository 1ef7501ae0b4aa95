// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the desktop names a default program for HTML files (xdg-mime); false when it cannot tell.
bool HasDefaultHtmlHandler();
