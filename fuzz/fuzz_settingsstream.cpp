// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the editor settings stream reader: any bytes must read without a crash,
// and settings that read cleanly must write and read back to the same stream.
#include "highlight/SettingsStream.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qsizetype used = -1;
    const std::optional<EditorSettings> first =
        SettingsStream::read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), &used);
    if (!first)
        return 0;
    if (used < 0 || used > qsizetype(size))
        std::abort();
    // Text the 8-bit code page cannot hold is replaced on the first write; from then on it is stable.
    const QByteArray written = SettingsStream::write(*first);
    qsizetype usedAgain = -1;
    const std::optional<EditorSettings> second = SettingsStream::read(written, &usedAgain);
    if (!second || usedAgain != written.size() || SettingsStream::write(*second) != written)
        std::abort();
    return 0;
}
