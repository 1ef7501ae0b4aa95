// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "library/builtin/PageValues.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

// The headliner entry dialog `THeadLinDlg`: one line of the headliner list.
class HeadlinerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HeadlinerDialog(QWidget *parent = nullptr);

    // Pre-fills the fields; effect and window select only an entry of their lists.
    void setRow(const HeadlinerRow &row);
    // The fields as a row; an effect left unchosen becomes "Static", so the script never
    // gets an empty effect argument.
    HeadlinerRow row() const;

private:
    QLineEdit *m_text;
    QLineEdit *m_url;
    QComboBox *m_window;
    QComboBox *m_effect;
    QSpinBox *m_wait;
};
