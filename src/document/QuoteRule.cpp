// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/QuoteRule.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>
#include <numeric>

#include "document/EditorPane.h"

QuoteRule::QuoteRule(EditorPane *pane, std::function<void(EditorPane *)> typed)
    : QObject(pane)
    , m_pane(pane)
    , m_typed(std::move(typed))
{
    pane->installEventFilter(this);
}

bool QuoteRule::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pane || m_pane->isReadOnly())
        return false;
    const QString quote = QStringLiteral("\"");
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->text() != quote || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
    } else if (event->type() == QEvent::InputMethod) {
        // A quote composed with a dead key arrives as committed input.
        const auto *input = static_cast<QInputMethodEvent *>(event);
        if (input->commitString() != quote || !input->preeditString().isEmpty())
            return false;
    } else {
        return false;
    }
    if (m_pane->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) > 1)
        quoteEveryCaret();
    else
        m_pane->insertWrapped(QStringLiteral("\""), QStringLiteral("\""));
    if (m_typed)
        m_typed(m_pane);
    return true;
}

// With several carets each one gets its pair of quotes, or its selection is wrapped in them.
// The last one first, so that no insertion moves a selection not yet done; where each ends up
// is counted here rather than left to Scintilla.
void QuoteRule::quoteEveryCaret()
{
    using Sci = QsciScintillaBase;
    struct Range { long anchor, caret; };
    QList<Range> ranges;
    const int count = int(m_pane->SendScintilla(Sci::SCI_GETSELECTIONS));
    for (int n = 0; n < count; ++n)
        ranges.append({m_pane->SendScintilla(Sci::SCI_GETSELECTIONNANCHOR, ulong(n)),
                       m_pane->SendScintilla(Sci::SCI_GETSELECTIONNCARET, ulong(n))});
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    const auto start = [&ranges](int n) { return qMin(ranges[n].anchor, ranges[n].caret); };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return start(a) > start(b); });
    m_pane->beginUndoAction();
    for (const int n : order) {
        m_pane->SendScintilla(Sci::SCI_INSERTTEXT, ulong(qMax(ranges[n].anchor, ranges[n].caret)), "\"");
        m_pane->SendScintilla(Sci::SCI_INSERTTEXT, ulong(start(n)), "\"");
    }
    m_pane->endUndoAction();
    for (int n = 0; n < count; ++n) {
        const long before = 2 * std::count_if(order.begin(), order.end(), [&](int o) { return start(o) < start(n); });
        m_pane->SendScintilla(Sci::SCI_SETSELECTIONNANCHOR, ulong(n), ranges[n].anchor + 1 + before);
        m_pane->SendScintilla(Sci::SCI_SETSELECTIONNCARET, ulong(n), ranges[n].caret + 1 + before);
    }
}
