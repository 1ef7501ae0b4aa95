// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "document/ScriptFragments.h"

// Outcome of generating a script: the fragment pair, or the message box that refuses it.
struct GenerateResult {
    enum class Icon { Information, Warning, Error };

    bool ok = false;
    ScriptFragments fragments;
    Icon icon = Icon::Information;
    QString caption;
    QString message;

    static GenerateResult success(ScriptFragments f) { return {true, std::move(f), Icon::Information, {}, {}}; }
    static GenerateResult refusal(Icon icon, QString caption, QString message)
    {
        return {false, {}, icon, std::move(caption), std::move(message)};
    }
};
