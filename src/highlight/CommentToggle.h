// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/HtmlRecognizer.h"

#include <QStringList>

// Commenting lines out and back in, by the language they are written in: "// " in JavaScript,
// "' " in VBScript, "<!-- " and " -->" round the line in markup, each after the line's own
// indentation. Blank lines stay as they are.
namespace CommentToggle {

// Uncomments the lines when every line that is not blank is commented in that language,
// else comments each of them.
QStringList toggle(const QStringList &lines, HtmlRecognizer::Language language);

} // namespace CommentToggle
