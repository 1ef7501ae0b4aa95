// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/ValueEscaping.h"

namespace {

// Only &, < and > are replaced. Quotes pass through, since text between tags ends at no quote.
QString htmlText(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

// Angle brackets may stand in a quoted attribute ("<<" captions do), so only the ampersand and
// the delimiter are changed.
QString htmlAttribute(const QString &value, char16_t quote)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == quote)
            out += quote == u'"' ? QStringLiteral("&quot;") : QStringLiteral("&#39;");
        else
            out += c;
    }
    return out;
}

// Besides the literal itself, the enclosing script element must survive: "</" would end it and
// "<script" or "<!--" would change how the browser finds its end.
QString jsString(const QString &value, char16_t quote)
{
    QString out;
    out.reserve(value.size());
    // Output is never scanned again, so a backslash added here is not doubled: with quote ", a"b
    // becomes a\"b, while a\b becomes a\\b.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const QStringView rest = QStringView(value).sliced(i);
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        // U+2028 and U+2029 are line terminators in older JavaScript string literals, so they are
        // written as escapes.
        case 0x2028: out += QStringLiteral("\\u2028"); break;
        case 0x2029: out += QStringLiteral("\\u2029"); break;
        case u'<':
            // The '/' is added on the next step, so "</b>" becomes "<\/b>", which the string still
            // reads as "</b>".
            if (rest.startsWith(u"</"))
                out += QStringLiteral("<\\");
            else if (rest.startsWith(u"<!--") || rest.startsWith(u"<script", Qt::CaseInsensitive))
                out += QStringLiteral("\\x3C");
            else
                out += c;
            break;
        default:
            if (c == quote)
                out += QLatin1Char('\\');
            out += c;
        }
    }
    return out;
}

} // namespace

// The layers run innermost first, each on the previous result. For {attribute(), js()}, a"b
// becomes a&quot;b, which the string layer then leaves alone.
QString EscapeValue(const QString &value, const QList<Nest> &innermostFirst)
{
    QString out = value;
    for (const Nest &nest : innermostFirst) {
        switch (nest.kind) {
        case Nest::Kind::HtmlText: out = htmlText(out); break;
        case Nest::Kind::HtmlAttribute: out = htmlAttribute(out, nest.quote); break;
        case Nest::Kind::JsString: out = jsString(out, nest.quote); break;
        }
    }
    return out;
}
