// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Style numbers of the HTML scheme, as stored in the settings stream.
namespace HighlightStyle {
enum : quint8 {
    Default = 0,
    Number = 1,
    AttributeValue = 2,
    Unnamed = 3,
    Attribute = 5,
    Comment = 11,
    Entity = 16,
    Url = 18,
    Tag = 21,
    JsKeyword = 30,
    JsComment = 31,
    JsString = 34,
    JsNumber = 37,
    JsSymbol = 38,
    JsMethod = 39,
    JsIdentifier = 41,
    VbFunction = 50,
    VbMethod = 51,
    VbKeyword = 52,
    VbComment = 53,
    VbSymbol = 54,
    VbString = 55,
    VbIdentifier = 56,
    VbNumber = 57,
};
} // namespace HighlightStyle
