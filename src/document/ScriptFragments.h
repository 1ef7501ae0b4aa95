// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One script: what goes into a page's HEAD and what goes into its BODY, CR LF line ends.
struct ScriptFragments {
    QString head;
    QString body;

    bool operator==(const ScriptFragments &) const = default;
};
