// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wizards/Insertion.h"

// The script header, NOSCRIPT and comment blocks of the script toolbar.
namespace ScriptBlock {

struct HeaderValues {
    QString language = QStringLiteral("JavaScript");
    QString type = QStringLiteral("text/javascript");
    QString comments; // the comment box, as typed
};

// The type a newly chosen language implies, or nothing when the type is to stay as it is.
std::optional<QString> typeForLanguage(const QString &language);

// "<SCRIPT TYPE=\"...\" LANGUAGE=\"...\">", each attribute only when its field is not empty.
QString openingTag(const HeaderValues &values);
bool isVbScript(const QString &openingTag);

// The whole block at a caret in `caretColumn`, with the caret just before the end of the
// code line.
Insertion header(const HeaderValues &values, int caretColumn);

// "<NOSCRIPT>" + the box's text + "</NOSCRIPT>", caret after it.
Insertion noScript(const QString &boxText);

enum class CommentMode { JavaScript, VBScript };
// Each line of the box commented and followed by a line break and the indent; nothing for an
// empty box.
Insertion comment(const QString &boxText, CommentMode mode, int caretColumn);

} // namespace ScriptBlock
