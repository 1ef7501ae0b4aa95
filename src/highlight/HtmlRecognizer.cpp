#include "highlight/HtmlRecognizer.h"

#include "highlight/HighlightStyle.h"
#include "highlight/SchemeKeywords.h"

#include <algorithm>
#include <cstring>

using namespace HighlightStyle;

namespace {

// Layout of a state: the context in the low bits, then flags of the tag being read.
enum Context : quint32 { Text = 0, HtmlComment = 1, InTag = 2, Js = 3, JsBlockComment = 4, Vb = 5 };
constexpr quint32 ContextMask = 0xF;
constexpr quint32 AwaitValue = 1u << 4;    // after "=" in a tag
constexpr quint32 QuoteDouble = 1u << 5;   // inside a quoted attribute value
constexpr quint32 QuoteSingle = 1u << 6;
constexpr quint32 OpeningScript = 1u << 7; // the tag is "<script": its ">" enters the script body
constexpr quint32 LangVb = 1u << 8;        // that script is VBScript
constexpr quint32 LangAttr = 1u << 9;      // the attribute being read chooses the language

inline bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isAlnum(char c) { return isAlpha(c) || isDigit(c); }
inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
inline bool isOperator(char c) { return c && std::strchr(",=+-*/%<>&^|?:!~()[].", c) != nullptr; }

class LineStyler
{
public:
    LineStyler(QByteArrayView line, HtmlRecognizer::State state, std::vector<StyleRun> &runs,
               std::vector<HtmlRecognizer::Region> *regions = nullptr)
        : s(line.data()), n(int(line.size())), runs(runs), firstRun(runs.size()), state(state),
          kw(SchemeKeywords::instance()), regions(regions)
    {
        if (regions)
            regions->assign(size_t(n), HtmlRecognizer::Region::Text);
        end = n;
        while (end > 0 && (s[end - 1] == '\n' || s[end - 1] == '\r'))
            --end;
    }

    HtmlRecognizer::State run()
    {
        int i = 0;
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
        return state;
    }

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

    // Sets inValue for the lifetime of one value's emission.
    struct ValueScope {
        bool &flag;
        explicit ValueScope(bool &f) : flag(f) { flag = true; }
        ~ValueScope() { flag = false; }
    };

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
    void setContext(quint32 context) { state = context; }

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
    bool onlySpaceBefore(int i) const
    {
        for (int k = 0; k < i; ++k)
            if (!isSpace(s[k]))
                return false;
        return true;
    }

    int entityLength(int i) const
    {
        int j = i + 1;
        while (j < end && j - i <= 10 && isAlnum(s[j]))
            ++j;
        if (j < end && s[j] == ';' && kw.entities.contains(view(i, j + 1)))
            return j + 1 - i;
        return 0;
    }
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

    int text(int i)
    {
        const char c = s[i];
        if (c == '<') {
            if (startsWith(i, "<!--")) {
                setContext(HtmlComment);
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
        const int close = find(i, "-->");
        if (close < 0) {
            emitRun(i, end, Comment);
            return end;
        }
        emitRun(i, close + 3, Comment);
        setContext(Text);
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
        const bool script = name.size() == 6 && startsWithNoCase(i + marker, "script");
        // In the tag before its name: a name the scheme does not know (<LAYER>) is still markup
        // to readers of the regions, only its colour differs.
        setContext(InTag | (script && !closing ? OpeningScript : 0));
        emitRun(i + marker, j, (script || kw.tags.contains(name)) ? Tag : Default);
        return j;
    }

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

    int tag(int i)
    {
        if (state & (QuoteDouble | QuoteSingle))
            return continuedValue(i);
        const char c = s[i];
        if (c == '>') {
            emitRun(i, i + 1, Tag);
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
        if (startsWith(i, "<!--") || startsWith(i, "//") || (startsWith(i, "-->") && onlySpaceBefore(i)))
            return lineComment(i, JsComment);
        if (startsWith(i, "/*")) {
            emitRun(i, i + 2, JsComment);
            setContext(JsBlockComment);
            return i + 2;
        }
        if (c == '"' || c == '\'') {
            int j = i + 1;
            while (j < end) {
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
                return j + 2;
            }
        }
        emitRun(i, limit, JsComment);
        if (limit < end)
            setContext(Js);
        return limit;
    }

    int vb(int i)
    {
        const char c = s[i];
        if (c == '<' && closingScriptAt(i))
            return closeScript(i);
        if (c == '\'' || startsWith(i, "<!--") || (startsWith(i, "-->") && onlySpaceBefore(i)))
            return lineComment(i, VbComment);
        if (c == '"') {
            int j = i + 1;
            while (j < end) {
                if (s[j] == '"') {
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
            if (j - i == 3 && startsWithNoCase(i, "rem"))
                return lineComment(i, VbComment);
            const QByteArrayView word = view(i, j);
            emitRun(i, j, kw.vbKeywords.contains(word) ? VbKeyword
                       : kw.vbFunctions.contains(word) ? VbFunction
                       : kw.vbMethods.contains(word)   ? VbMethod
                                                       : VbIdentifier);
            return j;
        }
        emitRun(i, i + 1, (c != '.' && isOperator(c)) ? VbSymbol : Default);
        return i + 1;
    }
};

} // namespace

namespace HtmlRecognizer {

State styleLine(QByteArrayView line, State state, std::vector<StyleRun> &runs)
{
    return LineStyler(line, state, runs).run();
}

State regionsOfLine(QByteArrayView line, State state, std::vector<Region> &regions)
{
    std::vector<StyleRun> runs;
    return LineStyler(line, state, runs, &regions).run();
}

} // namespace HtmlRecognizer
