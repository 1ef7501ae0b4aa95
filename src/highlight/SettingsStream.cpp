// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/SettingsStream.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

namespace {

constexpr char Codec[] = "windows-1250";

QByteArray encode(const QString &text)
{
    // When Qt offers no converter for this codec, the text is stored as Latin-1 instead, and
    // decode falls back in the same way.
    QStringEncoder encoder(Codec);
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder.encode(text);
}

QString decode(QByteArrayView bytes)
{
    QStringDecoder decoder(Codec);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

// Fields are appended in little-endian order. write and read must visit the same fields in the
// same order, because nothing in the stream names them.
class Writer
{
public:
    QByteArray data;

    void u8(quint8 v) { data.append(char(v)); }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
    }
    void i32(qint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
    }
    // Unsigned values are stored as the same 32 bits through i32.
    void u32(quint32 v) { i32(qint32(v)); }
    void string(const QString &text)
    {
        // A long string is a 32-bit byte count followed by the encoded bytes, with no terminator.
        const QByteArray bytes = encode(text);
        i32(qint32(bytes.size()));
        data.append(bytes);
    }
    void shortString(const QString &text)
    {
        // A short string has a single length byte, so the encoded text is cut to 255 bytes. A
        // 300-byte name is stored as its first 255 bytes with length 255.
        const QByteArray bytes = encode(text).left(255);
        u8(quint8(bytes.size()));
        data.append(bytes);
    }
};

// The reader reads from a view it does not own, so the data must outlive it. The first failed read
// clears m_ok for good. From then on, every read returns 0 or empty and the position stops moving,
// so a caller can read a whole record and check ok() once.
class Reader
{
public:
    explicit Reader(QByteArrayView data) : m_data(data) {}

    bool ok() const { return m_ok; }
    qsizetype position() const { return m_pos; }
    qsizetype left() const { return m_data.size() - m_pos; }

    quint8 u8()
    {
        if (!need(1))
            return 0;
        return quint8(m_data[m_pos++]);
    }
    quint16 u16()
    {
        if (!need(2))
            return 0;
        const quint16 v = qFromLittleEndian<quint16>(m_data.data() + m_pos);
        m_pos += 2;
        return v;
    }
    qint32 i32()
    {
        if (!need(4))
            return 0;
        const qint32 v = qFromLittleEndian<qint32>(m_data.data() + m_pos);
        m_pos += 4;
        return v;
    }
    quint32 u32() { return quint32(i32()); }
    QString string() { return bytes(i32()); }
    QString shortString() { return bytes(u8()); }
    QByteArray raw(qsizetype size)
    {
        if (!need(size))
            return {};
        const QByteArray v = m_data.sliced(m_pos, size).toByteArray();
        m_pos += size;
        return v;
    }
    // A record count, refused when that many records of at least `minSize` bytes cannot fit.
    qint32 count(qsizetype minSize)
    {
        const qint32 n = i32();
        // A count is refused when its smallest possible records cannot fit. For example, 1000
        // styles of 17 bytes need 17000 bytes, so with 500 bytes left the count fails and 0 is
        // returned, and no record is read.
        if (n < 0 || qsizetype(n) * minSize > left())
            m_ok = false;
        return m_ok ? n : 0;
    }

private:
    bool need(qsizetype size)
    {
        // A negative size, such as a damaged 32-bit string length can give, fails in the same way
        // as one larger than the data left.
        if (!m_ok || size < 0 || size > left())
            m_ok = false;
        return m_ok;
    }
    QString bytes(qint32 size)
    {
        if (!need(size))
            return {};
        const QString v = decode(m_data.sliced(m_pos, size));
        m_pos += size;
        return v;
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

void writeKeys(Writer &w, const EditorSettings &s)
{
    // Commands come first, then bindings, and read expects that order. Each command is 4 bytes
    // plus a length byte plus the name; each binding is 2 + 2 + 4 bytes.
    w.i32(qint32(s.commands.size()));
    for (const EditorCommand &c : s.commands) {
        w.i32(c.number);
        w.shortString(c.name);
    }
    w.i32(qint32(s.keyBindings.size()));
    for (const KeyBinding &b : s.keyBindings) {
        w.u16(b.key1);
        w.u16(b.key2);
        w.i32(b.command);
    }
}

} // namespace

namespace SettingsStream {

QByteArray writeKeyAssignments(const EditorSettings &settings)
{
    Writer w;
    writeKeys(w, settings);
    return w.data;
}

QByteArray write(const EditorSettings &s)
{
    Writer w;
    w.string(s.sampleText);
    w.string(s.schemeName);
    w.string(s.wrapOverride);

    w.u32(s.options);
    w.i32(s.leftMarginWidth);
    w.i32(s.rightMarginColumn);
    w.i32(s.wordWrapColumn);
    w.i32(s.gutterWidth);
    w.i32(s.indentStep);
    w.u32(s.leftMarginColor);
    w.u32(s.gutterColor);
    w.u32(s.selectedTextColor);
    w.u32(s.selectedTextBackground);
    w.i32(s.defaultTabStop);

    w.i32(qint32(s.styles.size()));
    for (const StyleAttributes &a : s.styles) {
        w.u8(a.number);
        // Bold, italic and underline share one byte as bits 1, 2 and 4, and read unpacks the same
        // bits.
        w.u8(quint8((a.bold ? 1 : 0) | (a.italic ? 2 : 0) | (a.underline ? 4 : 0)));
        w.u32(a.foreground);
        w.u32(a.background);
        w.u8(a.useDefaultForeground);
        w.u8(a.useDefaultBackground);
        w.u8(a.link);
        w.i32(a.extra);
    }

    w.i32(qint32(s.tokenStyles.size()));
    for (const TokenStyle &t : s.tokenStyles) {
        w.u8(t.token);
        w.u8(t.style);
    }

    w.i32(qint32(s.styleNames.size()));
    for (const StyleName &n : s.styleNames) {
        w.string(n.name);
        w.u8(n.number);
    }

    // The tab table is always exactly 128 bytes: at most the first 128 columns, then 0xFF padding.
    // Three columns are written as 3 bytes followed by 125 bytes of 0xFF.
    QByteArray tabs = s.tabColumns.left(128);
    tabs.append(QByteArray(128 - tabs.size(), char(0xFF)));
    w.data.append(tabs);

    w.string(s.fontName);
    w.i32(s.fontSize);
    // One byte is written for each element of flags. read fills the same array, so its size fixes
    // the field's length on both sides.
    for (quint8 f : s.flags)
        w.u8(f);
    w.i32(qint32(s.keywordDefinitions.size()));
    for (const KeywordDefinition &k : s.keywordDefinitions) {
        w.string(k.name);
        w.string(k.words);
        w.u8(k.style);
    }

    w.i32(qint32(s.autoCorrect.size()));
    for (const AutoCorrectEntry &a : s.autoCorrect) {
        w.string(a.from);
        w.string(a.to);
    }
    w.shortString(s.autoCorrectTriggers);

    w.i32(qint32(s.codeTemplates.size()));
    for (const CodeTemplate &t : s.codeTemplates) {
        w.string(t.name);
        w.string(t.description);
        w.string(t.shortcut);
        w.string(t.text);
    }

    writeKeys(w, s);
    return w.data;
}

std::optional<EditorSettings> read(QByteArrayView data, qsizetype *consumed)
{
    Reader r(data);
    EditorSettings s;
    s.sampleText = r.string();
    s.schemeName = r.string();
    s.wrapOverride = r.string();

    s.options = r.u32();
    s.leftMarginWidth = r.i32();
    s.rightMarginColumn = r.i32();
    s.wordWrapColumn = r.i32();
    s.gutterWidth = r.i32();
    s.indentStep = r.i32();
    s.leftMarginColor = r.u32();
    s.gutterColor = r.u32();
    s.selectedTextColor = r.u32();
    s.selectedTextBackground = r.u32();
    s.defaultTabStop = r.i32();

    // Each list is cleared first so it holds only the records stored in the data.
    s.styles.clear();
    // Each minimum passed to count is the smallest encoded record: a style is 1 + 1 + 4 + 4 + 1 +
    // 1 + 1 + 4 = 17 bytes, a style name 4 + 1 = 5, and a keyword definition 4 + 4 + 1 = 9. Each
    // loop also stops at the first failed read instead of appending zeroed records for the rest of
    // the count.
    for (qint32 n = r.count(17); n > 0 && r.ok(); --n) {
        StyleAttributes a;
        a.number = r.u8();
        const quint8 font = r.u8();
        a.bold = font & 1;
        a.italic = font & 2;
        a.underline = font & 4;
        a.foreground = r.u32();
        a.background = r.u32();
        a.useDefaultForeground = r.u8();
        a.useDefaultBackground = r.u8();
        a.link = r.u8();
        a.extra = r.i32();
        s.styles.append(a);
    }

    s.tokenStyles.clear();
    for (qint32 n = r.count(2); n > 0 && r.ok(); --n) {
        // The token is read into a local first, so the two bytes are taken in stream order.
        const quint8 token = r.u8();
        s.tokenStyles.append({token, r.u8()});
    }

    s.styleNames.clear();
    for (qint32 n = r.count(5); n > 0 && r.ok(); --n) {
        const QString name = r.string();
        s.styleNames.append({name, r.u8()});
    }

    // All 128 bytes are taken, including the 0xFF padding that write added.
    s.tabColumns = r.raw(128);

    s.fontName = r.string();
    s.fontSize = r.i32();
    for (quint8 &f : s.flags)
        f = r.u8();
    s.keywordDefinitions.clear();
    for (qint32 n = r.count(9); n > 0 && r.ok(); --n) {
        KeywordDefinition k;
        k.name = r.string();
        k.words = r.string();
        k.style = r.u8();
        s.keywordDefinitions.append(k);
    }

    s.autoCorrect.clear();
    for (qint32 n = r.count(8); n > 0 && r.ok(); --n) {
        AutoCorrectEntry a;
        a.from = r.string();
        a.to = r.string();
        s.autoCorrect.append(a);
    }
    s.autoCorrectTriggers = r.shortString();

    s.codeTemplates.clear();
    // A code template is at least four empty strings, which is 16 bytes. Below, a command is at
    // least 4 + 1 = 5 bytes and a binding 2 + 2 + 4 = 8 bytes.
    for (qint32 n = r.count(16); n > 0 && r.ok(); --n) {
        CodeTemplate t;
        t.name = r.string();
        t.description = r.string();
        t.shortcut = r.string();
        t.text = r.string();
        s.codeTemplates.append(t);
    }

    s.commands.clear();
    for (qint32 n = r.count(5); n > 0 && r.ok(); --n) {
        EditorCommand c;
        c.number = r.i32();
        c.name = r.shortString();
        s.commands.append(c);
    }
    s.keyBindings.clear();
    for (qint32 n = r.count(8); n > 0 && r.ok(); --n) {
        KeyBinding b;
        b.key1 = r.u16();
        b.key2 = r.u16();
        b.command = r.i32();
        s.keyBindings.append(b);
    }

    // Well-formed but meaningless (a zeroed file, say) counts as damaged too.
    if (!r.ok() || s.schemeName.isEmpty() || s.fontSize < 1 || s.fontSize > 400)
        return std::nullopt;
    // consumed is set only on success. It gives the offset just past the last key binding, and any
    // bytes after that are left to the caller.
    if (consumed)
        *consumed = r.position();
    return s;
}

} // namespace SettingsStream
