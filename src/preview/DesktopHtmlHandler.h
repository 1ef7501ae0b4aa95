#pragma once

// Whether the desktop names a default program for HTML files (xdg-mime); false when it cannot tell.
bool HasDefaultHtmlHandler();
