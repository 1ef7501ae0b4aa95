// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RecentFiles.h"

#include "platform/SettingsStore.h"

namespace {
QString key(int i)
{
    // Slots are counted from 0 in the code but named from 1: slot 0 is "Recent/File1".
    return QStringLiteral("Recent/File%1").arg(i + 1);
}
} // namespace

namespace RecentFiles {

QStringList withFile(QStringList list, const QString &path)
{
    // For [a, b, c] with b the result is [b, a, c]; an eleventh entry falls off the end.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > Limit)
        list.removeLast();
    return list;
}

QStringList load(const SettingsStore &store)
{
    QStringList list;
    for (int i = 0; i < Limit; ++i) {
        const QString path = store.readString(key(i));
        // Empty and repeated slots are skipped, so the entries after them move up.
        if (!path.isEmpty() && !list.contains(path))
            list.append(path);
    }
    return list;
}

bool save(SettingsStore &store, const QStringList &list)
{
    for (int i = 0; i < Limit; ++i)
        store.writeString(key(i), list.value(i));
    return store.sync();
}

} // namespace RecentFiles
