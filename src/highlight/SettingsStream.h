// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/EditorSettings.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The stored form of the editor settings (the editor settings file): little-endian integers,
// 8-bit Windows-1250 strings. Reading checks every length and count against the data left, so
// damaged or hostile input gives nothing instead of a crash.
namespace SettingsStream {

QByteArray write(const EditorSettings &settings);
// `consumed`, when given, receives the number of bytes the settings took.
std::optional<EditorSettings> read(QByteArrayView data, qsizetype *consumed = nullptr);

// The key-assignment part alone (commands, then bindings).
QByteArray writeKeyAssignments(const EditorSettings &settings);

} // namespace SettingsStream
