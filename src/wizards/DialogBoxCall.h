// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The alert, confirm or prompt call of the dialog-box wizard.
struct DialogBoxValues {
    enum class Kind { Alert, Confirm, Prompt };
    Kind kind = Kind::Alert;
    QString message;
    QString defaultText; // prompt only
};

QString dialogBoxCall(const DialogBoxValues &values);
