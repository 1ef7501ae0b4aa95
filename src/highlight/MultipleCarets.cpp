// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/MultipleCarets.h"

#include "highlight/QsciHeaders.h"

#include <QKeyEvent>
#include <QMouseEvent>

using Sci = QsciScintillaBase;

// Turns on Scintilla's multiple selection, typing into additional selections, and pasting into
// each selection. Key events are filtered on the editor itself and mouse presses on its viewport.
MultipleCarets::MultipleCarets(QsciScintilla *editor, QObject *parent)
    : QObject(parent), m_editor(editor)
{
    editor->SendScintilla(Sci::SCI_SETMULTIPLESELECTION, 1UL);
    editor->SendScintilla(Sci::SCI_SETADDITIONALSELECTIONTYPING, 1UL);
    editor->SendScintilla(Sci::SCI_SETMULTIPASTE, ulong(Sci::SC_MULTIPASTE_EACH));
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
}

bool MultipleCarets::eventFilter(QObject *watched, QEvent *event)
{
    // The QPointer reads null once the editor is destroyed, and events then pass through
    // untouched.
    if (!m_editor)
        return false;
    if (event->type() == QEvent::KeyPress && watched == m_editor) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // With more than one selection, Esc collapses them to one empty selection at the main
        // caret. The key is still passed on, so Escape's other handling runs as well.
        if (key->key() == Qt::Key_Escape && m_editor->SendScintilla(Sci::SCI_GETSELECTIONS) > 1) {
            const long caret = m_editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
            m_editor->SendScintilla(Sci::SCI_SETSELECTION, ulong(caret), caret);
        }
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress || watched != m_editor->viewport())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const Qt::KeyboardModifiers mods = mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Only a left click with Ctrl alone adds a caret; Ctrl+Shift, Ctrl+Alt and plain clicks reach
    // Scintilla as usual.
    if (mouse->button() != Qt::LeftButton || mods != Qt::ControlModifier)
        return false;
    const QPoint at = mouse->position().toPoint();
    int textLeft = 0;
    // The widths of margins 0 to 4 together give the x where text starts.
    for (int margin = 0; margin < 5; ++margin)
        textLeft += m_editor->marginWidth(margin);
    if (at.x() < textLeft)
        return false; // a margin's own click
    // Equal caret and anchor make an empty selection at the clicked position. Returning true
    // swallows the press, so Scintilla does not treat it as a plain click that replaces the
    // existing selections.
    const long pos = m_editor->SendScintilla(Sci::SCI_POSITIONFROMPOINT, ulong(at.x()), long(at.y()));
    m_editor->setFocus();
    m_editor->SendScintilla(Sci::SCI_ADDSELECTION, ulong(pos), pos);
    return true;
}
