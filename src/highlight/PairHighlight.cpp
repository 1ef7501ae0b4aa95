// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/PairHighlight.h"

#include "highlight/HighlightStyle.h"
#include "highlight/HtmlLexer.h"

#include "highlight/QsciHeaders.h"

#include <cstring>

namespace {

using Sci = QsciScintillaBase;

// How far a scan for a partner goes each way: a pair further apart is not shown, and no key
// waits for a scan through megabytes.
constexpr long ScanLimit = 512 * 1024;
// A tag longer than this is not taken for one.
constexpr long LongestTag = 4096;
// How many bytes byteAt copies from the editor at once, centred on the byte it needs.
constexpr long WindowSize = 64 * 1024;

// ASCII letters only; other bytes never count as name characters.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isNameChar(char c) { return isLetter(c) || (c >= '0' && c <= '9'); }

// Gives the partner of a bracket and sets direction to 1 for an opener (search forward) or -1 for
// a closer (search back); for any other byte it returns 0 and leaves direction as it was.
char partnerOf(char c, int *direction)
{
    switch (c) {
    case '(': *direction = 1; return ')';
    case '[': *direction = 1; return ']';
    case '{': *direction = 1; return '}';
    case ')': *direction = -1; return '(';
    case ']': *direction = -1; return '[';
    case '}': *direction = -1; return '{';
    default: return 0;
    }
}

// Elements that have no closing tag: their tags pair with nothing.
bool isEmptyElement(const QByteArray &name)
{
    // Names are lower case, as tagName builds them, and "!doctype" keeps the "!" that tagName puts
    // in front.
    static const QByteArrayList empty{"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img",
                                      "input", "isindex", "link", "meta", "nextid", "param", "wbr", "!doctype"};
    return empty.contains(name);
}

} // namespace

PairHighlight::PairHighlight(QsciScintilla *editor, QObject *parent)
    : QObject(parent), m_editor(editor)
{
    // Each indicator is a box drawn under the text; the colour is repacked with red in the low
    // byte, so qRgb(0x2e, 0x9e, 0x4f) is sent as 0x4f9e2e.
    const auto define = [editor](int indicator, QRgb colour, int alpha) {
        editor->SendScintilla(Sci::SCI_INDICSETSTYLE, ulong(indicator), long(Sci::INDIC_STRAIGHTBOX));
        editor->SendScintilla(Sci::SCI_INDICSETFORE, ulong(indicator),
                              long(qRed(colour) | (qGreen(colour) << 8) | (qBlue(colour) << 16)));
        editor->SendScintilla(Sci::SCI_INDICSETALPHA, ulong(indicator), long(alpha));
        editor->SendScintilla(Sci::SCI_INDICSETOUTLINEALPHA, ulong(indicator), 200L);
        editor->SendScintilla(Sci::SCI_INDICSETUNDER, ulong(indicator), 1L);
    };
    // m_marked is indexed by indicator minus MatchIndicator and update() walks MatchIndicator plus
    // 0 to 2, so these three indicators must be consecutive from MatchIndicator.
    define(MatchIndicator, qRgb(0x2e, 0x9e, 0x4f), 80);
    define(UnmatchedIndicator, qRgb(0xe0, 0x10, 0x10), 110);
    define(TagIndicator, qRgb(0x30, 0x70, 0xe0), 60);
    // Marks are redrawn only when the selection or the text changes, not on scrolling alone.
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT))
            update();
    });
}

char PairHighlight::byteAt(long pos) const
{
    // On a miss, a position outside the text gives 0 (findTagEnd stops on it); otherwise the
    // window starts half a window back, e.g. pos 100000 gives start 67232 and end min(length,
    // 132768).
    if (pos < m_windowStart || pos >= m_windowStart + m_window.size()) {
        const long length = m_editor->SendScintilla(Sci::SCI_GETLENGTH);
        if (pos < 0 || pos >= length)
            return 0;
        m_windowStart = qMax(0L, pos - WindowSize / 2);
        const long end = qMin(length, m_windowStart + WindowSize);
        // One byte more than the range because SCI_GETTEXTRANGE writes a closing NUL, which the
        // chop then removes.
        m_window.resize(end - m_windowStart + 1);
        m_editor->SendScintilla(Sci::SCI_GETTEXTRANGE, ulong(m_windowStart), end, m_window.data());
        m_window.chop(1);
    }
    return m_window.at(pos - m_windowStart);
}

int PairHighlight::schemeStyleAt(long pos) const
{
    // Maps the lexer style to the scheme's style, so comparisons use HighlightStyle values.
    return HtmlLexer::schemeStyleOf(int(m_editor->SendScintilla(Sci::SCI_GETSTYLEAT, ulong(pos))));
}

PairHighlight::Pair PairHighlight::bracketAt(long pos) const
{
    // A default Pair has here below 0, which callers read as no pair.
    Pair pair;
    int direction = 0;
    const char brace = byteAt(pos);
    const char partner = partnerOf(brace, &direction);
    if (!partner)
        return pair;
    pair.here = pos;
    pair.hereLength = 1;
    const long length = m_editor->SendScintilla(Sci::SCI_GETLENGTH);
    // The limit is exclusive: forward it is the end of the text or ScanLimit bytes on, backward
    // position -1 or ScanLimit bytes back.
    const long limit = direction > 0 ? qMin(length, pos + ScanLimit) : qMax(-1L, pos - ScanLimit);
    if (direction > 0) {
        // Text past the styled end has no style yet, so it is styled up to the limit before styles
        // are compared; text before the styled end already has its styles.
        const long styled = m_editor->SendScintilla(Sci::SCI_GETENDSTYLED);
        if (styled < limit)
            m_editor->SendScintilla(Sci::SCI_COLOURISE, ulong(styled), limit);
    }
    const int style = schemeStyleAt(pos);
    int depth = 0;
    for (long p = pos; p != limit; p += direction) {
        const char c = byteAt(p);
        // Only bytes with the opening bracket's style count, so a bracket inside a string or
        // comment does not pair with one in code.
        if ((c != brace && c != partner) || schemeStyleAt(p) != style)
            continue;
        // The start bracket itself is counted first, so in "(a(b))" from 0 the depth goes 1, 2, 1,
        // 0 and the partner is at 5.
        depth += c == brace ? 1 : -1;
        if (depth == 0) {
            pair.there = p;
            pair.thereLength = 1;
            break;
        }
    }
    return pair;
}

QByteArray PairHighlight::tagName(long lt, bool *closing) const
{
    // lt is the "<"; a "/" or "!" after it is skipped, and "!" is put in front of the name.
    long p = lt + 1;
    *closing = byteAt(p) == '/';
    if (*closing || byteAt(p) == '!')
        ++p;
    QByteArray name;
    if (byteAt(lt + 1) == '!')
        name += '!';
    // At most 16 name characters, lowered by setting bit 0x20 (digits already have it), so
    // "</DIV>" gives "div" with closing set.
    while (name.size() < 16 && isNameChar(byteAt(p)))
        name += char(byteAt(p++) | 0x20);
    return name;
}

// The end (after the ">") of the tag that starts at `from`; -1 when none is near.
long PairHighlight::findTagEnd(long from) const
{
    // Stops at a 0 byte (past the text) or another "<"; a ">" ends the tag only when styled as a
    // tag, so one inside a quoted attribute is skipped.
    for (long p = from + 1; p < from + LongestTag; ++p) {
        const char c = byteAt(p);
        if (c == 0 || c == '<')
            return -1;
        if (c == '>' && schemeStyleAt(p) == HighlightStyle::Tag)
            return p + 1;
    }
    return -1;
}

PairHighlight::Pair PairHighlight::tagAt(long caret) const
{
    Pair pair;
    // The tag's "<" at or before the caret, with no ">" between them.
    long lt = -1;
    // Looks back at most LongestTag bytes; a ">" right before the caret still counts as inside the
    // tag, so a caret just after "<b>" finds that tag.
    for (long p = caret; p >= 0 && p > caret - LongestTag; --p) {
        const char c = byteAt(p);
        if (c == '>' && p < caret - 1) // the caret is past the end of that tag
            break;
        if (c == '<') {
            lt = p;
            break;
        }
    }
    // The "<" must be styled as a tag, so a "<" in text or script is not taken.
    if (lt < 0 || schemeStyleAt(lt) != HighlightStyle::Tag)
        return pair;
    bool closing = false;
    const QByteArray name = tagName(lt, &closing);
    // Comments, declarations such as "<!doctype" and empty elements are not paired.
    if (name.isEmpty() || !isLetter(name.at(0)) || isEmptyElement(name))
        return pair;
    const long end = findTagEnd(lt);
    // A caret just after the ">" still counts as on the tag.
    if (end < 0 || caret > end)
        return pair;
    // The mark covers "<name" or "</name", e.g. "</div" is 3 + 2 = 5 bytes.
    const long nameLength = name.size() + (closing ? 2 : 1);
    pair.tag = true;
    pair.here = lt;
    pair.hereLength = nameLength;

    const long length = m_editor->SendScintilla(Sci::SCI_GETLENGTH);
    const int direction = closing ? -1 : 1;
    const long limit = direction > 0 ? qMin(length, end + ScanLimit) : qMax(-1L, lt - ScanLimit);
    if (direction > 0) {
        const long styled = m_editor->SendScintilla(Sci::SCI_GETENDSTYLED);
        if (styled < limit)
            m_editor->SendScintilla(Sci::SCI_COLOURISE, ulong(styled), limit);
    }
    // Starts at 1 for this tag; a tag of the same kind and name nests one deeper, the opposite
    // kind closes one, so from the first "<div>" in "<div><div></div></div>" the depth goes 2, 1,
    // 0 at the last "</div>".
    int depth = 1;
    // A forward scan starts after this tag's ">", a backward scan just before its "<".
    for (long p = direction > 0 ? end : lt - 1; p != limit; p += direction) {
        if (byteAt(p) != '<' || schemeStyleAt(p) != HighlightStyle::Tag)
            continue;
        bool otherClosing = false;
        const QByteArray other = tagName(p, &otherClosing);
        if (other != name)
            continue;
        depth += otherClosing == closing ? 1 : -1;
        if (depth == 0) {
            pair.there = p;
            pair.thereLength = other.size() + (otherClosing ? 2 : 1);
            return pair;
        }
    }
    return {}; // an unclosed element is nothing to show
}

PairHighlight::Pair PairHighlight::pairAtCaret() const
{
    if (!m_editor)
        return {};
    m_window.clear(); // the text may have changed since the last scan
    // The cached window is cleared first, so every scan below reads the current text.
    const long caret = m_editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
    // Tags are told by their style: the text round the caret must be styled (it is not yet
    // when the caret moves there before a paint).
    const long styled = m_editor->SendScintilla(Sci::SCI_GETENDSTYLED);
    // Styles the text up to LongestTag bytes past the caret, far enough for tagAt's checks near
    // the caret.
    const long needed = qMin(m_editor->SendScintilla(Sci::SCI_GETLENGTH), caret + LongestTag);
    if (styled < needed)
        m_editor->SendScintilla(Sci::SCI_COLOURISE, ulong(styled), needed);
    // The bracket just typed (before the caret) first, then the one after it.
    if (caret > 0) {
        const Pair before = bracketAt(caret - 1);
        if (before.here >= 0)
            return before;
    }
    const Pair after = bracketAt(caret);
    if (after.here >= 0)
        return after;
    // Tags are tried only when no bracket touches the caret.
    return tagAt(caret);
}

void PairHighlight::mark(int indicator, long from, long length)
{
    m_editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, ulong(indicator));
    m_editor->SendScintilla(Sci::SCI_INDICATORFILLRANGE, ulong(from), length);
    // Each range is recorded so that update() can later clear exactly what was drawn.
    m_marked[indicator - MatchIndicator].append({from, length});
}

void PairHighlight::update()
{
    if (!m_editor)
        return;
    // Clears last time's marks from each of the three indicators before new ones are drawn.
    for (int i = 0; i < 3; ++i) {
        if (m_marked[i].isEmpty())
            continue;
        m_editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, ulong(MatchIndicator + i));
        for (const auto &[from, length] : std::as_const(m_marked[i]))
            m_editor->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, ulong(from), length);
        m_marked[i].clear();
    }
    const Pair pair = pairAtCaret();
    if (pair.here < 0)
        return;
    // No partner within the scan limit: only the bracket at the caret is marked as unmatched;
    // tagAt never returns a tag without a partner.
    if (pair.there < 0) {
        mark(UnmatchedIndicator, pair.here, pair.hereLength);
        return;
    }
    const int indicator = pair.tag ? TagIndicator : MatchIndicator;
    mark(indicator, pair.here, pair.hereLength);
    mark(indicator, pair.there, pair.thereLength);
}

bool PairHighlight::jumpToMatch()
{
    const Pair pair = pairAtCaret();
    // Returns false when no pair is at the caret or its partner was not found.
    if (pair.here < 0 || pair.there < 0)
        return false;
    const long caret = m_editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
    // After a bracket stays after its partner; before one, before it; a tag goes to its partner's "<".
    long target = pair.there;
    // E.g. with "(" at 3 and ")" at 10, a caret at 11 (after the ")") goes to 4, just after the
    // "(".
    if (!pair.tag && caret == pair.here + 1)
        target = pair.there + 1;
    m_editor->SendScintilla(Sci::SCI_GOTOPOS, ulong(target));
    m_editor->SendScintilla(Sci::SCI_CHOOSECARETX); // Up and Down go on from the partner's column
    m_editor->SendScintilla(Sci::SCI_SCROLLCARET);
    return true;
}
