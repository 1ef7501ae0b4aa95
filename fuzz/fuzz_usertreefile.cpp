// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the tree file reader: any bytes must read without a crash, and a tree that
// read cleanly must survive a write and a second read unchanged.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "library/user/UserTreeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const UserTreeReadResult first = ParseUserTreeText(text);
    const UserTreeReadResult second = ParseUserTreeText(BuildUserTreeText(first.tree));
    // A root node named 0x1A (from an indented line) cannot be written back: that line ends the file.
    bool endMarkerRoot = false;
    for (const UserTreeNode &root : first.tree.roots)
        endMarkerRoot = endMarkerRoot || root.text == u"\x1A";
    if (!endMarkerRoot && (!second.ok || !(second.tree == first.tree)))
        std::abort();
    return 0;
}
