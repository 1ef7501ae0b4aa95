// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/WindowOpenCall.h"

#include <utility>

// Each ticked feature adds its name and a comma, then height and width follow when not 0. A
// trailing comma is chopped. For example, toolbar only and height 300 give window.open('u', 't',
// 'toolbar,height=300'); with nothing set the third argument is ''.
QString windowOpenCall(const WindowOpenValues &v)
{
    const std::pair<bool, const char *> features[] = {
        {v.toolbar, "toolbar,"},   {v.menubar, "menubar,"},   {v.scrollbars, "scrollbars,"},
        {v.resizable, "resizable,"}, {v.status, "status,"},   {v.location, "location,"},
        {v.directories, "directories,"}, {v.copyhistory, "copyhistory,"},
    };
    // The address and title are placed between the quotes exactly as typed.
    QString call = QStringLiteral("window.open('") + v.url + QStringLiteral("', '") + v.title
                   + QStringLiteral("', '");
    for (const auto &[ticked, feature] : features) {
        if (ticked)
            call += QLatin1StringView(feature);
    }
    if (v.height != 0)
        call += QStringLiteral("height=%1,").arg(v.height);
    if (v.width != 0)
        call += QStringLiteral("width=%1").arg(v.width);
    // Only width is written without a comma, so this removes the comma left when the width is 0.
    if (call.endsWith(u','))
        call.chop(1);
    return call + QStringLiteral("');");
}
