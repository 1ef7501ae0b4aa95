#include "document/QuoteRule.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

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
        if (key->text() != quote)
            return false;
    } else if (event->type() == QEvent::InputMethod) {
        // A quote composed with a dead key arrives as committed input.
        const auto *input = static_cast<QInputMethodEvent *>(event);
        if (input->commitString() != quote || !input->preeditString().isEmpty())
            return false;
    } else {
        return false;
    }
    m_pane->insertWrapped(QStringLiteral("\""), QStringLiteral("\""));
    if (m_typed)
        m_typed(m_pane);
    return true;
}
