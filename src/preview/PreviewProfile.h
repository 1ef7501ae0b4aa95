// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

class QWebEngineProfile;

// The one place the rules for previewed pages live: every page of the preview and every window
// it opens uses this profile. It keeps nothing on the disk, serves the page and its folder through
// the program's own scheme (PageFileServer), puts every request to the page's rules
// (PageRequestRules) and sets what pages may do: no windows without a click, WebRTC on public
// interfaces only, no access to local or remote content beyond the same-origin rules.
namespace PreviewProfile {

QWebEngineProfile *instance();

// The address that shows the page written to `pageFile` as if it stood in `folder`.
QUrl showPage(const QString &pageFile, const QString &folder);

// True when the engine runs without its sandbox (as root), so the console can say so.
bool engineSandboxOff();

} // namespace PreviewProfile
