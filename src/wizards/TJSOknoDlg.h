// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/WindowOpenCall.h"
#include "wizards/WizardDialog.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

// "Ustawienia nowego okna": the window.open wizard.
class TJSOknoDlg : public WizardDialog
{
    Q_OBJECT
public:
    explicit TJSOknoDlg(QWidget *parent = nullptr);

    WindowOpenValues values() const;

    static std::optional<WindowOpenValues> ask(QWidget *parent);

private:
    QLineEdit *m_url;
    QLineEdit *m_title;
    QSpinBox *m_width;
    QSpinBox *m_height;
    QList<QCheckBox *> m_features; // in the order their features are written
};
