// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the console's map from the preview page's lines to the panes. The first
// byte splits the rest into the head and body texts (odd: raw UTF-16, so U+2028, lone CRs and
// every other code unit reach it). Any line and column must map to nothing or to a real line of
// a pane; and where no script holds U+2028 or U+2029 (the engine then counts as HTML does),
// every character of a pane, given as the engine would give its place, maps to its own line.
#include "FuzzText.h"
#include "preview/PageLineMap.h"
#include "preview/PreviewPage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool endsLine(const QString &text, qsizetype at)
{
    return text[at] == u'\n' || (text[at] == u'\r' && (at + 1 >= text.size() || text[at + 1] != u'\n'));
}

int paneLines(const QString &text)
{
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i)
        lines += endsLine(text, i) ? 1 : 0;
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const bool utf16 = data[0] & 1;
    const size_t rest = size - 1;
    const size_t split = rest == 0 ? 0 : (size_t(data[0] >> 1) * rest / 127) & ~size_t(utf16);
    const ScriptFragments script{FuzzText(data + 1, split, utf16), FuzzText(data + 1 + split, rest - split, utf16)};
    const PageLineMap map(script);
    const PreviewPage::PageParts parts = PreviewPage::Assemble(script);
    const QString &page = map.pageText();
    if (page != parts.text)
        std::abort();

    const int pageLines = paneLines(page);
    const int lines[2] = {paneLines(script.head), paneLines(script.body)};
    for (int line = 0; line <= pageLines + 2; ++line) {
        for (int column : {0, 1, 2, 7, 40, 100000}) {
            const ScriptLocation where = map.locate(line, column);
            if (where.part == ScriptPart::Elsewhere) {
                if (line >= 1 && line <= pageLines)
                    std::abort(); // every line of the page has a place
                continue;
            }
            const int count = lines[where.part == ScriptPart::Head ? 0 : 1];
            if (where.line < 1 || where.line > count || (where.part == ScriptPart::Head && PreviewPage::IsWholeDocument(script)))
                std::abort();
        }
    }

    if (page.contains(u'\u2028') || page.contains(u'\u2029'))
        return 0;
    // The HTML line and its start at every offset of the page.
    std::vector<int> lineAt(size_t(page.size()) + 1);
    std::vector<qsizetype> startAt(size_t(page.size()) + 1);
    for (qsizetype i = 0, line = 1, start = 0; i <= page.size(); ++i) {
        lineAt[size_t(i)] = int(line);
        startAt[size_t(i)] = start;
        if (i < page.size() && endsLine(page, i)) {
            ++line;
            start = i + 1;
        }
    }
    const struct {
        ScriptPart part;
        qsizetype start;
        const QString &text;
    } panes[] = {{ScriptPart::Head, parts.headStart, script.head}, {ScriptPart::Body, parts.bodyStart, script.body}};
    for (const auto &pane : panes) {
        if (pane.part == ScriptPart::Head && PreviewPage::IsWholeDocument(script))
            continue;
        int line = 1;
        for (qsizetype at = 0; at < pane.text.size(); ++at) {
            const qsizetype offset = pane.start + at;
            // The LF of a CR LF pair is not where a column points.
            if (!(page[offset] == u'\n' && offset > 0 && page[offset - 1] == u'\r')) {
                const ScriptLocation where =
                    map.locate(lineAt[size_t(offset)], int(offset - startAt[size_t(offset)]) + 1);
                if (where.part != pane.part || where.line != line)
                    std::abort();
            }
            if (endsLine(pane.text, at))
                ++line;
        }
    }
    return 0;
}
