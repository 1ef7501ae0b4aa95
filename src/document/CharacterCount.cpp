// Character counting from the start of the document, made logarithmic.
//
// QScintilla's accessibility support turns the byte position of every insertion, deletion and
// caret move into a character offset with SCI_COUNTCHARACTERS from position 0. Scintilla counts
// that by stepping through every UTF-8 character before the position, so at the end of a 15 MB
// pane each key press cost two full scans of the text (hundreds of milliseconds). The library
// makes that call, like every other, through its exported message function; defining that
// function here puts it in front of the library's own. A count from the start then comes from
// Scintilla's UTF-32 line index plus the characters of one line. The index is built the first
// time a count reaches far into a text (one pass, about what that count alone would cost) and
// Scintilla keeps it up to date from then on. Every other message goes on unchanged, through
// the library's overload that takes a pointer argument, which does exactly what this one did.
#include "highlight/QsciHeaders.h"

namespace {

constexpr long ShortCount = 64 * 1024; // bytes a plain count runs through without notice

long sendOn(const QsciScintillaBase *editor, unsigned int msg, unsigned long w, long l)
{
    return editor->SendScintilla(msg, w, reinterpret_cast<void *>(l));
}

} // namespace

long QsciScintillaBase::SendScintilla(unsigned int msg, unsigned long wParam, long lParam) const
{
    if (msg == SCI_COUNTCHARACTERS && wParam == 0 && lParam > ShortCount
        && lParam <= sendOn(this, SCI_GETLENGTH, 0, 0)) {
        if (!(sendOn(this, SCI_GETLINECHARACTERINDEX, 0, 0) & SC_LINECHARACTERINDEX_UTF32))
            sendOn(this, SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF32, 0);
        const long line = sendOn(this, SCI_LINEFROMPOSITION, lParam, 0);
        const long lineStart = sendOn(this, SCI_POSITIONFROMLINE, line, 0);
        return sendOn(this, SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF32)
               + sendOn(this, SCI_COUNTCHARACTERS, lineStart, lParam);
    }
    return sendOn(this, msg, wParam, lParam);
}
