// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <utility>

// Splits a reference text at its first "..": (before, after) when both halves are non-empty,
// otherwise (text, empty) so the text goes in unchanged. The pair feeds InsertWrapped.
std::pair<QString, QString> SplitPlaceholder(const QString &text);

// The fourteen group captions of the reference tree (exact, case-sensitive).
bool IsReferenceGroupName(const QString &text);

// What a reference node inserts: nothing for a root; on a double click nothing for a group
// caption either, while a drop inserts every non-root text.
std::optional<QString> ReferenceInsertText(const QString &text, bool isRoot, bool forDrop);
