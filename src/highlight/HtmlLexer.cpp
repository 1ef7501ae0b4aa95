// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/HtmlLexer.h"

#include "highlight/PlatformColors.h"

#include <QTimer>

#include <algorithm>
#include <cstring>

#include "highlight/QsciHeaders.h"

namespace {

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Scintilla draws a line from the start of the style run that reaches the visible part: at the
// end of a string of megabytes on one line every repaint (each caret blink) stepped through the
// whole string and kept a core busy. Every other piece of a long run takes the style's twin, so
// drawing starts at most one piece before what shows. Pieces end between characters.
// Checked against how Scintilla 3.10.1 (QScintilla 2.13.3, cmake/QScintilla.cmake) finds where
// to start drawing; look again when that copy changes.
void splitLongRuns(const char *text, const std::vector<StyleRun> &runs, char *styles)
{
    constexpr int Piece = HtmlLexer::LongestRun;
    for (const StyleRun &run : runs) {
        const int twin = HtmlLexer::slotOf(run.style) + HtmlLexer::TwinOffset;
        const int end = run.start + run.length;
        for (int from = run.start + Piece; from < end; from += 2 * Piece) {
            int begin = from;
            while (begin < end && continuesCharacter(text[begin]))
                ++begin;
            int stop = qMin(from + Piece, end);
            while (stop < end && continuesCharacter(text[stop]))
                ++stop;
            if (begin < stop)
                std::memset(styles + begin, twin, size_t(stop - begin));
        }
    }
}

// The line end is never drawn, but Scintilla keeps a line's layout only while the line end has
// the style of the character before it: otherwise every restyle of the page (after each key)
// laid the line out again, seconds on a line of megabytes. Checked against the layout check of
// Scintilla 3.10.1 (QScintilla 2.13.3, cmake/QScintilla.cmake).
void matchLineEnd(const char *text, std::vector<char> &styles)
{
    size_t end = styles.size();
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r'))
        --end;
    if (end > 0)
        std::fill(styles.begin() + qsizetype(end), styles.end(), styles[end - 1]);
}

} // namespace

HtmlLexer::HtmlLexer(QObject *parent)
    : QsciLexerCustom(parent)
{
}

const char *HtmlLexer::language() const
{
    return "HTML";
}

QString HtmlLexer::description(int style) const
{
    // Scintilla only configures styles with a description.
    style = schemeStyleOf(style);
    if (style < 0)
        return QString();
    static const EditorSettings defaults = EditorSettings::defaults();
    const QString name = defaults.styleName(style);
    if (!name.isEmpty())
        return name;
    return defaults.style(style) ? QStringLiteral("Styl %1").arg(style) : QString();
}

long HtmlLexer::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return editor()->SendScintilla(message, wParam, lParam);
}

void HtmlLexer::setEditor(QsciScintilla *newEditor)
{
    if (editor())
        disconnect(editor(), &QsciScintillaBase::SCN_MODIFIED, this, &HtmlLexer::textModified);
    QsciLexerCustom::setEditor(newEditor);
    m_endStates.clear();
    m_dirtyTo = -1;
    if (newEditor) {
        connect(newEditor, &QsciScintillaBase::SCN_MODIFIED, this, &HtmlLexer::textModified);
        matchLineCount(int(send(QsciScintillaBase::SCI_GETLINECOUNT)));
    }
}

void HtmlLexer::textModified(int position, int type, const char *, int, int linesAdded, int, int, int, int, int)
{
    if (!editor() || !(type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT)))
        return;
    const int line = int(send(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(position)));
    if (linesAdded > 0) {
        // The new lines come before the old line's end, whose state stays with the last piece.
        const size_t at = qMin(size_t(line), m_endStates.size());
        m_endStates.insert(m_endStates.begin() + qsizetype(at), size_t(linesAdded), Unstyled);
        if (m_dirtyTo > line)
            m_dirtyTo += linesAdded;
        m_dirtyTo = qMax(m_dirtyTo, line + linesAdded);
    } else if (linesAdded < 0) {
        // The joined line ends where the last removed line ended: keep that line's state.
        const size_t from = qMin(size_t(line), m_endStates.size());
        const size_t to = qMin(from + size_t(-linesAdded), m_endStates.size());
        m_endStates.erase(m_endStates.begin() + qsizetype(from), m_endStates.begin() + qsizetype(to));
        if (m_dirtyTo > line)
            m_dirtyTo = qMax(line, m_dirtyTo + linesAdded);
        m_dirtyTo = qMax(m_dirtyTo, line);
    } else {
        m_dirtyTo = qMax(m_dirtyTo, line);
    }
    matchLineCount(int(send(QsciScintillaBase::SCI_GETLINECOUNT)));
    if (linesAdded == 0)
        styleLongLineNow(line);
}

// Scintilla lays the changed line out to scroll to the caret before painting asks for its
// styles, and lays it out again once they differ from what it had; on a line of megabytes each
// layout takes seconds. A long line is styled at once instead, so the one layout made is the
// one painted. Styling one line costs far less than laying it out. Styling inside the change
// notification was checked against Scintilla 3.10.1 (QScintilla 2.13.3, cmake/QScintilla.cmake):
// it takes styles while a change is being reported, guarding only against nested styling.
void HtmlLexer::styleLongLineNow(int line)
{
    const int from = int(send(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line)));
    const int to = int(send(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line + 1)));
    if (to - from > LongestRun) {
        m_stylingEdit = true;
        styleText(from, to);
        m_stylingEdit = false;
    }
}

void HtmlLexer::matchLineCount(int lines)
{
    if (int(m_endStates.size()) != lines)
        m_endStates.resize(size_t(qMax(lines, 0)), Unstyled);
}

void HtmlLexer::styleText(int start, int end)
{
    if (!editor())
        return;
    const int lineCount = int(send(QsciScintillaBase::SCI_GETLINECOUNT));
    const int docLength = int(send(QsciScintillaBase::SCI_GETLENGTH));
    matchLineCount(lineCount);
    end = qBound(0, end, docLength);
    int line = int(send(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(qMax(start, 0))));
    // The request ends before `end`; at the document's end it takes the last (empty) line too.
    const int lastLine = end >= docLength ? lineCount - 1
                                          : int(send(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(qMax(end - 1, 0))));
    // Resume after the last line whose end state is known.
    while (line > 0 && m_endStates[size_t(line - 1)] == Unstyled)
        --line;

    int lineStart = int(send(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line)));
    HtmlRecognizer::State state = line > 0 ? m_endStates[size_t(line - 1)] : HtmlRecognizer::InitialState;
    startStyling(lineStart);

    while (line <= lastLine && line < lineCount) {
        const int next = line + 1 < lineCount ? int(send(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line + 1)))
                                              : docLength;
        // One line at a time, so the buffer's gap is moved out of that line only.
        const char *text = reinterpret_cast<const char *>(
            send(QsciScintillaBase::SCI_GETRANGEPOINTER, ulong(lineStart), next - lineStart));
        m_runs.clear();
        const int startDepth = HtmlRecognizer::foldDepth(state);
        int lowestDepth = startDepth;
        state = HtmlRecognizer::styleLine(QByteArrayView(text, text ? next - lineStart : 0), state, m_runs,
                                          &lowestDepth);
        setFoldLevel(line, startDepth, lowestDepth, HtmlRecognizer::foldDepth(state));
        // The runs of a line go to the editor in one call.
        m_lineStyles.resize(size_t(next - lineStart));
        for (const StyleRun &run : m_runs)
            std::memset(m_lineStyles.data() + run.start, slotOf(run.style), size_t(run.length));
        if (m_lineStyles.size() > size_t(LongestRun))
            splitLongRuns(text, m_runs, m_lineStyles.data());
        matchLineEnd(text, m_lineStyles);
        if (!m_lineStyles.empty())
            editor()->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, ulong(m_lineStyles.size()), m_lineStyles.data());
        const HtmlRecognizer::State before = m_endStates[size_t(line)];
        if (!m_stylingEdit && m_lineStyles.size() > size_t(LongestRun))
            scrollCaretIfOn(line);
        m_endStates[size_t(line)] = state;
        ++m_linesStyled;
        lineStart = next;
        ++line;
        if (line > m_dirtyTo && state == before) {
            // What follows is styled already, up to the first line that never was.
            while (line <= lastLine && m_endStates[size_t(line)] != Unstyled)
                ++line;
            if (line > lastLine)
                break;
            state = m_endStates[size_t(line - 1)];
            lineStart = int(send(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line)));
            startStyling(lineStart);
        }
    }
    if (line > m_dirtyTo || line >= lineCount)
        m_dirtyTo = -1;
    // Mark the whole request styled, including the lines skipped above.
    if (lineStart < end)
        startStyling(end);
}

// A line opening a block is a fold header at the depth before it; a line that closes one block
// and opens another ("} else {") is a header at the depth between them.
void HtmlLexer::setFoldLevel(int line, int startDepth, int lowestDepth, int endDepth)
{
    int level = startDepth;
    bool header = endDepth > startDepth;
    if (lowestDepth < startDepth && endDepth > lowestDepth) {
        level = lowestDepth;
        header = true;
    }
    const long value = (QsciScintillaBase::SC_FOLDLEVELBASE + level)
                       | (header ? QsciScintillaBase::SC_FOLDLEVELHEADERFLAG : 0);
    if (send(QsciScintillaBase::SCI_GETFOLDLEVEL, ulong(line)) != value)
        send(QsciScintillaBase::SCI_SETFOLDLEVEL, ulong(line), value);
}

HtmlRecognizer::State HtmlLexer::stateAtLine(int line)
{
    if (!editor() || line <= 0)
        return HtmlRecognizer::InitialState;
    const int lineCount = int(send(QsciScintillaBase::SCI_GETLINECOUNT));
    matchLineCount(lineCount);
    line = qMin(line, lineCount - 1);
    const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line));
    const long styled = send(QsciScintillaBase::SCI_GETENDSTYLED);
    if (styled < start)
        send(QsciScintillaBase::SCI_COLOURISE, ulong(styled), start);
    int known = line - 1;
    while (known >= 0 && m_endStates[size_t(known)] == Unstyled)
        --known;
    HtmlRecognizer::State state = known >= 0 ? m_endStates[size_t(known)] : HtmlRecognizer::InitialState;
    std::vector<StyleRun> runs;
    for (int l = known + 1; l < line; ++l) {
        const long from = send(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(l));
        const long to = send(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(l + 1));
        const char *text = reinterpret_cast<const char *>(
            send(QsciScintillaBase::SCI_GETRANGEPOINTER, ulong(from), to - from));
        runs.clear();
        state = HtmlRecognizer::styleLine(QByteArrayView(text, text ? to - from : 0), state, runs);
    }
    return state;
}

// A caret put into a long line before painting styled it (Ctrl+End, a jump) was scrolled to by
// a layout of the line as it was; styled, the line is a little wider or narrower (its pieces are
// measured apart), so on a line of megabytes the caret could end up outside the pane. When
// painting styles the caret's long line, the caret is scrolled to again after that paint.
void HtmlLexer::scrollCaretIfOn(int line)
{
    const long caret = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    if (send(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(caret)) != line)
        return;
    QsciScintilla *pane = editor();
    QTimer::singleShot(0, pane, [pane] { pane->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET); });
}

void HtmlLexer::applyStyles(const EditorSettings &settings, const QFont &font)
{
    const StyleAttributes fallback;
    const StyleAttributes *defaults = settings.style(0);
    if (!defaults)
        defaults = &fallback;
    setDefaultFont(font);
    setDefaultColor(PlatformColors::toQColor(defaults->foreground));
    setDefaultPaper(PlatformColors::toQColor(defaults->background));
    const auto apply = [&](const StyleAttributes &a, int number) {
        QFont f = font;
        f.setBold(a.bold);
        f.setItalic(a.italic);
        f.setUnderline(a.underline);
        setFont(f, number);
        setColor(PlatformColors::toQColor(a.useDefaultForeground ? defaults->foreground : a.foreground), number);
        setPaper(PlatformColors::toQColor(a.useDefaultBackground ? defaults->background : a.background), number);
        if (editor())
            send(QsciScintillaBase::SCI_STYLESETHOTSPOT, ulong(number), a.link ? 1 : 0);
    };
    // A stored style numbered like a twin is never drawn: the recognizer gives no such number.
    for (const StyleAttributes &a : settings.styles) {
        if (a.number < TwinOffset) {
            apply(a, slotOf(a.number));
            apply(a, slotOf(a.number) + TwinOffset);
        }
    }
}
