// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The nine Polish lower-case letters followed by their nine upper-case forms, used as the
// Windows-1250 sample throughout.
const QString polishLetters = u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_s;

// Expected bytes come from Qt's own encoder, independent of TextCodec; this needs the converter
// that windows1250ConverterIsAvailable checks.
QByteArray cp1250(const QString &text)
{
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

} // namespace

class TestTextCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windows1250ConverterIsAvailable();
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void roundTrip_data();
    void roundTrip();
    void everyPairOfWindows1250LettersRoundTrips();
    void fitsWindows1250_data();
    void fitsWindows1250();
    void validUtf8_data();
    void validUtf8();
    void decodeSaysHowItRead_data();
    void decodeSaysHowItRead();
    void encodeAs_data();
    void encodeAs();
    void firstOutsideWindows1250_data();
    void firstOutsideWindows1250();
};

void TestTextCodec::windows1250ConverterIsAvailable()
{
    // cp1250 and the roundTrip rows rely on Qt's windows-1250 converter; this slot names the cause
    // if it is missing.
    QVERIFY(QStringEncoder("windows-1250").isValid());
    QVERIFY(QStringDecoder("windows-1250").isValid());
}

void TestTextCodec::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii") << "var x = 1;\r\n"_ba << u"var x = 1;\r\n"_s;
    QTest::newRow("windows-1250 letters")
        << "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"_ba << polishLetters;
    QTest::newRow("windows-1250 quotes and euro") << "\x84x\x94 \x80"_ba << u"„x” €"_s;
    QTest::newRow("utf-8 letters") << polishLetters.toUtf8() << polishLetters;
    QTest::newRow("utf-8 with BOM") << "\xEF\xBB\xBFż"_ba << u"ż"_s;
    QTest::newRow("BOM before ascii") << "\xEF\xBB\xBF" "abc"_ba << u"abc"_s;
    // One byte that is not UTF-8 makes the whole buffer read as Windows-1250, including the
    // leading pair that alone would be valid UTF-8.
    QTest::newRow("utf-8 then a windows-1250 byte") << "\xC5\xBC \xBF"_ba << u"ĹĽ ż"_s;
    // Overlong, surrogate and truncated sequences are not taken as UTF-8, so the bytes are read as
    // Windows-1250.
    QTest::newRow("overlong utf-8 is not utf-8") << "\xC0\xAF"_ba << u"ŔŻ"_s;
    QTest::newRow("utf-8 surrogate is not utf-8") << "\xED\xA0\x80"_ba << u"í\u00A0€"_s;
    QTest::newRow("truncated utf-8 is not utf-8") << "a\xC5"_ba << u"aĹ"_s;
    QTest::newRow("NUL ends the text") << QByteArray("ab\0cd", 5) << u"ab"_s;
    // Decoding stops at the first NUL before the choice of encoding, so the invalid byte after it
    // cannot push the text to Windows-1250.
    QTest::newRow("NUL cuts invalid tail off utf-8") << QByteArray("\xC5\xBC\0\xBF", 4) << u"ż"_s;
    QTest::newRow("NUL first") << QByteArray("\0abc", 4) << QString();
    // Valid UTF-8 is not always read as UTF-8: these bytes are taken as Windows-1250. With a BOM
    // in front, the same two bytes are read as UTF-8 (see "BOM before windows-1250 look-alike").
    QTest::newRow("upper-case ÓŁ in windows-1250 is valid utf-8") << "P\xD3\xA3NOC"_ba << u"PÓŁNOC"_s;
    QTest::newRow("WSPÓŁPRACA in windows-1250") << "WSP\xD3\xA3PRACA"_ba << u"WSPÓŁPRACA"_s;
    QTest::newRow("real utf-8 polish upper case") << u"PÓŁNOC ŻÓŁW"_s.toUtf8() << u"PÓŁNOC ŻÓŁW"_s;
    QTest::newRow("cyrillic utf-8") << u"Привет, мир"_s.toUtf8() << u"Привет, мир"_s;
    QTest::newRow("BOM before windows-1250 look-alike") << "\xEF\xBB\xBF" "\xD3\xA3"_ba << u"ӣ"_s;
    QTest::newRow("valid utf-8 with a non-letter byte stays utf-8") << "\xC5\x9B"_ba << u"ś"_s;
}

void TestTextCodec::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextCodec::decode(bytes), text);
}

void TestTextCodec::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii keeps line ends") << u"a\nb\r\nc\r"_s << "a\nb\r\nc\r"_ba;
    QTest::newRow("polish letters as windows-1250") << polishLetters << cp1250(polishLetters);
    QTest::newRow("euro as windows-1250") << u"€"_s << "\x80"_ba;
    // The choice covers the whole text: a single character outside Windows-1250 makes every
    // character UTF-8, behind a BOM.
    QTest::newRow("arrow forces utf-8 with BOM for all") << u"ż→"_s << "\xEF\xBB\xBF"_ba + u"ż→"_s.toUtf8();
    QTest::newRow("emoji forces utf-8 with BOM") << u"a😀"_s << "\xEF\xBB\xBF"_ba + u"a😀"_s.toUtf8();
    QTest::newRow("upper-case ÓŁ stays windows-1250") << u"PÓŁNOC"_s << "P\xD3\xA3NOC"_ba;
    // In Windows-1250 these two are C5 9B, which is UTF-8 for another letter.
    QTest::newRow("windows-1250 bytes that look like utf-8") << u"Ĺ›"_s << "\xEF\xBB\xBF"_ba + u"Ĺ›"_s.toUtf8();
    QTest::newRow("windows-1250 bytes that look like a BOM") << u"ďť»x"_s << "\xEF\xBB\xBF"_ba + u"ďť»x"_s.toUtf8();
    // decode strips one leading BOM, so a text that starts with U+FEFF gets a second one and keeps
    // its own.
    QTest::newRow("leading U+FEFF gets a BOM") << u"\uFEFFx"_s << "\xEF\xBB\xBF\xEF\xBB\xBFx"_ba;
}

void TestTextCodec::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(TextCodec::encode(text), bytes);
}

void TestTextCodec::roundTrip_data()
{
    QTest::addColumn<QString>("text");

    for (const QChar c : polishLetters)
        QTest::addRow("letter %s", QString(c).toUtf8().constData()) << QString(c);
    QTest::newRow("pangram") << u"Zażółć gęślą jaźń.\r\nPchnąć w tę łódź jeża lub ośm skrzyń fig."_s;
    QByteArray every;
    // Byte 0 is left out because decode treats NUL as the end of the text.
    for (int b = 1; b < 256; ++b)
        every.append(char(b));
    QTest::newRow("every windows-1250 character") << QString(QStringDecoder("windows-1250").decode(every));
    QTest::newRow("outside windows-1250") << u"ż ← 中文 😀 ñ"_s;
    QTest::newRow("looks like utf-8 in windows-1250") << u"Ĺ› and Ă‡"_s;
    QTest::newRow("leading U+FEFF") << u"\uFEFFż"_s;
    // Lone C1 control characters are included; they must survive encode and decode unchanged.
    QTest::newRow("lone control characters") << u"\u0081\u0098\u0090"_s;
    QTest::newRow("upper-case polish") << u"PÓŁNOC, WSPÓŁPRACA, ŻÓŁĆ"_s;
    QTest::newRow("cyrillic") << u"Привет"_s;
    QTest::newRow("emoji after polish") << u"ÓŁ😀"_s;
}

void TestTextCodec::roundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(TextCodec::decode(TextCodec::encode(text)), text);
}

void TestTextCodec::everyPairOfWindows1250LettersRoundTrips()
{
    QStringDecoder toText("windows-1250");
    // All 128 × 128 = 16384 pairs of high bytes are tried, catching any pair whose Windows-1250
    // bytes would also pass as UTF-8. The first loss is reported with both bytes in hex.
    for (int a = 0x80; a < 0x100; ++a) {
        for (int b = 0x80; b < 0x100; ++b) {
            const QString text = toText.decode(QByteArray{char(a), char(b)});
            if (TextCodec::decode(TextCodec::encode(text)) != text)
                QFAIL(qPrintable(u"lost: %1 %2"_s.arg(a, 0, 16).arg(b, 0, 16)));
        }
    }
}

void TestTextCodec::fitsWindows1250_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("polish") << polishLetters << true;
    QTest::newRow("typographic quotes") << u"„cytat” – €"_s << true;
    QTest::newRow("spanish n") << u"ñ"_s << false;
    QTest::newRow("cjk") << u"中"_s << false;
    QTest::newRow("emoji") << u"😀"_s << false;
}

void TestTextCodec::fitsWindows1250()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QCOMPARE(TextCodec::fitsWindows1250(text), fits);
}

void TestTextCodec::validUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");

    QTest::newRow("ascii") << "abc"_ba << true;
    QTest::newRow("two bytes") << "\xC5\xBC"_ba << true;
    QTest::newRow("three bytes") << "\xE2\x82\xAC"_ba << true;
    QTest::newRow("four bytes") << "\xF0\x9F\x98\x80"_ba << true;
    // F4 8F BF BF is the highest code point, U+10FFFF; F4 90 on the next row is just above it.
    QTest::newRow("highest code point") << "\xF4\x8F\xBF\xBF"_ba << true;
    QTest::newRow("above U+10FFFF") << "\xF4\x90\x80\x80"_ba << false;
    QTest::newRow("lone continuation") << "\xBF"_ba << false;
    QTest::newRow("overlong slash") << "\xC0\xAF"_ba << false;
    QTest::newRow("overlong three bytes") << "\xE0\x80\xAF"_ba << false;
    QTest::newRow("surrogate") << "\xED\xA0\x80"_ba << false;
    QTest::newRow("cut short") << "\xE2\x82"_ba << false;
    QTest::newRow("lead byte F8") << "\xF8\x88\x80\x80\x80"_ba << false;
}

void TestTextCodec::validUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(TextCodec::isValidUtf8(bytes.constData(), bytes.size()), valid);
    // Whatever is taken for UTF-8 must decode without loss.
    QStringDecoder utf8(QStringDecoder::Utf8);
    utf8.decode(bytes);
    if (valid)
        QVERIFY(!utf8.hasError());
}

using TextCodec::Encoding;
// Registering the type lets Encoding be a QTest data column.
Q_DECLARE_METATYPE(TextCodec::Encoding)

void TestTextCodec::decodeSaysHowItRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");

    // Pure ASCII is reported as Windows-1250.
    QTest::newRow("ascii") << "abc"_ba << Encoding::Windows1250;
    QTest::newRow("windows-1250 letters") << cp1250(polishLetters) << Encoding::Windows1250;
    QTest::newRow("upper-case ÓŁ in windows-1250") << "P\xD3\xA3NOC"_ba << Encoding::Windows1250;
    QTest::newRow("utf-8") << polishLetters.toUtf8() << Encoding::Utf8;
    QTest::newRow("utf-8 with BOM") << "\xEF\xBB\xBF" "abc"_ba << Encoding::Utf8Bom;
}

void TestTextCodec::decodeSaysHowItRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    // The out value starts different from the expected one, so the check fails if decode never
    // writes it.
    Encoding read = encoding == Encoding::Utf8 ? Encoding::Windows1250 : Encoding::Utf8;
    TextCodec::decode(bytes, nullptr, &read);
    QCOMPARE(read, encoding);
}

void TestTextCodec::encodeAs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("possible");

    QTest::newRow("polish as windows-1250") << polishLetters << Encoding::Windows1250 << cp1250(polishLetters) << true;
    // encodeAs gives no value when the text cannot be written in that encoding and read back
    // unchanged.
    QTest::newRow("arrow has no windows-1250 byte") << u"a→b"_s << Encoding::Windows1250 << QByteArray() << false;
    // The text fits Windows-1250, but its bytes would be read back as UTF-8, so that encoding is
    // refused.
    QTest::newRow("windows-1250 that would read as utf-8") << u"Ĺ›"_s << Encoding::Windows1250 << QByteArray() << false;
    QTest::newRow("polish as utf-8") << polishLetters << Encoding::Utf8 << polishLetters.toUtf8() << true;
    QTest::newRow("ascii as utf-8") << u"abc"_s << Encoding::Utf8 << "abc"_ba << true;
    QTest::newRow("arrow as utf-8") << u"a→b"_s << Encoding::Utf8 << u"a→b"_s.toUtf8() << true;
    // C6 B9 is valid UTF-8, and the Windows-1250 bytes of "Ćą" as well.
    QTest::newRow("utf-8 that reads as windows-1250") << u"\u01B9"_s << Encoding::Utf8 << QByteArray() << false;
    // Without the mark, a leading U+FEFF encodes to the same bytes as a BOM and would be stripped
    // on reading, so plain UTF-8 is refused.
    QTest::newRow("leading U+FEFF needs the mark") << u"\uFEFFx"_s << Encoding::Utf8 << QByteArray() << false;
    QTest::newRow("ascii with the mark") << u"abc"_s << Encoding::Utf8Bom << "\xEF\xBB\xBF" "abc"_ba << true;
    QTest::newRow("emoji with the mark") << u"😀"_s << Encoding::Utf8Bom << "\xEF\xBB\xBF"_ba + u"😀"_s.toUtf8() << true;
}

void TestTextCodec::encodeAs()
{
    QFETCH(QString, text);
    QFETCH(Encoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, possible);
    const std::optional<QByteArray> encoded = TextCodec::encodeAs(text, encoding);
    QCOMPARE(encoded.has_value(), possible);
    if (!possible)
        return;
    QCOMPARE(*encoded, bytes);
    Encoding read = Encoding::Windows1250;
    // The encoded bytes must decode to the original text, and to the requested encoding except in
    // the ASCII case.
    QCOMPARE(TextCodec::decode(*encoded, nullptr, &read), text);
    if (text.toUtf8() != text.toLatin1()) // pure ASCII reads as Windows-1250 whatever it was written as
        QCOMPARE(read, encoding);
}

void TestTextCodec::firstOutsideWindows1250_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");

    QTest::newRow("all fit") << polishLetters << -1;
    QTest::newRow("first") << u"→abc"_s << 0;
    QTest::newRow("last") << u"abc→"_s << 3;
    QTest::newRow("the first of two") << u"ab→c→"_s << 2;
    // The index counts UTF-16 code units, so the emoji's two halves report the first half, at 1.
    // Text that fits entirely gives -1.
    QTest::newRow("emoji, both halves") << u"ż😀"_s << 1;
    // 5000 ASCII letters, then ñ at index 5000.
    QTest::newRow("far into a long text") << QString(5000, u'a') + u"ñ"_s << 5000;
}

void TestTextCodec::firstOutsideWindows1250()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QCOMPARE(TextCodec::firstOutsideWindows1250(text), qsizetype(at));
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
