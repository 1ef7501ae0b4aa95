// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/WordSelection.h"

#include <QEvent>

#include "highlight/QsciHeaders.h"

WordSelection::WordSelection(QsciScintilla *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    editor->viewport()->installEventFilter(this);
}

bool WordSelection::eventFilter(QObject *watched, QEvent *event)
{
    // Scintilla selects a word only on the double-click event; the second press before it has
    // already put the caret where the click landed.
    return !m_enabled && event->type() == QEvent::MouseButtonDblClick && m_editor
           && watched == m_editor->viewport();
}
