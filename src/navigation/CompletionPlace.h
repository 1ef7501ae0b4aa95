// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/HtmlRecognizer.h"

#include <QByteArrayView>
#include <QString>

// What the caret stands in, for the completion list and call tips.
enum class CompletionContext { None, JavaScript, VbScript, TagName, Attribute };

struct CompletionPlace {
    CompletionContext context = CompletionContext::None;
    QString word;    // the name typed before the caret (with its dots in a script)
    QString element; // for an attribute: the element's name when its "<" is on this line

    bool operator==(const CompletionPlace &) const = default;
};

// `line` is the caret's line up to the caret (UTF-8) and `state` the recognizer's state at the
// line's start, as the highlighter stored it: the place is what the recognizer makes of a
// letter typed at the caret. Script in an event attribute's value (onClick="...") counts as
// JavaScript; comments, strings, other values and plain text are no place for names.
CompletionPlace CompletionPlaceAt(QByteArrayView line, HtmlRecognizer::State state);
