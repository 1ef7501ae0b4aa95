// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplitKeeper.h"

#include <QEvent>
#include <QSplitter>
#include <QTimer>

// Parented to the splitter, so it goes with it and of() can find it; a negative wanted size
// becomes 0.
SplitKeeper::SplitKeeper(QSplitter *splitter, int wanted)
    : QObject(splitter)
    , m_splitter(splitter)
    , m_wanted(qMax(0, wanted))
    , m_shown(m_wanted)
{
    setObjectName(QStringLiteral("SplitKeeper"));
    // On resize the second widget takes the extra space and the first keeps its size.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->installEventFilter(this);
    // The first widget is watched too, for its showing and for resizes the user makes by dragging.
    if (QWidget *first = splitter->widget(0))
        first->installEventFilter(this);
}

SplitKeeper *SplitKeeper::of(const QSplitter *splitter)
{
    // Only a direct child named SplitKeeper counts; a null splitter gives null.
    return splitter ? splitter->findChild<SplitKeeper *>(QStringLiteral("SplitKeeper"),
                                                         Qt::FindDirectChildrenOnly)
                    : nullptr;
}

int SplitKeeper::extent(const QWidget *w) const
{
    return m_splitter->orientation() == Qt::Horizontal ? w->width() : w->height();
}

void SplitKeeper::apply()
{
    m_pending = false;
    QWidget *first = m_splitter->widget(0);
    QWidget *second = m_splitter->widget(1);
    // Nothing is applied while either half is hidden, since the sizes of a hidden widget mean
    // nothing.
    if (!first || !second || !first->isVisible() || !second->isVisible())
        return;
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0)
        return;
    const QSize min1 = first->minimumSizeHint().expandedTo(first->minimumSize());
    const int minimum = m_splitter->orientation() == Qt::Horizontal ? min1.width() : min1.height();
    // Worked example with total 600 and minimum 150: wanted 400 gives max(min(400, 300), 150) =
    // 300; wanted 100 gives max(100, 150) = 150. The minimum itself is capped at half the total.
    const int size = qMax(qMin(m_wanted, int(total * MaxShare)), qMin(minimum, total / 2));
    if (sizes.value(0) != size) {
        // Marks the resize this call causes, so the filter does not take it for the user's choice.
        m_applying = true;
        m_splitter->setSizes({size, total - size});
        m_applying = false;
    }
    // Read back, since the splitter may not give exactly the requested size.
    m_shown = m_splitter->sizes().value(0);
}

void SplitKeeper::applyLater()
{
    // Several show and resize events in a row lead to one deferred apply.
    if (m_pending)
        return;
    m_pending = true;
    // After the splitter has shared out the new space its own way.
    QTimer::singleShot(0, this, &SplitKeeper::apply);
}

bool SplitKeeper::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (watched == m_splitter && (type == QEvent::Resize || type == QEvent::Show))
        applyLater();
    else if (watched == m_splitter->widget(0)) {
        if (type == QEvent::Show)
            applyLater();
        else if (type == QEvent::Resize && !m_pending && !m_applying && m_splitter->widget(0)->isVisible()
                 && m_splitter->isVisible())
            m_wanted = m_shown = extent(m_splitter->widget(0)); // set by the user or the program
    }
    return false;
}
