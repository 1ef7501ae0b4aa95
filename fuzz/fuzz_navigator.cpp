// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the navigator's scan of the two panes. The first byte splits the rest into
// the head and body texts; odd first bytes read them as raw UTF-16, so lone surrogates and every
// other code unit reach the scanner. Each entry must name a real line of its pane, and its caption
// must be that line's text up to its first ")", without tabs and trimmed.
#include "FuzzText.h"
#include "navigation/ScriptComponents.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

QList<QStringView> linesOf(QStringView text)
{
    QList<QStringView> lines;
    qsizetype pos = 0;
    for (;;) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        lines.append(text.sliced(pos, end - pos));
        if (end >= text.size())
            return lines;
        pos = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
}

void checkSection(const QList<ScriptComponent> &found, const QString &text, int section)
{
    const QList<QStringView> lines = linesOf(text);
    int previous = -1;
    for (const ScriptComponent &c : found) {
        if (c.section != section || c.line < previous || c.line >= lines.size())
            std::abort();
        previous = c.line;
        const QStringView line = lines[c.line];
        const qsizetype paren = line.indexOf(u')');
        if (paren < 0 || c.caption.contains(u'\t') || !c.caption.endsWith(u')'))
            std::abort();
        QString expected = line.first(paren + 1).toString();
        expected.remove(u'\t');
        qsizetype a = 0;
        qsizetype b = expected.size();
        while (a < b && expected[a].unicode() <= u' ')
            ++a;
        while (b > a && expected[b - 1].unicode() <= u' ')
            --b;
        if (c.caption != QStringView(expected).sliced(a, b - a))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool utf16 = data[0] & 1;
    const size_t rest = size - 1;
    const size_t split = rest == 0 ? 0 : (size_t(data[0] >> 1) * rest / 127) & ~size_t(utf16);
    const QString head = FuzzText(data + 1, split, utf16);
    const QString body = FuzzText(data + 1 + split, rest - split, utf16);

    const QList<ScriptComponent> headFound = ScanScriptSection(head, HeadSection);
    const QList<ScriptComponent> bodyFound = ScanScriptSection(body, BodySection);
    checkSection(headFound, head, HeadSection);
    checkSection(bodyFound, body, BodySection);

    // The sorted list holds exactly the entries of both scans.
    QList<ScriptComponent> all = ScanScriptComponents(head, body);
    if (all.size() != headFound.size() + bodyFound.size())
        std::abort();
    for (const ScriptComponent &c : headFound + bodyFound) {
        const qsizetype at = all.indexOf(c);
        if (at < 0)
            std::abort();
        all.removeAt(at);
    }
    return 0;
}
