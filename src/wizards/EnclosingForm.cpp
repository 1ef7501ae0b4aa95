// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/EnclosingForm.h"

#include "wizards/TextAreaTag.h"

namespace EnclosingForm {

namespace {
// Decides whether the caret line lies inside a FORM by scanning for the literal tags, and builds
// Insertions that put form elements in, either alone or inside a new form tag closed by "</FORM>".
// back and selectLength are editor positions from positionLength, in which each CR LF counts once.
const QString openTag = QStringLiteral("<FORM ");
const QString closeTag = QStringLiteral("</FORM>");
const QString crlf = QStringLiteral("\r\n");
} // namespace

bool isInside(const QStringList &lines, int caretLine)
{
    if (lines.isEmpty())
        return false;
    // A caret line out of range is moved to the nearest line.
    const int start = std::clamp(caretLine, 0, int(lines.size()) - 1);
    // Upward, the nearer tag decides; a line holding both tags counts as a close, so the caret is
    // outside.
    for (int i = start; i >= 0; --i) {
        if (lines[i].contains(closeTag))
            return false;
        if (lines[i].contains(openTag))
            return true;
    }
    // Only reached when no tag lies above; downward, a close before any open means inside.
    for (int i = start; i < lines.size(); ++i) {
        if (lines[i].contains(openTag))
            return false;
        if (lines[i].contains(closeTag))
            return true;
    }
    return false;
}

Insertion selectBlock(const QString &block)
{
    const int n = positionLength(block);
    // The block ends the text, so backing up its length selects all of it.
    return {block, n, n};
}

Insertion selectBlockInForm(const QString &formTag, const QString &block)
{
    const int n = positionLength(block);
    // back also covers the CR LF (1) and "</FORM>" (7). Example: an 8-position block gives back 16
    // and select 8.
    return {formTag + crlf + block + crlf + closeTag, n + 1 + int(closeTag.size()), n};
}

Insertion textAreaInForm(const QString &formTag, const QString &openText)
{
    const QString tail = textAreaClose + crlf + closeTag;
    // The caret sits just before the tail of textAreaClose, CR LF and "</FORM>".
    return {formTag + crlf + openText + tail, positionLength(tail), 0};
}

Insertion elementInForm(const QString &formTag, const QString &element)
{
    const int n = positionLength(element);
    return {formTag + crlf + element + crlf + closeTag, n + 1 + int(closeTag.size()), n};
}

Insertion formWithBody(const QString &formTag, const QString &body)
{
    return {formTag + crlf + body + crlf + closeTag, 0, 0};
}

} // namespace EnclosingForm
