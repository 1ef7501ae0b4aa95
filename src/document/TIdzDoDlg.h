// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QSpinBox;

// Go to line: a line number from 1 to the pane's line count, starting at the caret's line.
class TIdzDoDlg : public QDialog
{
    Q_OBJECT
public:
    TIdzDoDlg(int lineCount, int currentLine, QWidget *parent = nullptr);

    int line() const;
    QSpinBox *spinBox() const { return m_spin; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QSpinBox *m_spin;
};
