// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The window.open call of the new-window wizard.
struct WindowOpenValues {
    QString url;
    QString title;
    int width = 0;
    int height = 0;
    // In the order their features are written.
    bool toolbar = false;
    bool menubar = false;
    bool scrollbars = false;
    bool resizable = false;
    bool status = false;
    bool location = false;
    bool directories = false;
    bool copyhistory = false;
};

QString windowOpenCall(const WindowOpenValues &values);
