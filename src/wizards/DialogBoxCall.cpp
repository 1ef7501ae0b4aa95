// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/DialogBoxCall.h"

// Builds the wizard's JavaScript call, placing the message (and for a prompt the default text) as
// given between double quotes. Example: a prompt with "Name?" and "x" gives prompt("Name?","x");.
// Alert falls through to the alert call.
QString dialogBoxCall(const DialogBoxValues &v)
{
    switch (v.kind) {
    case DialogBoxValues::Kind::Confirm:
        return QStringLiteral("confirm(\"") + v.message + QStringLiteral("\");");
    case DialogBoxValues::Kind::Prompt:
        return QStringLiteral("prompt(\"") + v.message + QStringLiteral("\",\"") + v.defaultText
               + QStringLiteral("\");");
    case DialogBoxValues::Kind::Alert:
        break;
    }
    return QStringLiteral("alert(\"") + v.message + QStringLiteral("\");");
}
