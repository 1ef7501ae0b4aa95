// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/Insertion.h"

// The constructs of the script toolbar ("if", loops, function, switch, document.write).
namespace ConstructTemplates {

enum Code {
    ScriptHeader = 1,
    Function = 2,
    For = 3,
    If = 4,
    IfElse = 5,
    NoScript = 6,
    Comment = 7,
    DocumentWrite = 8,
    While = 9,
    With = 10,
    Switch = 11,
};

// The template of `code` at a caret standing in `caretColumn` (1-based): continuation lines are
// indented by column - 1 spaces and the caret ends where the template marks it. Nothing for
// the dialog codes (1, 6, 7), the wrapping code (8) and unknown codes.
std::optional<Insertion> insertion(int code, int caretColumn);

// The opening and closing texts of a wrapping construct (code 8).
std::optional<WrapPair> wrapPair(int code);

} // namespace ConstructTemplates
