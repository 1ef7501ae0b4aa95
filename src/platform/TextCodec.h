// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Script files are 8-bit Windows-1250 as on the original platform, but Linux editors write UTF-8
// and users can type characters Windows-1250 cannot hold; these two rules keep both readable
// and make every text the program writes read back unchanged.
namespace TextCodec {

enum class Encoding { Windows1250, Utf8, Utf8Bom };

// "Windows-1250" or "UTF-8" (with or without the mark), as the status bar shows it.
QString encodingName(Encoding encoding);

// Bytes of a file to text: a UTF-8 BOM means UTF-8; valid UTF-8 that has non-ASCII bytes reads as
// UTF-8 unless all those bytes are Windows-1250 Polish letters; anything else as Windows-1250.
// A NUL character ends the text; *cutAtNul tells whether one did, *encoding how it was read.
QString decode(const QByteArray &bytes, bool *cutAtNul = nullptr, Encoding *encoding = nullptr);

// When decode() would give the bytes' own characters, as UTF-8 reads them (ASCII, UTF-8, valid
// UTF-8 after a BOM): the encoding it reports, with *from where the text starts (past a BOM).
// Nothing otherwise. The content must hold no NUL (decode ends the text at one).
std::optional<Encoding> readsUnchanged(QByteArrayView content, qsizetype *from);

// Windows-1250 when every character has a Windows-1250 byte and the bytes read back as the same
// text, else UTF-8 with a BOM. *used says which.
QByteArray encode(const QString &text, Encoding *used = nullptr);

// The text in the encoding asked for; nothing when those bytes would not read back as the same
// text (a character Windows-1250 lacks, or UTF-8 without the mark that would read as Windows-1250).
std::optional<QByteArray> encodeAs(const QString &text, Encoding encoding);

// The first character of the text Windows-1250 has no byte for, or -1.
qsizetype firstOutsideWindows1250(const QString &text);

bool fitsWindows1250(const QString &text);

// Strict UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
bool isValidUtf8(const char *data, qsizetype size);

} // namespace TextCodec
