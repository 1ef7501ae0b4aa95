// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the highlighting recognizer: the input is cut into lines as the editor cuts
// them (line ends kept) and styled one after another. The runs of a line must cover it exactly,
// one after the other, each non-empty and in a style the scheme knows, with neighbours merged;
// styling the same line from the same state again must give the same runs and the same state,
// since the editor restarts from any stored line state.
#include "highlight/HighlightStyle.h"
#include "highlight/HtmlRecognizer.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

bool knownStyle(quint8 style)
{
    using namespace HighlightStyle;
    static constexpr quint8 all[] = {Default, Number, AttributeValue, Unnamed, Attribute, Comment, Entity,
                                     Url, Tag, JsKeyword, JsComment, JsString, JsNumber, JsSymbol,
                                     JsMethod, JsIdentifier, VbFunction, VbMethod, VbKeyword, VbComment,
                                     VbSymbol, VbString, VbIdentifier, VbNumber};
    for (quint8 s : all)
        if (s == style)
            return true;
    return false;
}

void checkRuns(const std::vector<StyleRun> &runs, size_t from, qsizetype lineSize)
{
    qsizetype next = 0;
    for (size_t i = from; i < runs.size(); ++i) {
        const StyleRun &run = runs[i];
        if (run.start != next || run.length <= 0 || !knownStyle(run.style))
            std::abort();
        if (i > from && runs[i - 1].style == run.style)
            std::abort();
        next = qsizetype(run.start) + run.length;
    }
    if (next != lineSize)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    const qsizetype n = qsizetype(size);
    HtmlRecognizer::State state = HtmlRecognizer::InitialState;
    std::vector<StyleRun> runs;
    std::vector<StyleRun> again;
    qsizetype start = 0;
    while (start <= n) {
        // Line ends as the editor knows them: CR LF, LF or CR.
        qsizetype end = start;
        while (end < n && text[end] != '\n' && text[end] != '\r')
            ++end;
        if (end < n)
            end += (text[end] == '\r' && end + 1 < n && text[end + 1] == '\n') ? 2 : 1;
        const QByteArrayView line(text + start, end - start);

        // Runs are appended: keep an earlier run in front to show that the line's own start at 0.
        runs.assign(1, StyleRun{0, 1, HighlightStyle::Default});
        const HtmlRecognizer::State after = HtmlRecognizer::styleLine(line, state, runs);
        checkRuns(runs, 1, line.size());
        again.clear();
        if (HtmlRecognizer::styleLine(line, state, again) != after
            || !std::equal(again.begin(), again.end(), runs.begin() + 1, runs.end())
            || again.size() + 1 != runs.size())
            std::abort();
        state = after;
        if (end >= n)
            break;
        start = end;
    }
    return 0;
}
