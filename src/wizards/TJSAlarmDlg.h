// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/DialogBoxCall.h"
#include "wizards/WizardDialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// "Okienko dialogowe": an alert, confirm or prompt call.
class TJSAlarmDlg : public WizardDialog
{
    Q_OBJECT
public:
    explicit TJSAlarmDlg(QWidget *parent = nullptr);

    DialogBoxValues values() const;

    static std::optional<DialogBoxValues> ask(QWidget *parent);

private:
    // Connected to every kind button's toggled signal; it also runs once from the constructor.
    void kindChosen();

    QRadioButton *m_alert;
    QRadioButton *m_confirm;
    QRadioButton *m_prompt;
    QLineEdit *m_message;
    // Kept so kindChosen can enable it together with m_default.
    QLabel *m_defaultLabel;
    QLineEdit *m_default;
};
