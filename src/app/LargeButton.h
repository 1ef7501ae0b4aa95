// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

// A large panel button: glyph above a caption that wraps onto several lines.
class LargeButton : public QToolButton
{
    Q_OBJECT
public:
    explicit LargeButton(QWidget *parent = nullptr);

    // The hint still reaches the status bar; only the pop-up is switched off.
    void setToolTipShown(bool shown) { m_toolTipShown = shown; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_toolTipShown = true;
};
