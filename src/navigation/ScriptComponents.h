// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The two panes a component can come from.
enum ScriptSection : int { HeadSection = 0, BodySection = 1 };

// One line of a script that opens a function, loop, condition, with/switch block or Sub.
struct ScriptComponent {
    QString caption;   // the line up to its first ")", tabs removed, blanks trimmed
    int section = HeadSection;
    int line = 0;      // 0-based line index in its pane

    bool operator==(const ScriptComponent &) const = default;
};

// "Head" or "Body", as the navigator's section column shows it.
QString ScriptSectionName(int section);

// Scans one pane's text (CR LF, LF or CR line ends) in that pane's keyword order, one entry per
// keyword found on a line that has a ")"; the result is in scan order, unsorted.
QList<ScriptComponent> ScanScriptSection(QStringView text, int section);

// Both panes, head first, then one stable locale-aware sort by caption.
QList<ScriptComponent> ScanScriptComponents(const QString &head, const QString &body);
