// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/HtmlRecognizer.h"

#include "highlight/HighlightStyle.h"
#include "highlight/SchemeKeywords.h"

#include <algorithm>
#include <cstring>

using namespace HighlightStyle;

namespace {

// Layout of a state: the context in the low bits, then flags of the tag being read.
enum Context : quint32 { Text = 0, HtmlComment = 1, InTag = 2, Js = 3, JsBlockComment = 4, Vb = 5 };
// The low four bits hold one Context value. setContext replaces them and every flag below, keeping
// only the fold depth, so entering a new context drops the flags of the tag just read.
constexpr quint32 ContextMask = 0xF;
constexpr quint32 AwaitValue = 1u << 4;    // after "=" in a tag
constexpr quint32 QuoteDouble = 1u << 5;   // inside a quoted attribute value
constexpr quint32 QuoteSingle = 1u << 6;
constexpr quint32 OpeningScript = 1u << 7; // the tag is "<script": its ">" enters the script body
constexpr quint32 LangVb = 1u << 8;        // that script is VBScript
constexpr quint32 LangAttr = 1u << 9;      // the attribute being read chooses the language
constexpr quint32 CountedTag = 1u << 10;   // the open tag read opened a fold ("/>" closes it again)
// The number of open folds rides along in the state, so that a line's fold level is known from
// the state before it, and a change of depth restyles what follows as a change of context does.
constexpr int DepthShift = 16;
// Twelve bits from bit 16 hold the fold depth. For example, depth 3 is stored as 0x30000. setDepth
// also clamps the depth to 0..MaxFoldDepth.
constexpr quint32 DepthMask = 0xFFFu << DepthShift;

inline bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isAlnum(char c) { return isAlpha(c) || isDigit(c); }
inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
// The `c &&` test is needed because strchr matches a zero byte against the string's terminator and
// would call it an operator.
inline bool isOperator(char c) { return c && std::strchr(",=+-*/%<>&^|?:!~()[].", c) != nullptr; }

// Elements without a closing tag, or whose closing tag is usually left out, open no fold: an
// unclosed <P> would otherwise push everything after it one level deeper.
bool foldsAsElement(QByteArrayView name)
{
    // Names listed here fold nothing. Every name is lower-case and at most eight bytes long, which
    // the length test and the lowered copy below depend on.
    static constexpr const char *open[] = {"area", "base", "basefont", "br", "col", "colgroup", "dd", "dt",
                                           "embed", "frame", "hr", "img", "input", "isindex", "keygen", "li",
                                           "link", "meta", "nextid", "option", "optgroup", "p", "param",
                                           "sound", "source", "tbody", "td", "tfoot", "th", "thead", "tr",
                                           "track", "wbr"};
    // A name longer than eight bytes cannot be in the list, so it folds. An empty name (no letters
    // after "<") never folds.
    if (name.isEmpty() || name.size() > 8)
        return !name.isEmpty();
    // The buffer is zeroed and has nine bytes, so an eight-byte name still ends in a terminator
    // for strcmp.
    char lowered[9] = {};
    for (qsizetype k = 0; k < name.size(); ++k)
        lowered[k] = lower(name[k]);
    for (const char *word : open)
        if (std::strcmp(word, lowered) == 0)
            return false;
    return true;
}

// Styles one line from the state the previous line ended in and returns the state it ends in. It
// appends merged style runs and, when asked, the region of every byte.
class LineStyler
{
public:
    // firstRun marks where this line's runs begin, so emitRun never merges into a run added before
    // this styler. lowest starts at the depth carried in.
    LineStyler(QByteArrayView line, HtmlRecognizer::State state, std::vector<StyleRun> &runs,
               std::vector<HtmlRecognizer::Region> *regions = nullptr)
        : s(line.data()), n(int(line.size())), runs(runs), firstRun(runs.size()), state(state),
          kw(SchemeKeywords::instance()), regions(regions), lowest(depth())
    {
        if (regions)
            regions->assign(size_t(n), HtmlRecognizer::Region::Text);
        // The handlers stop at `end`, so markers and words never reach into CR or LF. For
        // "ab\r\n", n is 4 and end is 2, and the two line-end bytes get one Default run after the
        // loop.
        end = n;
        while (end > 0 && (s[end - 1] == '\n' || s[end - 1] == '\r'))
            --end;
    }

    HtmlRecognizer::State run()
    {
        int i = 0;
        // Each handler returns where the next one starts. A script block comment cut short by
        // "</script" switches back to Js without consuming anything, and js() then consumes the
        // closing tag.
        while (i < end) {
            switch (state & ContextMask) {
            case HtmlComment: i = htmlComment(i); break;
            case InTag: i = tag(i); break;
            case Js: i = js(i); break;
            case JsBlockComment: i = jsBlockComment(i); break;
            case Vb: i = vb(i); break;
            default: i = text(i); break;
            }
        }
        emitRun(end, n, Default);
        // An If or ElseIf line whose last token is Then opens its block only after the whole line
        // is read. In "If a Then b", the word b clears vbLastThen, so no block opens.
        if (vbBlockIf && vbLastThen)
            deeper();
        return state;
    }

    int lowestDepth() const { return lowest; }

private:
    const char *s;
    int n;
    int end; // the line without its line-end bytes
    std::vector<StyleRun> &runs;
    size_t firstRun;
    HtmlRecognizer::State state;
    const SchemeKeywords &kw;
    std::vector<HtmlRecognizer::Region> *regions;
    bool inValue = false; // the runs being emitted belong to an attribute value
    int lowest;           // the lowest fold depth on this line
    // VBScript blocks are told by the words that open a statement.
    enum class VbPrevious : quint8 { Other, End, Exit, Scope };
    // Counts the VBScript tokens on this line. Only the first word (vbTokens 0) starts a block
    // keyword, so "x = Do" opens nothing.
    int vbTokens = 0;
    VbPrevious vbPrevious = VbPrevious::Other;
    bool vbBlockIf = false;  // the line is an If or ElseIf statement...
    bool vbLastThen = false; // ...whose last word is Then: a block follows

    // Sets inValue for the lifetime of one value's emission.
    struct ValueScope {
        bool &flag;
        explicit ValueScope(bool &f) : flag(f) { flag = true; }
        ~ValueScope() { flag = false; }
    };

    // Comment, string and tag styles decide the region by themselves. Any other style takes its
    // region from the context at the moment the run is emitted, so callers emit before or after
    // setContext depending on which side a byte belongs to.
    HtmlRecognizer::Region regionOf(quint8 style) const
    {
        using R = HtmlRecognizer::Region;
        switch (style) {
        case Comment: return R::Comment;
        case JsComment:
        case VbComment: return R::ScriptComment;
        case JsString:
        case VbString: return R::ScriptString;
        case Tag: return R::Markup;
        default: break;
        }
        switch (state & ContextMask) {
        case Js:
        case JsBlockComment: return R::Script;
        case Vb: return R::VbScript;
        case InTag: return inValue ? R::Value : R::Markup;
        case HtmlComment: return R::Comment;
        default: return R::Text;
        }
    }

    QByteArrayView view(int from, int to) const { return QByteArrayView(s + from, to - from); }
    void setContext(quint32 context) { state = context | (state & DepthMask); }

    int depth() const { return int((state & DepthMask) >> DepthShift); }
    void setDepth(int d)
    {
        // Clamping keeps a surplus closing tag at depth 0 from wrapping into the bits above.
        state = (state & ~DepthMask) | (quint32(qBound(0, d, HtmlRecognizer::MaxFoldDepth)) << DepthShift);
    }
    void deeper() { setDepth(depth() + 1); }
    // Only a decrease can lower the line's minimum depth, so deeper() leaves `lowest` alone. The
    // lexer uses this minimum to mark lines like "} else {" as fold headers.
    void shallower()
    {
        setDepth(depth() - 1);
        lowest = qMin(lowest, depth());
    }

    // Adjacent runs of the same style are joined. For example, Default over 0..3 and then Default
    // over 3..6 become one run starting at 0 with length 6.
    void emitRun(int from, int to, quint8 style)
    {
        if (to <= from)
            return;
        if (regions)
            std::fill(regions->begin() + from, regions->begin() + to, regionOf(style));
        if (runs.size() > firstRun) {
            StyleRun &last = runs.back();
            if (last.style == style && last.start + last.length == from) {
                last.length += to - from;
                return;
            }
        }
        runs.push_back({from, to - from, style});
    }

    // Both matches are bounded by `end`. startsWithNoCase lowers only the text, so `word` must be
    // given in lower case.
    bool startsWith(int i, const char *marker) const
    {
        const int len = int(std::strlen(marker));
        return i + len <= end && std::memcmp(s + i, marker, size_t(len)) == 0;
    }
    bool startsWithNoCase(int i, const char *word) const
    {
        const int len = int(std::strlen(word));
        if (i + len > end)
            return false;
        for (int k = 0; k < len; ++k)
            if (lower(s[i + k]) != word[k])
                return false;
        return true;
    }
    // memchr jumps to the next byte equal to the marker's first byte, and a full compare follows.
    // On a mismatch the loop steps one byte past that candidate and searches again. It returns -1
    // when no match ends before `end`.
    int find(int from, const char *marker) const
    {
        const int len = int(std::strlen(marker));
        for (int i = from; i + len <= end; ++i) {
            const void *hit = std::memchr(s + i, marker[0], size_t(end - i));
            if (!hit)
                return -1;
            i = int(static_cast<const char *>(hit) - s);
            if (i + len <= end && std::memcmp(s + i, marker, size_t(len)) == 0)
                return i;
        }
        return -1;
    }

    // "</script" followed by something that cannot continue the name.
    bool closingScriptAt(int i) const
    {
        // The byte at i+8 follows "</script". "</scriptx" does not close the script, while
        // "</script>" and "</SCRIPT " do.
        return s[i] == '<' && i + 1 < end && s[i + 1] == '/' && startsWithNoCase(i + 2, "script")
            && (i + 8 >= end || !isAlnum(s[i + 8]));
    }
    // Where a script comment or string running to the line end must stop instead.
    int scriptLimit(int from) const
    {
        for (int i = from; i < end; ++i) {
            const void *hit = std::memchr(s + i, '<', size_t(end - i));
            if (!hit)
                return end;
            i = int(static_cast<const char *>(hit) - s);
            if (closingScriptAt(i))
                return i;
        }
        return end;
    }
    // "-->" counts as a script comment only when nothing but whitespace comes before it on the
    // line.
    bool onlySpaceBefore(int i) const
    {
        for (int k = 0; k < i; ++k)
            if (!isSpace(s[k]))
                return false;
        return true;
    }

    // Accepts '&', then at most ten letters or digits, then ';', and only when the entity list
    // holds the whole text including '&' and ';'. Otherwise it returns 0, and the '&' is styled on
    // its own.
    int entityLength(int i) const
    {
        int j = i + 1;
        while (j < end && j - i <= 10 && isAlnum(s[j]))
            ++j;
        if (j < end && s[j] == ';' && kw.entities.contains(view(i, j + 1)))
            return j + 1 - i;
        return 0;
    }
    // A prefix counts only at the start of a word. The first prefix in the list that matches wins,
    // and the address runs to whitespace, a quote or an angle bracket.
    int urlLength(int i) const
    {
        if (i > 0 && isAlnum(s[i - 1]))
            return 0;
        for (const QByteArray &prefix : kw.urls.words()) {
            if (!startsWithNoCase(i, prefix.constData()))
                continue;
            int j = i + int(prefix.size());
            while (j < end && !isSpace(s[j]) && s[j] != '"' && s[j] != '\'' && s[j] != '<' && s[j] != '>')
                ++j;
            return j - i;
        }
        return 0;
    }

    // Whole words are consumed at once, so an address prefix is only tried at a word's start. A
    // '<' that opens no tag falls through as one Default byte.
    int text(int i)
    {
        const char c = s[i];
        if (c == '<') {
            // A comment counts as a fold, so a comment spanning several lines can be collapsed.
            // htmlComment undoes the depth at "-->".
            if (startsWith(i, "<!--")) {
                setContext(HtmlComment);
                deeper();
                emitRun(i, i + 4, Comment);
                return i + 4;
            }
            if (const int next = openTag(i); next > i)
                return next;
        } else if (c == '&') {
            if (const int len = entityLength(i)) {
                emitRun(i, i + len, Entity);
                return i + len;
            }
        } else if (isAlnum(c)) {
            if (const int len = urlLength(i)) {
                emitRun(i, i + len, Url);
                return i + len;
            }
            int j = i + 1;
            while (j < end && isAlnum(s[j]))
                ++j;
            emitRun(i, j, Default);
            return j;
        }
        emitRun(i, i + 1, Default);
        return i + 1;
    }

    int htmlComment(int i)
    {
        // The search starts at i, so on a comment's first line the "-->" may not overlap the
        // "<!--" already consumed.
        const int close = find(i, "-->");
        if (close < 0) {
            emitRun(i, end, Comment);
            return end;
        }
        emitRun(i, close + 3, Comment);
        setContext(Text);
        shallower();
        return close + 3;
    }

    // A tag opening at i: "<name", "</name" or "<!"; returns i when it is no tag.
    int openTag(int i)
    {
        int marker = 0;
        bool closing = false;
        if (i + 1 >= end)
            return i;
        if (s[i + 1] == '/' && i + 2 < end && isAlpha(s[i + 2])) {
            marker = 2;
            closing = true;
        } else if (s[i + 1] == '!') {
            marker = 2;
        } else if (isAlpha(s[i + 1])) {
            marker = 1;
        } else {
            return i;
        }
        emitRun(i, i + marker, Tag);
        int j = i + marker;
        while (j < end && isAlnum(s[j]))
            ++j;
        const QByteArrayView name = view(i + marker, j);
        // The name must be exactly six bytes, so "<scripts" is an ordinary tag.
        const bool script = name.size() == 6 && startsWithNoCase(i + marker, "script");
        const bool folds = s[i + 1] != '!' && foldsAsElement(name);
        if (folds && closing)
            shallower();
        else if (folds)
            deeper();
        // In the tag before its name: a name the scheme does not know (<LAYER>) is still markup
        // to readers of the regions, only its colour differs.
        setContext(InTag | (script && !closing ? OpeningScript : 0) | (folds && !closing ? CountedTag : 0));
        // "script" is styled Tag even when the scheme's tag list leaves it out.
        emitRun(i + marker, j, (script || kw.tags.contains(name)) ? Tag : Default);
        return j;
    }

    // This acts only right after a language= or type= attribute of an opening script tag. A value
    // containing "vbscript" in any case, such as type="text/VBScript", makes the body VBScript;
    // any other value makes it JavaScript.
    void noteLanguage(QByteArrayView value)
    {
        if (!(state & LangAttr))
            return;
        const bool vb = QByteArrayView(value).toByteArray().toLower().contains("vbscript");
        state = vb ? (state | LangVb) : (state & ~LangVb);
    }

    // Text inside an attribute value: a plain number, or entities and addresses within it.
    void valueContent(int from, int to)
    {
        int digits = from;
        while (digits < to && isDigit(s[digits]))
            ++digits;
        if (digits > from && (digits == to || (digits + 1 == to && s[digits] == '%'))) {
            emitRun(from, to, Number);
            return;
        }
        int i = from;
        while (i < to) {
            const char c = s[i];
            int len = 0;
            if (c == '&' && (len = entityLength(i)) && i + len <= to) {
                emitRun(i, i + len, Entity);
            } else if (isAlpha(c) && (len = urlLength(i))) {
                len = qMin(len, to - i);
                emitRun(i, i + len, Url);
            } else {
                len = 1;
                emitRun(i, i + 1, Default);
            }
            i += len;
        }
    }

    // A quote with no closing partner on this line leaves QuoteDouble or QuoteSingle set, so the
    // next line resumes inside the value through continuedValue. A value found in the scheme's
    // list is styled whole, quotes included.
    int quotedValue(int i)
    {
        const char quote = s[i];
        const void *hit = std::memchr(s + i + 1, quote, size_t(end - i - 1));
        state &= ~AwaitValue;
        const ValueScope valueScope(inValue);
        if (!hit) {
            emitRun(i, i + 1, Default);
            valueContent(i + 1, end);
            state |= quote == '"' ? QuoteDouble : QuoteSingle;
            return end;
        }
        const int close = int(static_cast<const char *>(hit) - s);
        const QByteArrayView value = view(i + 1, close);
        noteLanguage(value);
        state &= ~LangAttr;
        if (kw.values.contains(value)) {
            emitRun(i, close + 1, AttributeValue);
        } else {
            emitRun(i, i + 1, Default);
            valueContent(i + 1, close);
            emitRun(close, close + 1, Default);
        }
        return close + 1;
    }

    // The rest of a quoted value that began on an earlier line.
    int continuedValue(int i)
    {
        const char quote = (state & QuoteDouble) ? '"' : '\'';
        const void *hit = std::memchr(s + i, quote, size_t(end - i));
        const ValueScope valueScope(inValue);
        if (!hit) {
            valueContent(i, end);
            return end;
        }
        const int close = int(static_cast<const char *>(hit) - s);
        valueContent(i, close);
        emitRun(close, close + 1, Default);
        state &= ~(QuoteDouble | QuoteSingle | LangAttr);
        return close + 1;
    }

    // An open quote from an earlier line takes precedence, so '>' inside a quoted value does not
    // end the tag.
    int tag(int i)
    {
        if (state & (QuoteDouble | QuoteSingle))
            return continuedValue(i);
        const char c = s[i];
        if (c == '>') {
            emitRun(i, i + 1, Tag);
            // Only the '>' of "<script" enters a script body, choosing VBScript when LangVb was
            // set. setContext then drops all of the tag's flags.
            setContext((state & OpeningScript) ? ((state & LangVb) ? Vb : Js) : Text);
            return i + 1;
        }
        if (isSpace(c)) {
            emitRun(i, i + 1, Default);
            return i + 1;
        }
        if (c == '=') {
            state |= AwaitValue;
            emitRun(i, i + 1, Default);
            return i + 1;
        }
        if (c == '"' || c == '\'')
            return quotedValue(i);
        // "/>" closes the fold its own open tag opened. Clearing CountedTag keeps a second "/>" in
        // the same tag from lowering the depth again.
        if (c == '/' && i + 1 < end && s[i + 1] == '>' && (state & CountedTag)) {
            shallower(); // <DIV/> closes itself
            state &= ~CountedTag;
        }
        // An unquoted value runs to whitespace or '>'. As with quoted values, it may choose the
        // script language.
        if (state & AwaitValue) {
            const ValueScope valueScope(inValue);
            int j = i;
            while (j < end && !isSpace(s[j]) && s[j] != '>')
                ++j;
            const QByteArrayView value = view(i, j);
            noteLanguage(value);
            state &= ~(AwaitValue | LangAttr);
            if (kw.values.contains(value))
                emitRun(i, j, AttributeValue);
            else
                valueContent(i, j);
            return j;
        }
        if (isAlpha(c)) {
            int j = i + 1;
            while (j < end && (isAlnum(s[j]) || s[j] == '-' || s[j] == '_' || s[j] == ':'))
                ++j;
            const QByteArrayView name = view(i, j);
            emitRun(i, j, kw.attributes.contains(name) ? Attribute : Default);
            // Only a language or type attribute of an opening script tag arms LangAttr. Any other
            // attribute name disarms it, so in `type=x src=y` only x is read.
            const bool chooses = (state & OpeningScript)
                && ((j - i == 8 && startsWithNoCase(i, "language")) || (j - i == 4 && startsWithNoCase(i, "type")));
            state = chooses ? (state | LangAttr) : (state & ~LangAttr);
            return j;
        }
        emitRun(i, i + 1, Default);
        return i + 1;
    }

    // "</script" ends either script language; the rest of that tag is ordinary markup.
    int closeScript(int i)
    {
        emitRun(i, i + 8, Tag);
        setContext(InTag);
        shallower();
        return i + 8;
    }

    int lineComment(int i, quint8 style)
    {
        const int limit = scriptLimit(i);
        emitRun(i, limit, style);
        return limit;
    }

    int js(int i)
    {
        const char c = s[i];
        if (c == '<' && closingScriptAt(i))
            return closeScript(i);
        // The HTML comment markers "<!--" and "-->" (at line start only) are styled as JavaScript
        // line comments in place of markup.
        if (startsWith(i, "<!--") || startsWith(i, "//") || (startsWith(i, "-->") && onlySpaceBefore(i)))
            return lineComment(i, JsComment);
        if (startsWith(i, "/*")) {
            emitRun(i, i + 2, JsComment);
            setContext(JsBlockComment);
            // A block comment adds a fold level so that it can be collapsed when it spans lines.
            deeper();
            return i + 2;
        }
        if (c == '"' || c == '\'') {
            int j = i + 1;
            while (j < end) {
                // A backslash skips the byte after it, which can step past `end`, so the clamp
                // below brings j back. A string that reaches "</script" stops before it.
                if (s[j] == '\\') {
                    j += 2;
                } else if (s[j] == c) {
                    ++j;
                    break;
                } else if (s[j] == '<' && closingScriptAt(j)) {
                    break;
                } else {
                    ++j;
                }
            }
            j = qMin(j, end);
            emitRun(i, j, JsString);
            return j;
        }
        if (isDigit(c)) {
            int j = i + 1;
            while (j < end && (isAlnum(s[j]) || s[j] == '.' || s[j] == '_'))
                ++j;
            emitRun(i, j, JsNumber);
            return j;
        }
        if (isAlpha(c) || c == '_' || c == '$') {
            int j = i + 1;
            while (j < end && (isAlnum(s[j]) || s[j] == '_' || s[j] == '$'))
                ++j;
            const QByteArrayView word = view(i, j);
            emitRun(i, j, kw.jsReserved.contains(word) ? JsKeyword
                       : kw.jsMethods.contains(word) ? JsMethod
                                                     : JsIdentifier);
            return j;
        }
        // Braces drive JavaScript folding. An unbalanced '}' at depth 0 stays at 0 through the
        // clamp.
        if (c == '{')
            deeper();
        else if (c == '}')
            shallower();
        emitRun(i, i + 1, isOperator(c) ? JsSymbol : Default);
        return i + 1;
    }

    int jsBlockComment(int i)
    {
        const int limit = scriptLimit(i);
        for (int j = i; j + 1 < limit; ++j) {
            if (s[j] == '*' && s[j + 1] == '/') {
                emitRun(i, j + 2, JsComment);
                setContext(Js);
                shallower();
                return j + 2;
            }
        }
        emitRun(i, limit, JsComment);
        if (limit < end) {
            setContext(Js);
            shallower();
        }
        return limit;
    }

    int vb(int i)
    {
        const char c = s[i];
        if (c == '<' && closingScriptAt(i))
            return closeScript(i);
        if (c == '\'' || startsWith(i, "<!--") || (startsWith(i, "-->") && onlySpaceBefore(i)))
            return lineComment(i, VbComment);
        // Any token that is not a word marks the line as begun. It also clears vbLastThen, so "If
        // a Then ' note" still opens a block but "If a Then: b" does not.
        if (!isSpace(c) && !isAlpha(c) && c != '_')
            vbToken();
        if (c == '"') {
            int j = i + 1;
            while (j < end) {
                if (s[j] == '"') {
                    // Two quotes in a row are an escaped quote and keep the string open.
                    if (j + 1 < end && s[j + 1] == '"') {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                if (s[j] == '<' && closingScriptAt(j))
                    break;
                ++j;
            }
            emitRun(i, j, VbString);
            return j;
        }
        if (isDigit(c)) {
            int j = i + 1;
            while (j < end && (isAlnum(s[j]) || s[j] == '.'))
                ++j;
            emitRun(i, j, VbNumber);
            return j;
        }
        if (isAlpha(c) || c == '_') {
            int j = i + 1;
            while (j < end && (isAlnum(s[j]) || s[j] == '_'))
                ++j;
            // "Rem" counts only as a whole word, so "Remove" stays an identifier.
            if (j - i == 3 && startsWithNoCase(i, "rem"))
                return lineComment(i, VbComment);
            vbWord(i, j);
            const QByteArrayView word = view(i, j);
            emitRun(i, j, kw.vbKeywords.contains(word) ? VbKeyword
                       : kw.vbFunctions.contains(word) ? VbFunction
                       : kw.vbMethods.contains(word)   ? VbMethod
                                                       : VbIdentifier);
            return j;
        }
        // '.' between object and member stays Default; other operators are VbSymbol.
        emitRun(i, i + 1, (c != '.' && isOperator(c)) ? VbSymbol : Default);
        return i + 1;
    }

    void vbToken()
    {
        ++vbTokens;
        vbPrevious = VbPrevious::Other;
        vbLastThen = false;
    }

    // "End If", "End Sub" and similar lower the depth. "Exit Sub" changes nothing. "Else" lowers
    // and raises again, so the line becomes a header. "Do", "For", "While", "Select", "With" and
    // "Class" open a block, and "Loop", "Next" and "Wend" close one.
    void vbWord(int i, int j)
    {
        const auto is = [&](const char *word) { return j - i == int(std::strlen(word)) && startsWithNoCase(i, word); };
        const bool first = vbTokens == 0;
        const VbPrevious previous = vbPrevious;
        vbToken();
        // Only these words after End close a block, so "End" alone or "End Foo" leaves the depth
        // as it is.
        if (previous == VbPrevious::End) {
            if (is("if") || is("sub") || is("function") || is("property") || is("select") || is("with")
                || is("class"))
                shallower();
            return;
        }
        if (previous == VbPrevious::Exit)
            return; // Exit Sub, Exit For: no block ends here
        if (is("then")) {
            vbLastThen = true;
            return;
        }
        if (first) {
            if (is("end")) {
                vbPrevious = VbPrevious::End;
            } else if (is("exit")) {
                vbPrevious = VbPrevious::Exit;
            } else if (is("private") || is("public")) {
                vbPrevious = VbPrevious::Scope;
            } else if (is("if")) {
                vbBlockIf = true;
            } else if (is("elseif")) {
                shallower();
                vbBlockIf = true;
            } else if (is("else")) {
                shallower();
                deeper();
            } else if (is("do") || is("for") || is("while") || is("select") || is("with") || is("class")) {
                deeper();
            } else if (is("loop") || is("next") || is("wend")) {
                shallower();
            }
        }
        // "Sub" opens a block as the first word or after Private or Public. "End Sub" returned
        // above and never reaches here.
        if ((first || previous == VbPrevious::Scope) && (is("sub") || is("function") || is("property")))
            deeper();
    }
};

} // namespace

namespace HtmlRecognizer {

// The lexer passes lowestDepth to find lines that close and reopen a block, so that it can mark
// them as fold headers.
State styleLine(QByteArrayView line, State state, std::vector<StyleRun> &runs, int *lowestDepth)
{
    LineStyler styler(line, state, runs);
    const State next = styler.run();
    if (lowestDepth)
        *lowestDepth = styler.lowestDepth();
    return next;
}

// Reads the same depth bits LineStyler keeps, so a line's fold level is known from the previous
// line's end state alone.
int foldDepth(State state)
{
    return int((state & DepthMask) >> DepthShift);
}

// The language is taken from the region of the line's first non-blank byte. For example, "  var x"
// inside a script is JavaScript, and "</script>" at the same place is Markup.
Language languageOfLine(QByteArrayView line, State state)
{
    std::vector<StyleRun> runs;
    std::vector<Region> regions;
    LineStyler(line, state, runs, &regions).run();
    const auto first = std::find_if(line.begin(), line.end(), [](char c) { return !isSpace(c); });
    const Region region = first == line.end() ? Region::Text : regions[size_t(first - line.begin())];
    const quint32 context = state & ContextMask;
    switch (region) {
    case Region::Script: return Language::JavaScript;
    case Region::VbScript: return Language::VbScript;
    case Region::ScriptComment:
    // A script comment or string does not record its language, so it is decided by the context the
    // line starts in.
    case Region::ScriptString: return context == Vb ? Language::VbScript : Language::JavaScript;
    case Region::Text:
        // A blank line takes the language it stands in.
        if (first == line.end() && (context == Js || context == JsBlockComment))
            return Language::JavaScript;
        if (first == line.end() && context == Vb)
            return Language::VbScript;
        return Language::Markup;
    default: return Language::Markup;
    }
}

// Returns the end state so that a caller walking several lines can feed it to the next one.
// `regions` is resized to the line's length, line-end bytes included.
State regionsOfLine(QByteArrayView line, State state, std::vector<Region> &regions)
{
    std::vector<StyleRun> runs;
    return LineStyler(line, state, runs, &regions).run();
}

} // namespace HtmlRecognizer
