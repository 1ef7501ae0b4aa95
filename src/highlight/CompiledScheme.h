// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/EditorSettings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The scheme's defaults as they travel with the program: a 16-bit format number, a 32-bit
// length and the block-compressed settings stream followed by the keyword tables.
namespace CompiledScheme {

constexpr quint16 FormatNumber = 48;

QByteArray pack(const EditorSettings &settings, const QByteArray &keywordTables);

struct Unpacked
{
    std::optional<EditorSettings> settings;
    QByteArray keywordTables;
    QString error; // set when nothing could be loaded; names the component and the formats
};
Unpacked unpack(QByteArrayView data, const QString &component);

// The defaults compiled into the program (the scheme resource), or the built-in table when the
// resource cannot be loaded; `error` receives why.
EditorSettings loadDefaults(QString *error = nullptr);

// What the scheme resource must hold: the built-in defaults with the keyword resource.
QByteArray build();

} // namespace CompiledScheme
