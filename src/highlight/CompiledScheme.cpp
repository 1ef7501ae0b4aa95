// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/CompiledScheme.h"

#include "highlight/BlockCodec.h"
#include "highlight/SchemeKeywords.h"
#include "highlight/SettingsStream.h"

#include <QFile>
#include <QtEndian>

namespace CompiledScheme {

QByteArray pack(const EditorSettings &settings, const QByteArray &keywordTables)
{
    const QByteArray body = BlockCodec::compress(SettingsStream::write(settings) + keywordTables);
    // A 6-byte header: the format number in bytes 0 and 1, the body length in bytes 2 to 5, both
    // little-endian.
    QByteArray out(6, char(0));
    qToLittleEndian(FormatNumber, out.data());
    qToLittleEndian(quint32(body.size()), out.data() + 2);
    return out + body;
}

Unpacked unpack(QByteArrayView data, const QString &component)
{
    Unpacked result;
    const QString damaged = QStringLiteral("%1: uszkodzony schemat kolorowania").arg(component);
    if (data.size() < 6) {
        result.error = damaged;
        return result;
    }
    const quint16 format = qFromLittleEndian<quint16>(data.data());
    if (format != FormatNumber) {
        result.error = QStringLiteral("%1: nieprawidłowy format schematu %2 (oczekiwano %3)")
                           .arg(component).arg(format).arg(FormatNumber);
        return result;
    }
    const quint32 length = qFromLittleEndian<quint32>(data.data() + 2);
    // The body must fit inside the data; bytes beyond the stated length are ignored.
    if (length > quint64(data.size() - 6)) {
        result.error = damaged;
        return result;
    }
    const std::optional<QByteArray> plain = BlockCodec::decompress(data.sliced(6, length));
    qsizetype used = 0;
    if (plain)
        result.settings = SettingsStream::read(*plain, &used);
    // A failed decompression leaves settings empty too, so both failures give the same message.
    if (!result.settings) {
        result.error = damaged;
        return result;
    }
    // Reached only with settings set, which needs plain to hold a value.
    result.keywordTables = plain->mid(used);
    return result;
}

QByteArray build()
{
    return pack(EditorSettings::defaults(), SchemeKeywords::resourceText());
}

EditorSettings loadDefaults(QString *error)
{
    QFile file(QStringLiteral(":/highlight/html.scheme"));
    Unpacked unpacked;
    if (file.open(QIODevice::ReadOnly))
        unpacked = unpack(file.readAll(), QStringLiteral("JScriptParser"));
    else
        unpacked.error = QStringLiteral("JScriptParser: brak schematu kolorowania");
    // error ends up empty on success, since unpack sets it only on failure.
    if (error)
        *error = unpacked.error;
    // Falls back to the built-in table whenever the resource is missing or damaged.
    return unpacked.settings ? *unpacked.settings : EditorSettings::defaults();
}

} // namespace CompiledScheme
