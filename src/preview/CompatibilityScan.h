// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

#include "document/ScriptFragments.h"
#include "preview/ConsoleEntry.h"

// Finds in a script what today's browsers no longer support (document.all, VBScript blocks,
// <BLINK> ...). The patterns and their messages are data; text, comments and strings, as the
// highlighting recognizer tells them apart, are never reported.
namespace CompatibilityScan {

struct Rule {
    // Script: code and attribute values; Markup: tags and attribute values; Written: the strings
    // of scripts (markup that a script writes); Code: code and its strings.
    enum class Where { Script, Markup, Written, Code };
    QString id;
    Where where = Where::Script;
    QRegularExpression pattern;
    QRegularExpression unless; // anywhere in the script, silences the rule; empty pattern: none
    QString message;
};

struct Finding {
    QString ruleId;
    ScriptLocation where;
    QString message;

    bool operator==(const Finding &) const = default;
};

// Rules from their tab-separated text; a broken line makes the result empty, with *error set.
QList<Rule> ParseRules(const QString &text, QString *error = nullptr);
// The program's own table.
const QList<Rule> &BuiltInRules();

// Both fragments, head first, line by line; a rule counts once per line. Linear in the text.
QList<Finding> Scan(const ScriptFragments &script, const QList<Rule> &rules = BuiltInRules());

// The findings as warnings of the console.
QList<ConsoleEntry> AsEntries(const QList<Finding> &findings);

} // namespace CompatibilityScan
