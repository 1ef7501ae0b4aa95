// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/BlockCodec.h"
#include "highlight/CompiledScheme.h"
#include "highlight/SchemeKeywords.h"
#include "highlight/SettingsStream.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

namespace {
// Builds the 8-byte stream header that decompress expects: four magic bytes, then the claimed
// decompressed length as a little-endian 32-bit number at offset 4. For example, header(26) claims
// the 26 bytes of "abcabc", 16 'z' and "tail".
QByteArray header(quint32 length)
{
    QByteArray h("WRZL");
    h.resize(8);
    qToLittleEndian(length, h.data() + 4);
    return h;
}
// Frames one block as a two-byte little-endian length followed by its bytes. The length is cut to
// 16 bits, so callers must keep the data under 65536 bytes.
QByteArray block(const QByteArray &data)
{
    QByteArray b(2, '\0');
    qToLittleEndian(quint16(data.size()), b.data());
    return b + data;
}
} // namespace

// Checks the block codec in both directions and the compiled scheme resource built on it. The
// random rows use fixed seeds, so a failure repeats on every run.
class TestBlockCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void decodesEveryItemKind();
    void damagedStreams_data();
    void damagedStreams();
    void mutatedStreams();
    void compiledSchemeResource();
    void wrongFormatNumber();
};

void TestBlockCodec::roundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("long run") << QByteArray(100000, 'a');
    QTest::newRow("run lengths near the limits") << (QByteArray(15, 'b') + QByteArray(16, 'c') + QByteArray(4111, 'd') + QByteArray(4112, 'e'));
    QByteArray random(100000, '\0');
    QRandomGenerator rng(11);
    for (char &c : random)
        c = char(rng.bounded(256));
    QTest::newRow("random") << random;
    // The markup grows to at least 80000 bytes, more than the 65535 that a single two-byte block
    // length can count, so the text cannot travel in one block.
    QByteArray words;
    while (words.size() < 80000)
        words += "<P ALIGN=\"center\">" + QByteArray::number(rng.bounded(1000)) + "</P>\r\n";
    QTest::newRow("markup crossing blocks") << words;
    // These two rows use real payloads rather than made-up ones: the written defaults and the
    // keyword resource text.
    QTest::newRow("settings stream") << SettingsStream::write(EditorSettings::defaults());
    QTest::newRow("keyword tables") << SchemeKeywords::resourceText();
}

void TestBlockCodec::roundTrip()
{
    QFETCH(QByteArray, data);
    // Compression must be lossless, and decompress signals refusal with an empty optional, so
    // has_value is checked before the bytes are compared.
    const QByteArray packed = BlockCodec::compress(data);
    const std::optional<QByteArray> back = BlockCodec::decompress(packed);
    QVERIFY(back.has_value());
    QCOMPARE(*back, data);
    // Only a long input made entirely of 'a' is held to a ratio: 100000 such bytes must pack into
    // fewer than 2000, which is 1/50 of their size.
    if (data.size() > 1000 && data.count('a') == data.size())
        QVERIFY(packed.size() < data.size() / 50);
}

void TestBlockCodec::decodesEveryItemKind()
{
    // Literals "abc", a back-reference (distance 3, length 3), a run of 16 'z'; then a stored block.
    QByteArray packed("\x00\x18\x00" "abc" "\x00\x30" "\x00\x00\x00" "z", 12);
    const QByteArray stored = QByteArray(1, char(128)) + "tail";
    const QByteArray stream = header(6 + 16 + 4) + block(packed) + block(stored);
    QCOMPARE(BlockCodec::decompress(stream).value_or("<none>"), QByteArray("abcabc") + QByteArray(16, 'z') + "tail");
}

void TestBlockCodec::damagedStreams_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("wrong magic") << QByteArray("WRZX\x01\x00\x00\x00\x02\x00\x80x", 12);
    // Every row here must be refused as a whole. This one is a header claiming 5 bytes with no
    // block after it.
    QTest::newRow("missing block") << header(5);
    QTest::newRow("block past the end") << header(3) + QByteArray("\x10\x00\x80" "abc", 6);
    QTest::newRow("empty block") << header(3) + block(QByteArray());
    QTest::newRow("reference before the start") << header(3) + block(QByteArray("\x00\x80\x00\x01\x00", 5));
    // A stored block (leading byte 128, as in decodesEveryItemKind) yields 6 bytes against a claim
    // of 2. The next row yields 3 bytes against 0x7FFFFFFF, so output must match the claim in both
    // directions.
    QTest::newRow("output beyond its claim") << header(2) + block(QByteArray(1, char(128)) + "abcdef");
    QTest::newRow("claims too much") << header(0x7FFFFFFF) + block(QByteArray(1, char(128)) + "abc");
    QTest::newRow("run cut short") << header(20) + block(QByteArray("\x00\x80\x00\x00\x00", 5));

    // Cuts a valid stream at 8 bytes (the header only), at 10 bytes (the header and a block length
    // with no data) and at one byte short of the end.
    const QByteArray good = BlockCodec::compress(QByteArray(5000, 'q') + "end of text");
    for (qsizetype size : {qsizetype(8), qsizetype(10), good.size() - 1})
        QTest::newRow(qPrintable(QStringLiteral("truncated to %1").arg(size))) << good.left(size);
}

void TestBlockCodec::damagedStreams()
{
    QFETCH(QByteArray, stream);
    // Refusal must come back as an empty optional, never as partial output.
    QVERIFY(!BlockCodec::decompress(stream).has_value());
}

// Random damage never crashes the decoder nor makes it produce more than the stream claims.
void TestBlockCodec::mutatedStreams()
{
    // The output of build() carries 6 bytes before the codec stream. Mutations therefore start at
    // offset 6 and leave those bytes unchanged, and decoding also starts there.
    const QByteArray good = CompiledScheme::build();
    QRandomGenerator rng(48);
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = good;
        for (int flips = 1 + int(rng.bounded(6)); flips > 0; --flips)
            damaged[qsizetype(6 + rng.bounded(int(damaged.size()) - 6))] = char(rng.bounded(256));
        const std::optional<QByteArray> plain = BlockCodec::decompress(QByteArrayView(damaged).sliced(6));
        // The claim is read at 6 + 4 = 10, which is the header's length field inside the damaged
        // copy. A flip there changes the claim itself, and any accepted output must still equal
        // it.
        if (plain)
            QCOMPARE(plain->size(), qsizetype(qFromLittleEndian<quint32>(damaged.constData() + 10)));
        // unpack runs on every damaged copy and its result is ignored: it only has to return
        // without crashing.
        CompiledScheme::unpack(damaged, QStringLiteral("JScriptParser"));
    }
}

// The scheme resource is generated from the built-in defaults; run with NOTARION_REGENERATE=1
// to rewrite it after changing them.
void TestBlockCodec::compiledSchemeResource()
{
    const QByteArray built = CompiledScheme::build();
    if (qEnvironmentVariableIsSet("NOTARION_REGENERATE")) {
        // The regenerate path writes into the source tree and then fails on purpose. A run that
        // rewrote the file therefore never passes until the file is rebuilt into the resource.
        QFile out(QStringLiteral(FIXTURES_DIR "/../../../src/highlight/html.scheme"));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(built);
        QFAIL("scheme resource rewritten: rebuild to embed it, then run again without NOTARION_REGENERATE");
    }
    QFile resource(QStringLiteral(":/highlight/html.scheme"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    // The embedded resource must be byte for byte what build() makes now, so a stale resource
    // fails here.
    QCOMPARE(resource.readAll(), built);

    QString error;
    // Loading the embedded defaults must reproduce EditorSettings::defaults() exactly and leave
    // the error text empty.
    QVERIFY(CompiledScheme::loadDefaults(&error) == EditorSettings::defaults());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const CompiledScheme::Unpacked unpacked = CompiledScheme::unpack(built, QStringLiteral("JScriptParser"));
    QCOMPARE(unpacked.keywordTables, SchemeKeywords::resourceText());
}

void TestBlockCodec::wrongFormatNumber()
{
    QByteArray scheme = CompiledScheme::build();
    // The first two bytes hold a little-endian format number. Writing 47 there must make unpack
    // refuse, and its error must name the scheme passed in, the number found and 48.
    qToLittleEndian(quint16(47), scheme.data());
    const CompiledScheme::Unpacked unpacked = CompiledScheme::unpack(scheme, QStringLiteral("JScriptParser"));
    QVERIFY(!unpacked.settings.has_value());
    QVERIFY(unpacked.error.contains(QStringLiteral("JScriptParser")));
    QVERIFY(unpacked.error.contains(QStringLiteral("47")));
    QVERIFY(unpacked.error.contains(QStringLiteral("48")));

    // A 5-byte prefix and a stream missing its last 3 bytes must also be refused, yielding no
    // settings.
    QVERIFY(!CompiledScheme::unpack(scheme.left(5), QStringLiteral("x")).settings.has_value());
    QByteArray cut = CompiledScheme::build();
    cut.chop(3);
    QVERIFY(!CompiledScheme::unpack(cut, QStringLiteral("x")).settings.has_value());
}

QTEST_GUILESS_MAIN(TestBlockCodec)
#include "tst_blockcodec.moc"
