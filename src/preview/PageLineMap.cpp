// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageLineMap.h"

#include <algorithm>
#include <functional>

#include "preview/PreviewPage.h"

namespace {

// The length of the line end at `at`, or 0: CR LF, CR or LF, and for script code also U+2028
// and U+2029.
int lineEndAt(QStringView text, qsizetype at, bool script)
{
    const QChar c = text.at(at);
    if (c == u'\r')
        return at + 1 < text.size() && text.at(at + 1) == u'\n' ? 2 : 1;
    if (c == u'\n' || (script && (c == u'\u2028' || c == u'\u2029')))
        return 1;
    return 0;
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':';
}

// Walks the page as the engine's parser does, as far as line numbers go: comments, tags with
// their quoted values, and elements whose content is not markup (a "<SCRIPT>" in a comment or a
// TEXTAREA starts no script).
class LineCounter
{
public:
    explicit LineCounter(QStringView text, std::function<void(int, qsizetype, qsizetype)> add)
        : m_text(text)
        , m_add(std::move(add))
    {
    }

    void run()
    {
        qsizetype at = 0;
        const qsizetype size = m_text.size();
        while (at < size) {
            const QStringView rest = m_text.sliced(at);
            if (rest.startsWith(u"<!--")) {
                const qsizetype end = m_text.indexOf(u"-->", at + 4);
                at = markupTo(at, end < 0 ? size : end + 3);
            } else if (rest.size() > 1 && rest.at(0) == u'<' && rest.at(1).isLetter()) {
                at = tag(at);
            } else {
                at = markupTo(at, at + 1);
            }
        }
        m_add(m_line, m_lineStart, size);
    }

private:
    // Counts HTML line ends in [from, to), returns `to` (or past a CR LF that straddles it).
    qsizetype markupTo(qsizetype from, qsizetype to)
    {
        qsizetype at = from;
        while (at < to) {
            const int n = lineEndAt(m_text, at, false);
            if (n == 0) {
                ++at;
                continue;
            }
            m_add(m_line, m_lineStart, at);
            ++m_line;
            at += n;
            m_lineStart = at;
        }
        return at;
    }

    qsizetype tag(qsizetype at)
    {
        qsizetype nameEnd = at + 1;
        while (nameEnd < m_text.size() && isNameChar(m_text.at(nameEnd)))
            ++nameEnd;
        const QString name = m_text.sliced(at + 1, nameEnd - at - 1).toString().toLower();
        qsizetype end = nameEnd;
        QChar quote;
        while (end < m_text.size()) {
            const QChar c = m_text.at(end);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                break;
            }
            ++end;
        }
        at = markupTo(at, qMin(end + 1, m_text.size()));
        static const QStringList raw = {QStringLiteral("script"), QStringLiteral("style"), QStringLiteral("textarea"),
                                        QStringLiteral("title"), QStringLiteral("xmp")};
        if (!raw.contains(name) || at >= m_text.size())
            return at;
        qsizetype close = m_text.indexOf(QStringLiteral("</") + name, at, Qt::CaseInsensitive);
        if (close < 0)
            close = m_text.size();
        return name == u"script" ? script(at, close) : markupTo(at, close);
    }

    // Script code numbers its lines on from the line it starts on; after it, HTML's count goes
    // on, which did not see U+2028 and U+2029.
    qsizetype script(qsizetype from, qsizetype to)
    {
        int line = m_line;
        qsizetype start = m_lineStart;
        qsizetype at = from;
        while (at < to) {
            const int n = lineEndAt(m_text, at, true);
            if (n == 0) {
                ++at;
                continue;
            }
            m_add(line, start, at);
            ++line;
            if (m_text.at(at) != u'\u2028' && m_text.at(at) != u'\u2029') {
                ++m_line;
                m_lineStart = at + n;
            }
            at += n;
            start = at;
        }
        if (line != m_line) {
            // The rest of the physical line, numbered as the script's last line.
            qsizetype end = at;
            while (end < m_text.size() && lineEndAt(m_text, end, false) == 0)
                ++end;
            m_add(line, start, end);
        }
        return at;
    }

    QStringView m_text;
    std::function<void(int, qsizetype, qsizetype)> m_add;
    int m_line = 1;
    qsizetype m_lineStart = 0;
};

QList<qsizetype> paneBreaks(QStringView text)
{
    QList<qsizetype> breaks;
    for (qsizetype at = 0; at < text.size();) {
        const int n = lineEndAt(text, at, false);
        if (n == 0) {
            ++at;
            continue;
        }
        breaks.append(at);
        at += n;
    }
    return breaks;
}

} // namespace

PageLineMap::PageLineMap(const ScriptFragments &script)
{
    const PreviewPage::PageParts page = PreviewPage::Assemble(script);
    m_page = page.text;
    m_parts[0] = {ScriptPart::Head, page.headStart, page.headStart + script.head.size(), paneBreaks(script.head)};
    if (PreviewPage::IsWholeDocument(script))
        m_parts[0].end = m_parts[0].start; // the head is not on the page
    m_parts[1] = {ScriptPart::Body, page.bodyStart, page.bodyStart + script.body.size(), paneBreaks(script.body)};
    LineCounter(m_page, [this](int number, qsizetype start, qsizetype end) {
        m_lines.append({number, start, end});
    }).run();
    std::stable_sort(m_lines.begin(), m_lines.end(), [](const Line &a, const Line &b) { return a.number < b.number; });
}

qsizetype PageLineMap::firstPaneCharacter(const Line &line) const
{
    qsizetype blank = -1;
    for (const Part &p : m_parts) {
        const qsizetype from = qMax(line.start, p.start);
        const qsizetype to = qMin(line.end, p.end);
        for (qsizetype at = from; at < to; ++at) {
            if (!m_page.at(at).isSpace())
                return at;
            if (blank < 0)
                blank = at;
        }
    }
    return blank >= 0 ? blank : line.start;
}

ScriptLocation PageLineMap::at(qsizetype offset) const
{
    const Part &head = m_parts[0];
    const Part &body = m_parts[1];
    // Only the page's own tags stand outside the parts: before the head they count as its first
    // line, between the parts as the body's first.
    const Part &part = head.end > head.start && offset < head.end ? head : body;
    const qsizetype inPart = std::clamp(offset - part.start, qsizetype(0), part.end - part.start);
    const auto line = std::lower_bound(part.breaks.cbegin(), part.breaks.cend(), inPart);
    return {part.part, int(line - part.breaks.cbegin()) + 1, {}, {}};
}

ScriptLocation PageLineMap::locate(int line, int column) const
{
    const auto [first, last] = std::equal_range(m_lines.cbegin(), m_lines.cend(), Line{line, 0, 0},
                                                [](const Line &a, const Line &b) { return a.number < b.number; });
    const Line *found = nullptr;
    for (auto l = first; l != last; ++l) {
        // Two lines with one number only where a script held U+2028: the column picks one.
        if (!found || (column > 0 && l->start + column - 1 <= l->end && found->start + column - 1 > found->end))
            found = &*l;
    }
    if (!found)
        return {};
    const qsizetype offset = column > 0 ? qMin(found->start + column - 1, found->end) : firstPaneCharacter(*found);
    return at(offset);
}
