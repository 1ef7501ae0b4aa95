// Character counting from the start of the document, made logarithmic.
//
// QScintilla's accessibility support turns the byte position of every insertion, deletion and
// caret move into a character offset with SCI_COUNTCHARACTERS from position 0. Scintilla counts
// that by stepping through every UTF-8 character before the position, so at the end of a 15 MB
// pane each key press cost two full scans of the text (hundreds of milliseconds). The library
// makes that call, like every other, through its exported message function; defining that
// function here puts it in front of the library's own. Counts from the start of a document that
// keeps Scintilla's UTF-32 line index (EditorPane does) then come from the index plus the
// characters of one line. Every other message goes on unchanged, through the library's overload
// that takes a pointer argument, which does exactly what this one did.
#include "highlight/QsciHeaders.h"

namespace {

long sendOn(const QsciScintillaBase *editor, unsigned int msg, unsigned long w, long l)
{
    return editor->SendScintilla(msg, w, reinterpret_cast<void *>(l));
}

} // namespace

long QsciScintillaBase::SendScintilla(unsigned int msg, unsigned long wParam, long lParam) const
{
    if (msg == SCI_COUNTCHARACTERS && wParam == 0 && lParam > 0
        && (sendOn(this, SCI_GETLINECHARACTERINDEX, 0, 0) & SC_LINECHARACTERINDEX_UTF32)
        && lParam <= sendOn(this, SCI_GETLENGTH, 0, 0)) {
        const long line = sendOn(this, SCI_LINEFROMPOSITION, lParam, 0);
        const long lineStart = sendOn(this, SCI_POSITIONFROMLINE, line, 0);
        return sendOn(this, SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF32)
               + sendOn(this, SCI_COUNTCHARACTERS, lineStart, lParam);
    }
    return sendOn(this, msg, wParam, lParam);
}
