// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QToolButton>

// A button showing a colour that drops down the 4 x 5 palette and "&Inny" (the colour dialog).
class ColourButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ColourButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color); // by program: no colorPicked

    // The user's pick, from the palette or the dialog.
    void pick(const QColor &color);

Q_SIGNALS:
    void colorPicked(const QColor &color);

private:
    void chooseOther();

    QColor m_color{0xC0, 0xC0, 0xC0};
};
