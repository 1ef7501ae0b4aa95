// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "document/ScriptFragments.h"

// The page a script is previewed in and the file it is written to.
namespace PreviewPage {

// The page's text and where each fragment stands in it.
struct PageParts {
    QString text;
    qsizetype headStart = 0;
    qsizetype bodyStart = 0;
};

// A BODY that is a whole document of its own (an empty HEAD, and the BODY begins with <!DOCTYPE
// or <HTML> after blanks and comments): it is previewed as it is, so that its DOCTYPE decides the
// page's mode as in a browser.
bool IsWholeDocument(const ScriptFragments &script);

// "<HTML><HEAD>" + head + "</HEAD><BODY>" + body + "</BODY></HTML>", nothing added; a whole
// document as it is.
PageParts Assemble(const ScriptFragments &script);
QString PageText(const ScriptFragments &script);
// The page as a browser of its own is given it: with a folder, a BASE tag first in the HEAD makes
// relative addresses resolve against that folder, as if the page stood in it.
QString HandedOverText(const ScriptFragments &script, const QString &folder);

// True when the script calls its window's own close() in its code (window.close(), self.close(),
// top.close() or a bare close(), not in comments or strings, not document.close() or another
// object's), or when the built-in exit script is the one selected: the window could not close,
// and the script would not do what it is for.
bool RefusesInternalPane(const ScriptFragments &script, bool exitScriptSelected);

// prev.html in the private temporary folder; empty (with *error) when that folder is unusable.
QString FilePath(QString *error = nullptr);

// Writes the page into prev.html atomically, as UTF-8 with a byte-order mark: the page declares
// no character set, and the mark is what makes every browser read Polish letters right.
// Returns the file's path, or empty with *error set.
// With `folder`, the page is written as HandedOverText gives it.
QString WriteFile(const ScriptFragments &script, QString *error = nullptr, const QString &folder = {});
QString WriteFileTo(const QString &path, const ScriptFragments &script, QString *error = nullptr,
                    const QString &folder = {});

// The address a browser is given for a local file: "file:///...", percent-encoded.
QString FileUrl(const QString &path);

} // namespace PreviewPage
