// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Where a page value lands in generated code, as the literals that enclose it, innermost first.
// Each layer escapes only what would end its own literal or change what it reads as, so values
// without such characters go in unchanged.
struct Nest {
    enum class Kind {
        HtmlText,      // markup text: & < >
        HtmlAttribute, // a quoted attribute value: & and the quote; also right for URLs
        JsString,      // a JavaScript string literal: \, the quote, line breaks, </ and <script
    };
    Kind kind;
    char16_t quote = 0; // the delimiter of an attribute or a string

    static constexpr Nest text() { return {Kind::HtmlText}; }
    static constexpr Nest attribute(char16_t q = u'"') { return {Kind::HtmlAttribute, q}; }
    static constexpr Nest js(char16_t q = u'"') { return {Kind::JsString, q}; }
};

QString EscapeValue(const QString &value, const QList<Nest> &innermostFirst);
