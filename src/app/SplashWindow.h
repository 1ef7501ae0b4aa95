// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

// The start-up picture with the program's title, shown while the main window is built.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);

    // Shows the window and paints it at once, before the event loop runs.
    void showNow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The whole picture, drawn once: repaints only copy it.
    QPixmap render() const;
    QPixmap m_picture;
};
