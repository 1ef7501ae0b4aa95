// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScriptFragments.h"
#include "platform/FileWriter.h"
#include "platform/TextCodec.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

// A script file: the HEAD marker line, the head fragment, CR LF, the BODY marker line and the
// body fragment, nothing after it.
inline constexpr QLatin1String HeadMarker("<!-- fragment do sekcji HEAD -->");
inline constexpr QLatin1String BodyMarker("<!-- fragment do sekcji BODY -->");

QString BuildScriptFileText(const QString &head, const QString &body);

// Splits a file text at the first HEAD and BODY markers. Line ends are first normalised as
// JoinLinesCrLf does, so the text ReadTextFile gives and raw text both work.
ScriptFragments ParseScriptFileText(const QString &fileText);

// Reading gives back what writing was given: the CR LF the writer puts before the BODY marker line
// is dropped. *notice and *encoding as ReadTextFile gives them.
bool ReadScriptFile(const QString &path, ScriptFragments &out, QString *error = nullptr,
                    QString *notice = nullptr, TextCodec::Encoding *encoding = nullptr);
// A script's fragments in the form the editor panes hold them (Utf8WithLf).
struct ScriptFileUtf8 {
    QByteArray head;
    QByteArray body;
};

// What ReadScriptFile reads, each fragment as Utf8WithLf gives it. A file whose text is its own
// bytes read as UTF-8 (ASCII, UTF-8) is split as bytes, with no UTF-16 text in between: opening
// a big file then costs little more than reading it.
bool ReadScriptFileUtf8(const QString &path, ScriptFileUtf8 &out, QString *error = nullptr,
                        QString *notice = nullptr, TextCodec::Encoding *encoding = nullptr);
bool WriteScriptFile(const QString &path, const ScriptFragments &f, QString *error = nullptr,
                     FileWriter::Links links = FileWriter::Links::Refuse);
