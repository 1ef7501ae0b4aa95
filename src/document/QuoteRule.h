// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class EditorPane;

// Typing a double quote puts two, around the selection or with the caret between them.
class QuoteRule : public QObject
{
    Q_OBJECT
public:
    // `typed` runs after each quote put in (the pane refresh).
    QuoteRule(EditorPane *pane, std::function<void(EditorPane *)> typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void quoteEveryCaret();

    EditorPane *m_pane;
    std::function<void(EditorPane *)> m_typed;
};
