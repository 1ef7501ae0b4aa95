// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/LineNumberMargin.h"

#include "highlight/QsciHeaders.h"

void fitLineNumberMargin(QsciScintilla *editor)
{
    if (!editor->marginLineNumbers(0) || editor->marginWidth(0) == 0)
        return;
    const long lines = editor->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    const int digits = int(QString::number(qMax(1L, lines)).size());
    // Scintilla draws the number against the margin's right edge with a little space on the
    // left: one digit more than the number keeps its first digit whole. Never fewer than four,
    // so short scripts keep the margin they always had.
    const QString sample(qMax(3, digits) + 1, QLatin1Char('9'));
    const QByteArray digitsText = sample.toLatin1();
    const int width = int(editor->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                                static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER),
                                                digitsText.constData()));
    if (width != editor->marginWidth(0))
        editor->setMarginWidth(0, width);
}
