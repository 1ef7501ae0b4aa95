#include "document/QuoteRule.h"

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
    if (watched != m_pane || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->text() != QLatin1String("\"") || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        || m_pane->isReadOnly())
        return false;
    m_pane->insertWrapped(QStringLiteral("\""), QStringLiteral("\""));
    if (m_typed)
        m_typed(m_pane);
    return true;
}
