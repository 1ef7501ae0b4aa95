// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/TextAreaTag.h"
#include "wizards/WizardDialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// "Textarea": a TEXTAREA with its size, wrapping and default text.
class TFTextDlg : public WizardDialog
{
    Q_OBJECT
public:
    explicit TFTextDlg(QWidget *parent = nullptr);

    TextAreaValues values() const;

    static std::optional<TextAreaValues> ask(QWidget *parent);

private:
    QLineEdit *m_name;
    QSpinBox *m_columns;
    QSpinBox *m_rows;
    QComboBox *m_wrap;
    QPlainTextEdit *m_text;
};
