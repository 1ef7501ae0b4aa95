// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSplitter;
class QWidget;

// Keeps the first widget of a two-way splitter at the size the user chose, but never so large
// that the second one stops being usable: in a small window both halves stay visible. It also
// remembers the size the first widget had when it was last on screen, which is what is kept
// between runs (a hidden panel's own size is meaningless).
class SplitKeeper : public QObject
{
    Q_OBJECT
public:
    // At most this share of the splitter goes to the first widget.
    static constexpr double MaxShare = 0.5;

    SplitKeeper(QSplitter *splitter, int wanted);

    // Size of the first widget when it was last shown (the wanted size until then).
    int shownSize() const { return m_shown; }
    // Applies the wanted size to the splitter as it is laid out now.
    void apply();

    static SplitKeeper *of(const QSplitter *splitter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int extent(const QWidget *w) const;
    void applyLater();

    QSplitter *m_splitter;
    int m_wanted;
    int m_shown;
    bool m_pending = false;
    bool m_applying = false;
};
