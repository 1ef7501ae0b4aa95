// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/ScriptBlock.h"

#include <optional>

namespace ScriptBlock {

std::optional<QString> typeForLanguage(const QString &language)
{
    // A case-insensitive substring test, so "JavaScript1.2" gives text/javascript; VBScript is
    // tested first, and any other language keeps the current type.
    const QString lower = language.toLower();
    if (lower.contains(QStringLiteral("vbscript")))
        return QStringLiteral("text/vbscript");
    if (lower.contains(QStringLiteral("javascript")))
        return QStringLiteral("text/javascript");
    return std::nullopt;
}

QString openingTag(const HeaderValues &values)
{
    QString tag = QStringLiteral("<SCRIPT");
    // TYPE always comes before LANGUAGE; with both fields empty the tag is "<SCRIPT>".
    if (!values.type.isEmpty())
        tag += QStringLiteral(" TYPE=\"") + values.type + u'"';
    if (!values.language.isEmpty())
        tag += QStringLiteral(" LANGUAGE=\"") + values.language + u'"';
    return tag + u'>';
}

bool isVbScript(const QString &openingTag)
{
    // Tests the whole tag, so "vbscript" in either TYPE or LANGUAGE selects the apostrophe comment
    // style.
    return openingTag.toLower().contains(QStringLiteral("vbscript"));
}

Insertion header(const HeaderValues &values, int caretColumn)
{
    const QString tag = openingTag(values);
    const QString ind = indentFor(caretColumn);
    const QStringList comments = memoLines(values.comments);
    const bool vb = isVbScript(tag);
    const QString linePrefix = vb ? QStringLiteral("'") : QStringLiteral("// ");
    const QString closing = vb ? QStringLiteral("'-->") : QStringLiteral("//-->");

    QStringList lines{tag, ind + QStringLiteral("<!--")};
    for (const QString &line : comments)
        lines.append(ind + linePrefix + line);
    // An empty JavaScript block leaves its code line without the indent.
    lines.append(!vb && comments.isEmpty() ? QString() : ind);
    lines.append(ind + closing);
    lines.append(ind + QStringLiteral("</SCRIPT>"));

    // Nine is the length of "</SCRIPT>"; a two-space indent with JavaScript's five-character
    // closing gives 9 + 4 + 3 + 5 = 21.
    const int back = 9 + 2 * int(ind.size()) + 3 + int(closing.size());
    // Lines are joined with CR LF, so the last line has no trailing break.
    return {lines.join(QStringLiteral("\r\n")), back, 0};
}

Insertion noScript(const QString &boxText)
{
    return {QStringLiteral("<NOSCRIPT>") + withCrLf(boxText) + QStringLiteral("</NOSCRIPT>"), 0, 0};
}

Insertion comment(const QString &boxText, CommentMode mode, int caretColumn)
{
    const QString prefix = mode == CommentMode::VBScript ? QStringLiteral("'") : QStringLiteral("//");
    const QString ind = indentFor(caretColumn);
    QString text;
    // Each line is followed by CR LF and the caret's indent, so lines "a" and "b" in JavaScript
    // with indent "  " give "//a\r\n  //b\r\n  ".
    for (const QString &line : memoLines(boxText))
        text += prefix + line + QStringLiteral("\r\n") + ind;
    return {text, 0, 0};
}

} // namespace ScriptBlock
