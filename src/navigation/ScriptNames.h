// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// A name the script itself defines: a function or Sub with its parameter list, or a variable.
struct ScriptName {
    QString name;
    QString parameters; // "(a, b)" as written for a function, empty for a variable
    bool function = false;

    bool operator==(const ScriptName &) const = default;
};

// The definitions in a script's text (UTF-8), in text order, each name once (its first
// definition): "function" and "Sub" headers, and the names declared by var, let, const and
// Dim (every one of a list: "var a = f(1, 2), b"). Keywords match in any case, like the
// navigator's scan; a header without "(" on its line gets "()".
QList<ScriptName> ScanScriptNames(QByteArrayView utf8);
