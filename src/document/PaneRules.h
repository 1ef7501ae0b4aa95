// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>

#include "document/ScriptFragments.h"

class EditorPane;

// Which pane a command works on. Rule A: the pane last worked in (the last-focus flag);
// rule B: HEAD_ED when it has the keyboard focus at that moment, else BODY_ED.
class PaneRules : public QObject
{
    Q_OBJECT
public:
    enum Flag { Head = 0, Body = 1 };

    explicit PaneRules(QObject *parent = nullptr);

    // Also tracks the panes' focus: leaving a pane makes it the one last worked in.
    void setPanes(EditorPane *head, EditorPane *body);
    EditorPane *head() const { return m_head; }
    EditorPane *body() const { return m_body; }
    bool hasPanes() const { return m_head && m_body; }

    int lastFocus() const { return m_flag; }
    void setLastFocus(int flag) { m_flag = flag == Body ? Body : Head; }
    void setLastFocus(const EditorPane *pane);

    EditorPane *ruleA() const;
    EditorPane *ruleB() const;

    // The panes' texts as a script (empty without panes).
    ScriptFragments fragments() const;
    // Adds each fragment at the very end of its pane, through the normal text setting.
    void append(const ScriptFragments &script);

    // Calls `attach` with each pane there is now and with each pane made later, for as long as
    // `context` lives: how a behaviour follows the panes whenever the window makes them.
    void forEachPane(QObject *context, const std::function<void(EditorPane *)> &attach);

Q_SIGNALS:
    // The panes exist (the window makes them at its first show, after the commands are bound).
    void panesSet(EditorPane *head, EditorPane *body);

private:
    EditorPane *m_head = nullptr;
    EditorPane *m_body = nullptr;
    int m_flag = Head;
};
