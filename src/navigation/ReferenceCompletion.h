// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "navigation/CompletionPlace.h"
#include "navigation/ScriptNamesCache.h"

#include <QKeyCombination>
#include <QObject>

class EditorPane;

// The reference while typing, attached to the panes: after three letters of a name, or at
// once with Ctrl+J, a list of the entries that fit where the caret is; choosing one inserts it
// as a double click on the reference tree does. "(" after a known function shows its
// parameters in a call tip.
class ReferenceCompletion : public QObject
{
    Q_OBJECT
public:
    explicit ReferenceCompletion(QObject *parent = nullptr);

    void attach(EditorPane *pane);

    static constexpr QKeyCombination ListKey = Qt::CTRL | Qt::Key_J;
    static constexpr int TypedToOpen = 3;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void charAdded(EditorPane *pane, int ch);
    void offer(EditorPane *pane, bool asked);
    void showCallTip(EditorPane *pane);
    void choose(EditorPane *pane, const QString &text, int typedStart);
    CompletionPlace placeAtCaret(EditorPane *pane, QByteArray line) const;

    ScriptNamesCache m_names;
};
