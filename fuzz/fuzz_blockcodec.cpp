// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the block decompressor and the compiled scheme it unpacks: any bytes must
// decode or be refused without a crash or a runaway allocation; whatever decodes, and the input
// itself, must survive compress -> decompress unchanged.
#include "highlight/BlockCodec.h"
#include "highlight/CompiledScheme.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));

    const std::optional<QByteArray> plain = BlockCodec::decompress(input);
    if (plain) {
        if (plain->size() != qsizetype(qFromLittleEndian<quint32>(data + 4)) || plain->size() > BlockCodec::MaxOutput)
            std::abort();
        if (BlockCodec::decompress(BlockCodec::compress(*plain)) != plain)
            std::abort();
    }
    if (BlockCodec::decompress(BlockCodec::compress(input)) != input.toByteArray())
        std::abort();

    // The same bytes as the body of a compiled scheme with a valid header.
    QByteArray scheme(6, char(0));
    qToLittleEndian(CompiledScheme::FormatNumber, scheme.data());
    qToLittleEndian(quint32(size), scheme.data() + 2);
    scheme.append(input);
    const CompiledScheme::Unpacked unpacked = CompiledScheme::unpack(scheme, QStringLiteral("fuzz"));
    if (unpacked.settings.has_value() == !unpacked.error.isEmpty())
        std::abort();
    return 0;
}
