// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PaneRules.h"

#include "document/EditorPane.h"

PaneRules::PaneRules(QObject *parent)
    : QObject(parent)
{
}

// Emitting panesSet lets every forEachPane caller attach to the new panes.
void PaneRules::setPanes(EditorPane *head, EditorPane *body)
{
    m_head = head;
    m_body = body;
    // SM1Exit / SM2Exit
    connect(head, &EditorPane::exited, this, [this] { m_flag = Head; });
    connect(body, &EditorPane::exited, this, [this] { m_flag = Body; });
    Q_EMIT panesSet(head, body);
}

void PaneRules::setLastFocus(const EditorPane *pane)
{
    // A pane that is neither of the two leaves the flag as it was.
    if (pane == m_head)
        m_flag = Head;
    else if (pane == m_body)
        m_flag = Body;
}

EditorPane *PaneRules::ruleA() const
{
    // Any flag other than Body gives the head pane.
    return m_flag == Body ? m_body : m_head;
}

EditorPane *PaneRules::ruleB() const
{
    // Without panes this gives the body pointer, which is then null.
    return m_head && m_head->hasFocus() ? m_head : m_body;
}

ScriptFragments PaneRules::fragments() const
{
    if (!hasPanes())
        return {};
    return {m_head->contractText(), m_body->contractText()};
}

void PaneRules::append(const ScriptFragments &script)
{
    if (!hasPanes())
        return;
    // Each pane gets only its own fragment, through setContractText.
    m_head->setContractText(m_head->contractText() + script.head);
    m_body->setContractText(m_body->contractText() + script.body);
}

void PaneRules::forEachPane(QObject *context, const std::function<void(EditorPane *)> &attach)
{
    if (hasPanes()) {
        attach(m_head);
        attach(m_body);
    }
    // Later panes come through panesSet, and the connection ends when context is destroyed.
    connect(this, &PaneRules::panesSet, context, [attach](EditorPane *head, EditorPane *body) {
        attach(head);
        attach(body);
    });
}
