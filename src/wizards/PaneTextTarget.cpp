// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/PaneTextTarget.h"

#include "document/EditorPane.h"

PaneTextTarget::PaneTextTarget(EditorPane *pane, CanFocus canFocus)
    : m_pane(pane)
    , m_canFocus(canFocus)
{
}

bool PaneTextTarget::editorPageShown(const EditorPane *pane)
{
    // Walks up the parent chain to the widget named "TAB_Glowny"; a pane outside such a page gets
    // false.
    const QWidget *w = pane;
    while (w && w->objectName() != QLatin1String("TAB_Glowny"))
        w = w->parentWidget();
    return w && w->isVisible();
}

int PaneTextTarget::caretLine() const
{
    return m_pane->caretLine();
}

int PaneTextTarget::caretColumn() const
{
    return m_pane->caretColumn();
}

int PaneTextTarget::caretPosition() const
{
    return m_pane->caretPosition();
}

QString PaneTextTarget::selectedText() const
{
    return m_pane->selectedContractText();
}

void PaneTextTarget::replaceSelection(const QString &text)
{
    m_pane->replaceSelectionText(text);
}

void PaneTextTarget::setSelection(int start, int length)
{
    m_pane->setSelectionStartPos(start);
    // A zero or negative length sets only the start and leaves the length call out.
    if (length > 0)
        m_pane->setSelectionLengthPos(length);
}

QStringList PaneTextTarget::lines() const
{
    // The pane's text is split on CR LF; a pane with no lines gives an empty list instead of the
    // single empty string that split yields.
    QStringList lines = m_pane->contractText().split(QStringLiteral("\r\n"));
    if (m_pane->lineCount() == 0)
        lines.clear();
    return lines;
}

bool PaneTextTarget::takeFocus()
{
    // Without a canFocus function the pane always takes the focus.
    if (m_canFocus && !m_canFocus(m_pane))
        return false;
    m_pane->setFocus();
    return true;
}
