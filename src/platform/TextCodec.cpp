// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace TextCodec {

namespace {

constexpr char Cp1250Name[] = "windows-1250";
const QByteArray Utf8Bom("\xEF\xBB\xBF", 3);

// Length of the leading run of ASCII bytes, eight at a time where it can.
qsizetype asciiPrefix(const unsigned char *p, qsizetype size)
{
    constexpr quint64 HighBits = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, 8);
        if (word & HighBits)
            break;
    }
    while (i < size && p[i] < 0x80)
        ++i;
    return i;
}

bool hasNonAscii(const char *data, qsizetype size)
{
    return asciiPrefix(reinterpret_cast<const unsigned char *>(data), size) < size;
}

// The Windows-1250 bytes of ĄĆĘŁŃÓŚŹŻąćęłńóśźż. Some runs of them are valid UTF-8 by accident
// (upper-case "ÓŁ" is D3 A3), while real UTF-8 Polish always has a C3, C4 or C5 byte.
bool isCp1250PolishLetter(unsigned char c)
{
    switch (c) {
    case 0xA5: case 0xC6: case 0xCA: case 0xA3: case 0xD1: case 0xD3: case 0x8C: case 0x8F: case 0xAF:
    case 0xB9: case 0xE6: case 0xEA: case 0xB3: case 0xF1: case 0xF3: case 0x9C: case 0x9F: case 0xBF:
        return true;
    default:
        return false;
    }
}

bool onlyPolishLettersBeyondAscii(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = asciiPrefix(p, size); i < size; ++i) {
        if (p[i] >= 0x80 && !isCp1250PolishLetter(p[i]))
            return false;
    }
    return true;
}

bool readsAsUtf8(QByteArrayView bytes)
{
    return hasNonAscii(bytes.constData(), bytes.size())
           && isValidUtf8(bytes.constData(), bytes.size())
           && !onlyPolishLettersBeyondAscii(bytes);
}

// Unlike QString::fromUtf8, keeps a leading U+FEFF: the caller has already dropped the real BOM.
QString fromUtf8(const char *data, qsizetype size)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(data, size));
}

// Empty and true when the text has a character Windows-1250 lacks.
QByteArray toCp1250(const QString &text, bool *unrepresentable)
{
    QStringEncoder encoder(Cp1250Name, QStringConverter::Flag::Stateless);
    Q_ASSERT(encoder.isValid());
    QByteArray bytes = encoder.encode(text);
    *unrepresentable = encoder.hasError() || !encoder.isValid();
    if (*unrepresentable)
        bytes.clear();
    return bytes;
}

} // namespace

bool isValidUtf8(const char *data, qsizetype size)
{
    // Qt's check is as strict (no overlong forms, surrogates or code points above U+10FFFF) and
    // skips ASCII many bytes at a time.
    return QByteArrayView(data, size).isValidUtf8();
}

QString encodingName(Encoding encoding)
{
    return encoding == Encoding::Windows1250 ? QStringLiteral("Windows-1250") : QStringLiteral("UTF-8");
}

QString decode(const QByteArray &bytes, bool *cutAtNul, Encoding *encoding)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (cutAtNul)
        *cutAtNul = nul >= 0;
    Encoding read = Encoding::Windows1250;
    if (!encoding)
        encoding = &read;
    const QByteArray content = nul < 0 ? bytes : bytes.left(nul);
    if (content.startsWith(Utf8Bom)) {
        *encoding = Encoding::Utf8Bom;
        return fromUtf8(content.constData() + Utf8Bom.size(), content.size() - Utf8Bom.size());
    }
    if (readsAsUtf8(content)) {
        *encoding = Encoding::Utf8;
        return fromUtf8(content.constData(), content.size());
    }
    *encoding = Encoding::Windows1250;
    QStringDecoder decoder(Cp1250Name, QStringConverter::Flag::Stateless);
    Q_ASSERT(decoder.isValid());
    return decoder.decode(content);
}

std::optional<Encoding> readsUnchanged(QByteArrayView content, qsizetype *from)
{
    *from = 0;
    if (content.startsWith(QByteArrayView(Utf8Bom))) {
        *from = Utf8Bom.size();
        // Invalid bytes after the mark decode to replacement characters, not to themselves.
        if (!isValidUtf8(content.data() + *from, content.size() - *from))
            return std::nullopt;
        return Encoding::Utf8Bom;
    }
    if (!hasNonAscii(content.data(), content.size()))
        return Encoding::Windows1250;
    if (readsAsUtf8(content))
        return Encoding::Utf8;
    return std::nullopt;
}

QByteArray encode(const QString &text, Encoding *used)
{
    if (std::optional<QByteArray> cp1250 = encodeAs(text, Encoding::Windows1250)) {
        if (used)
            *used = Encoding::Windows1250;
        return *std::move(cp1250);
    }
    if (used)
        *used = Encoding::Utf8Bom;
    // The mark makes the file read back as UTF-8 whatever its bytes, and keeps a leading U+FEFF.
    return Utf8Bom + text.toUtf8();
}

std::optional<QByteArray> encodeAs(const QString &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Windows1250: {
        bool unrepresentable = false;
        QByteArray cp1250 = toCp1250(text, &unrepresentable);
        // Windows-1250 bytes that happen to form UTF-8 would read back as other letters.
        if (unrepresentable || readsAsUtf8(cp1250) || cp1250.startsWith(Utf8Bom))
            return std::nullopt;
        return cp1250;
    }
    case Encoding::Utf8: {
        QByteArray utf8 = text.toUtf8();
        if (utf8.startsWith(Utf8Bom) || (hasNonAscii(utf8.constData(), utf8.size()) && !readsAsUtf8(utf8)))
            return std::nullopt;
        return utf8;
    }
    case Encoding::Utf8Bom:
        return Utf8Bom + text.toUtf8();
    }
    return std::nullopt;
}

qsizetype firstOutsideWindows1250(const QString &text)
{
    if (fitsWindows1250(text))
        return -1;
    // The shortest prefix that does not fit ends with the character: a few whole-text passes
    // instead of one converter per character.
    qsizetype fits = 0, fails = text.size();
    while (fails - fits > 1) {
        const qsizetype mid = fits + (fails - fits) / 2;
        if (fitsWindows1250(text.left(mid)))
            fits = mid;
        else
            fails = mid;
    }
    return fails - 1;
}

bool fitsWindows1250(const QString &text)
{
    bool unrepresentable = false;
    toCp1250(text, &unrepresentable);
    return !unrepresentable;
}

} // namespace TextCodec
