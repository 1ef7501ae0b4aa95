// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/Folding.h"

#include "highlight/QsciHeaders.h"

namespace Folding {

using Sci = QsciScintillaBase;

void foldAll(QsciScintilla *editor)
{
    // Fold levels come with the styling: every line must be styled before all can fold.
    editor->SendScintilla(Sci::SCI_COLOURISE, editor->SendScintilla(Sci::SCI_GETENDSTYLED), -1L);
    // Scintilla folds the outermost blocks only (and hides what they hold).
    editor->SendScintilla(Sci::SCI_FOLDALL, ulong(Sci::SC_FOLDACTION_CONTRACT));
    const long lines = editor->SendScintilla(Sci::SCI_GETLINECOUNT);
    for (long line = 0; line < lines; ++line) {
        const long level = editor->SendScintilla(Sci::SCI_GETFOLDLEVEL, ulong(line));
        if ((level & Sci::SC_FOLDLEVELHEADERFLAG) && editor->SendScintilla(Sci::SCI_GETFOLDEXPANDED, ulong(line)))
            editor->SendScintilla(Sci::SCI_SETFOLDEXPANDED, ulong(line), 0L);
    }
    editor->SendScintilla(Sci::SCI_SCROLLCARET);
}

void unfoldAll(QsciScintilla *editor)
{
    editor->SendScintilla(Sci::SCI_FOLDALL, ulong(Sci::SC_FOLDACTION_EXPAND));
    editor->SendScintilla(Sci::SCI_SCROLLCARET);
}

} // namespace Folding
