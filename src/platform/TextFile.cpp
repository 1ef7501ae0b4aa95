// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

constexpr char16_t Cr = u'\r';
constexpr char16_t Lf = u'\n';

// Flags the 16-bit lanes of a word that hold the given character (exact whenever any lane does).
constexpr quint64 LaneOnes = 0x0001000100010001ULL;
constexpr quint64 LaneHighs = 0x8000800080008000ULL;

// Nonzero exactly when some 16-bit lane equals c. A matching lane becomes zero in x, and
// subtracting one borrows through it and sets its high bit, which ~x keeps. For example, CR in
// lane 0 gives lane 0 of x = 0, and 0 - 1 = 0xFFFF, so the high bit is set. It is used only as a
// yes or no.
quint64 lanesEqual(quint64 word, char16_t c)
{
    const quint64 x = word ^ (LaneOnes * c);
    return (x - LaneOnes) & ~x & LaneHighs;
}

// True when every line already ends with CR LF, so the text can be shared instead of copied.
// Looks at four characters at a time and only inspects a group that holds a CR or an LF.
bool isJoinedCrLf(const QString &raw)
{
    const qsizetype n = raw.size();
    if (n == 0)
        return true;
    // A last line without CR LF fails before any scan; for example "ab" or "a\n" returns false
    // here.
    if (n < 2 || raw.at(n - 2) != Cr || raw.at(n - 1) != Lf)
        return false;
    const char16_t *d = reinterpret_cast<const char16_t *>(raw.constData());
    qsizetype i = 0;
    while (i < n) {
        if (i + 4 <= n) {
            quint64 word;
            std::memcpy(&word, d + i, sizeof word);
            // A group of four with neither CR nor LF is skipped whole. A last group of fewer than
            // four characters always falls through to the character walk.
            if (!(lanesEqual(word, Cr) | lanesEqual(word, Lf))) {
                i += 4;
                continue;
            }
        }
        const qsizetype groupEnd = qMin(i + 4, n);
        for (; i < groupEnd; ++i) {
            if (d[i] == Cr) {
                if (i + 1 >= n || d[i + 1] != Lf)
                    return false;
                ++i; // the LF may start the next group: i then points past it
            } else if (d[i] == Lf) {
                return false;
            }
        }
    }
    return true;
}

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString readFailure(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("Plik \"%1\" nie istnieje.").arg(shown(path));
    if (info.isDir())
        return QStringLiteral("\"%1\" jest folderem, a nie plikiem.").arg(shown(path));
    if (!info.isFile())
        return QStringLiteral("\"%1\" nie jest zwykłym plikiem.").arg(shown(path));
    if (!info.isReadable())
        return QStringLiteral("Brak uprawnień do odczytu pliku \"%1\".").arg(shown(path));
    return QStringLiteral("Nie można odczytać pliku \"%1\".").arg(shown(path));
}

} // namespace

QString JoinLinesCrLf(const QString &raw)
{
    if (isJoinedCrLf(raw))
        return raw;
    const qsizetype n = raw.size();
    QString out;
    // Leaves room for one extra CR per sixteen characters and a final CR LF, so most inputs append
    // without regrowing.
    out.reserve(n + n / 16 + 2);
    const QChar *d = raw.constData();
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] != Cr && d[i] != Lf)
            continue;
        out.append(d + lineStart, i - lineStart);
        out.append(u"\r\n");
        // CR LF counts as one line end. For example, "a\r\r\nb" gives the lines "a", "" and "b"
        // and becomes "a\r\n\r\nb\r\n".
        if (d[i] == Cr && i + 1 < n && d[i + 1] == Lf)
            ++i;
        lineStart = i + 1;
    }
    // A last line without an end gets one. When the text already ended with a line end, lineStart
    // equals n and nothing is added.
    if (lineStart < n) {
        out.append(d + lineStart, n - lineStart);
        out.append(u"\r\n");
    }
    return out;
}

QString NulNotice(const QString &path)
{
    return QStringLiteral("Plik \"%1\" zawiera znak NUL; dalsza część pliku nie została wczytana.")
        .arg(shown(path));
}

QByteArray Utf8WithLf(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // The in-place pass runs only when a CR is present; it can only shorten the bytes, so truncate
    // cuts to the length it returns.
    if (bytes.contains('\r'))
        bytes.truncate(JoinLineEndsLf(bytes.data(), bytes.size()));
    return bytes;
}

bool ReadFileBytes(const QString &path, QByteArray &bytes, QString *error)
{
    // Only regular files: a FIFO or a device would block or never end.
    QFile file(path);
    // Tests the path before opening. readFailure then finds the reason, checking existence,
    // folder, other non-regular file and permission in that order.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        setError(error, readFailure(path));
        return false;
    }
    bytes = file.readAll();
    // readAll gives no sign of failure by itself, so the device's error decides.
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("Nie można odczytać pliku \"%1\".").arg(shown(path)));
        return false;
    }
    return true;
}

bool ReadTextFile(const QString &path, QString &text, QString *error, QString *notice,
                  TextCodec::Encoding *encoding)
{
    QByteArray bytes;
    if (!ReadFileBytes(path, bytes, error))
        return false;
    bool cut = false;
    // Decoding comes first, and it ends the text at a NUL; line ends are joined after that.
    // *notice is emptied when nothing was cut, so a reused string never keeps an old message.
    text = JoinLinesCrLf(TextCodec::decode(bytes, &cut, encoding));
    if (notice)
        *notice = cut ? NulNotice(path) : QString();
    return true;
}

bool WriteTextFile(const QString &path, const QString &text, QString *error, FileWriter::Links links)
{
    return FileWriter::writeBytes(path, TextCodec::encode(text), links, error);
}
