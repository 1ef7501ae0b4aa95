#pragma once

#include <QToolButton>

// A large panel button: glyph above a caption that wraps onto several lines.
class LargeButton : public QToolButton
{
    Q_OBJECT
public:
    explicit LargeButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
