// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The block compression of the compiled scheme: "WRZL", the 32-bit uncompressed length, then
// blocks of at most 32768 uncompressed bytes, each a 16-bit compressed length and its data.
namespace BlockCodec {

constexpr qsizetype BlockSize = 32768;
// Refuses to expand anything claiming more than this.
constexpr qsizetype MaxOutput = 64 * 1024 * 1024;

QByteArray compress(QByteArrayView data);
// Nothing when the stream is damaged, truncated or claims more than MaxOutput bytes.
std::optional<QByteArray> decompress(QByteArrayView stream);

} // namespace BlockCodec
