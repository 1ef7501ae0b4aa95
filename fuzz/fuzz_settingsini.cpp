// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the settings INI file and the parsing of its values. The bytes are the INI
// file; every key it holds is read as a number, a flag, text and bytes, as the window's settings
// and the program paths are. Number parsing must agree with itself: a value either parses (then
// both fallbacks give the same number, and its decimal form parses back to it) or gives the
// fallback.
#include "platform/SettingsStore.h"

#include <QSettings>
#include <QTemporaryFile>

#include <cstdint>
#include <cstdlib>

namespace {

void checkValue(const QString &text)
{
    const int a = ParseSettingsInt(text, 17);
    const int b = ParseSettingsInt(text, -4);
    if (a != b) {
        if (a != 17 || b != -4)
            std::abort();
        if (ParseSettingsFlag(text, true) != true || ParseSettingsFlag(text, false) != false)
            std::abort();
        return;
    }
    if (ParseSettingsInt(QString::number(a), a == 5 ? 6 : 5) != a)
        std::abort();
    if (ParseSettingsFlag(text, false) != (a != 0) || ParseSettingsFlag(text, true) != (a != 0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkValue(QString::fromUtf8(bytes));

    // A new file each time: QSettings caches what it read by file name.
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        std::abort();
    file.close();

    QStringList keys;
    {
        const QSettings ini(file.fileName(), QSettings::IniFormat);
        keys = ini.allKeys();
    }
    const SettingsStore store(file.fileName());
    const QString base = QStringLiteral("1.6/");
    for (const QString &key : std::as_const(keys)) {
        const QString app = key.startsWith(base) ? key.mid(base.size()) : QString();
        if (!app.isEmpty()) {
            const QString text = store.readString(app);
            checkValue(text);
            if (store.readInt(app, 3) != ParseSettingsInt(text, 3) || store.readFlag(app, true) != ParseSettingsFlag(text, true))
                std::abort();
            (void)store.readBytes(app);
        }
        if (key.startsWith(QLatin1String("AppPaths/")))
            (void)store.appPath(key.mid(9).toUpper());
    }
    return 0;
}
