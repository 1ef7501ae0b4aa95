// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

class QLabel;

// The five panels of the status bar: changed state, line, column, insert mode, hint.
class StatusPanels : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusPanels(QWidget *parent = nullptr);

    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);
    // Panel 4: "Podpowiedź: " and the hint on one line.
    void showHint(const QString &hint);
    // The open file's encoding, at the far right; hidden while the script has no file.
    void setEncodingText(const QString &text);
    QString encodingText() const;

private:
    void fitText(int index, const QString &text);

    QLabel *m_panels[5];
    QLabel *m_encoding;
};
