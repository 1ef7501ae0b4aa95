// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct TextAreaValues {
    enum class Wrap { None, Off, Virtual, Physical }; // None: no item chosen
    QString name;
    int columns = 0;
    int rows = 0;
    Wrap wrap = Wrap::None;
    QString text; // the default text, as typed
};

// "<TEXTAREA ...>" followed directly by the default text; the closing text is textAreaClose.
QString textAreaOpen(const TextAreaValues &values);
inline const QString textAreaClose = QStringLiteral("</TEXTAREA>");
