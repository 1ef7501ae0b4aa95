// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/AutoIndent.h"

#include "highlight/QsciHeaders.h"

#include <QKeyEvent>

AutoIndent::AutoIndent(QsciScintilla *editor, QObject *parent)
    : QObject(parent), m_editor(editor)
{
    // The filter sees the editor's key presses before the editor handles them.
    editor->installEventFilter(this);
}

bool AutoIndent::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false passes the event on, so a disabled or read-only editor keeps the editor's
    // own handling of Return.
    if (watched != m_editor || !m_enabled || event->type() != QEvent::KeyPress || m_editor->isReadOnly())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Ctrl, Alt or Meta with Return is left to the editor; Shift+Return still gets the
    // indentation.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Return in an open list chooses the entry.
    if (m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE))
        return false;
    newLine();
    // The event is consumed so the editor does not insert a second line break.
    return true;
}

void AutoIndent::newLine()
{
    QsciScintilla *e = m_editor;
    e->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    e->SendScintilla(QsciScintillaBase::SCI_NEWLINE);
    const int carets = int(e->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS));
    // Each caret is read after the line break, and the line above the caret's line supplies the
    // indentation to copy.
    for (int n = 0; n < carets; ++n) {
        const long caret = e->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARET, ulong(n));
        const long line = e->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(caret));
        if (line == 0)
            continue;
        const long from = e->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line - 1));
        const long to = e->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, ulong(line - 1));
        long blank = from;
        while (blank < to) {
            const int c = int(e->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, ulong(blank)));
            if (c != ' ' && c != '\t')
                break;
            ++blank;
        }
        // Nothing to copy when the line above starts with neither a space nor a tab.
        if (blank == from)
            continue;
        // The indentation is copied out before inserting, since SCI_GETRANGEPOINTER points into
        // the document's buffer, which the insertion can move.
        const QByteArray indent(reinterpret_cast<const char *>(
                                    e->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, ulong(from), blank - from)),
                                blank - from);
        e->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, ulong(caret), indent.constData());
        const long after = caret + long(indent.size());
        // Caret and anchor both go after the indentation, leaving an empty selection there.
        e->SendScintilla(QsciScintillaBase::SCI_SETSELECTIONNCARET, ulong(n), after);
        e->SendScintilla(QsciScintillaBase::SCI_SETSELECTIONNANCHOR, ulong(n), after);
    }
    e->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    e->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
}
