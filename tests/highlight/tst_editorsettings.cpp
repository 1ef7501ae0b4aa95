// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/EditorSettings.h"
#include "highlight/HighlightingValues.h"
#include "highlight/SettingsStream.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

// Checks the settings stream, the contents of the defaults, and the two encoded values built from
// them.
class TestEditorSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void everyTruncationIsRefused();
    void damagedStreams_data();
    void damagedStreams();
    void mutatedStreams();
    void defaultsLayout();
    void highlightingValueOfDefaults();
    void keyAssignmentsValue();
};

void TestEditorSettings::roundTrip_data()
{
    QTest::addColumn<EditorSettings>("settings");
    QTest::newRow("defaults") << EditorSettings::defaults();

    EditorSettings changed = EditorSettings::defaults();
    changed.sampleText = QStringLiteral("<p>Zażółć gęślą jaźń</p>\r\n");
    // Sets every option bit and changes at least one entry in most sections, so that many fields
    // differ from the defaults at once.
    changed.options = 0xFFFFFFFFu;
    changed.gutterWidth = 40;
    changed.gutterColor = PlatformColor::fromRgb(1, 2, 3);
    changed.selectedTextBackground = PlatformColor::ScrollBar;
    changed.fontName = QStringLiteral("DejaVu Sans Mono");
    changed.fontSize = 14;
    changed.flags = {0, 1, 0, 0, 1};
    changed.setTabColumnList({4, 8, 20});
    changed.style(21)->italic = true;
    changed.style(21)->useDefaultBackground = true;
    changed.styleNames[0].name = QStringLiteral("Komentarz zmieniony");
    changed.keywordDefinitions.append({QStringLiteral("moje"), QStringLiteral("alfa beta"), 30});
    changed.autoCorrect.append({QStringLiteral("teh"), QStringLiteral("the")});
    changed.autoCorrectTriggers = QStringLiteral(" ;");
    changed.codeTemplates.append({QStringLiteral("if"), QStringLiteral("Warunek"), QStringLiteral("ifx"),
                                  QStringLiteral("if (|) {\r\n}")});
    // Replaces the last binding rather than adding one, so the list keeps its length while its
    // content changes.
    changed.keyBindings.removeLast();
    changed.keyBindings.append({0x4000 | 0x5A, 0, 41});
    QTest::newRow("every field changed") << changed;

    // Starts from the changed settings and empties six lists and fields, so the reader must handle
    // counts of zero next to non-default values.
    EditorSettings empty = changed;
    empty.styles.clear();
    empty.styleNames.clear();
    empty.tokenStyles.clear();
    empty.commands.clear();
    empty.keyBindings.clear();
    empty.sampleText.clear();
    QTest::newRow("empty lists") << empty;
}

void TestEditorSettings::roundTrip()
{
    QFETCH(EditorSettings, settings);
    const QByteArray stream = SettingsStream::write(settings);
    qsizetype used = -1;
    const std::optional<EditorSettings> back = SettingsStream::read(stream, &used);
    QVERIFY(back.has_value());
    // The reader reports how many bytes it consumed, which must be the whole stream. Writing the
    // read settings must also give back the same bytes, so nothing is lost or reordered.
    QCOMPARE(used, stream.size());
    QVERIFY(*back == settings);
    QCOMPARE(SettingsStream::write(*back), stream);
}

void TestEditorSettings::everyTruncationIsRefused()
{
    const QByteArray stream = SettingsStream::write(EditorSettings::defaults());
    // Tries every prefix from 0 bytes up to one byte short, so no cut position is accepted. The
    // failure message names the length that was wrongly read.
    for (qsizetype size = 0; size < stream.size(); ++size)
        QVERIFY2(!SettingsStream::read(stream.left(size)).has_value(), qPrintable(QString::number(size)));
}

void TestEditorSettings::damagedStreams_data()
{
    QTest::addColumn<QByteArray>("stream");
    const QByteArray good = SettingsStream::write(EditorSettings::defaults());
    // Overwrites a little-endian 32-bit number at the given offset of a valid stream.
    const auto patched = [&](qsizetype at, qint32 value) {
        QByteArray b = good;
        qToLittleEndian(value, b.data() + at);
        return b;
    };
    // The stream opens with the sample text length, and both an enormous and a negative value
    // there must be refused.
    QTest::newRow("huge sample length") << patched(0, 0x7FFFFFFF);
    QTest::newRow("negative sample length") << patched(0, -5);
    // Computes where the style count sits: after the 4-byte sample length, the sample bytes it
    // counts, and 4 + 4 + 4 + 3 + 44 = 59 more bytes. With a sample of n bytes, the count is at n
    // + 63.
    const qsizetype styleCountAt = 4 + qFromLittleEndian<qint32>(good.constData()) + 4 + 4 + 4 + 3 + 11 * 4;
    QTest::newRow("huge style count") << patched(styleCountAt, 0x10000000);
    QTest::newRow("negative style count") << patched(styleCountAt, -1);
    // A block of zeros and a block of seeded random bytes must both be refused.
    QTest::newRow("zeros") << QByteArray(4096, '\0');
    QByteArray random(4096, '\0');
    QRandomGenerator rng(7);
    for (char &c : random)
        c = char(rng.bounded(256));
    QTest::newRow("random bytes") << random;
}

void TestEditorSettings::damagedStreams()
{
    QFETCH(QByteArray, stream);
    QVERIFY(!SettingsStream::read(stream).has_value());
}

// Random damage never crashes the reader, and whatever it accepts writes back readably.
void TestEditorSettings::mutatedStreams()
{
    // Adds one entry each to three lists, so those sections carry data that random damage can hit.
    EditorSettings rich = EditorSettings::defaults();
    rich.autoCorrect.append({QStringLiteral("a"), QStringLiteral("b")});
    rich.codeTemplates.append({QStringLiteral("n"), QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("t")});
    rich.keywordDefinitions.append({QStringLiteral("k"), QStringLiteral("w"), 1});
    const QByteArray good = SettingsStream::write(rich);
    QRandomGenerator rng(2026);
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = good;
        for (int flips = 1 + int(rng.bounded(6)); flips > 0; --flips)
            damaged[qsizetype(rng.bounded(int(damaged.size())))] = char(rng.bounded(256));
        // In about one round in four, the damaged copy is also cut at a random length.
        if (rng.bounded(4) == 0)
            damaged.truncate(qsizetype(rng.bounded(int(damaged.size()))));
        const std::optional<EditorSettings> read = SettingsStream::read(damaged);
        // Anything the reader accepts must survive another write and read, so it never admits
        // settings that the writer cannot encode readably.
        if (read)
            QVERIFY(SettingsStream::read(SettingsStream::write(*read)).has_value());
    }
}

void TestEditorSettings::defaultsLayout()
{
    const EditorSettings s = EditorSettings::defaults();
    // Pins the options word as a whole, then tests single bits through option(bit): eight that
    // must be clear and eight that must be set.
    QCOMPARE(s.options, 33545200u);
    for (int bit : {0, 1, 2, 3, 10, 13, 25, 31})
        QVERIFY(!s.option(bit));
    for (int bit : {4, 9, 11, 12, 14, 19, 22, 24})
        QVERIFY(s.option(bit));
    // There are 24 styles but 23 style names, so the two lists are not paired one to one.
    QCOMPARE(s.styles.size(), 24);
    QCOMPARE(s.styleNames.size(), 23);
    QCOMPARE(s.styleNames.first().name, QStringLiteral("Komentarz"));
    QCOMPARE(s.styleNames.last().name, QStringLiteral("Domyślny tekst"));
    QVERIFY(s.style(18)->link && s.style(18)->underline);
    // commandName takes a command number rather than a list position: the list holds 42 entries,
    // number 42 is Redo, and number 40 has no name.
    QCOMPARE(s.commands.size(), 42);
    QCOMPARE(s.commandName(19), QStringLiteral("Toggle insert / override mode"));
    QCOMPARE(s.commandName(39), QStringLiteral("Goto bookmark 9"));
    QCOMPARE(s.commandName(42), QStringLiteral("Redo"));
    QVERIFY(s.commandName(40).isEmpty());
    QVERIFY(s.sampleText.startsWith(QStringLiteral("<!-- Kolorowanie składni -->\r\n")));
    QVERIFY(s.tabColumnList().isEmpty());
    // Ctrl+K, I indents; Ctrl+Alt+Backspace redoes.
    QVERIFY(s.keyBindings.contains(KeyBinding{0x4000 | 0x4B, 0x49, 17}));
    QVERIFY(s.keyBindings.contains(KeyBinding{0x4000 | 0x8000 | 0x08, 0, 42}));
}

void TestEditorSettings::highlightingValueOfDefaults()
{
    const QString eff = QStringLiteral(
        "24,0,0,16777215,;1,32768,16777215,;2,255,16777215,;3,128,16777215,B;5,128,16777215,B;"
        "11,8421504,16777215,I;16,16711680,16777215,I;18,16711680,16777215,U;21,8388608,16777215,B;"
        "30,32768,16777215,B;31,16711680,16777215,I;34,0,16777215,I;37,16711935,16777215,;"
        "38,32768,16777215,;39,0,16777215,B;41,0,16777215,U;50,0,16777215,U;51,0,16777215,U;"
        "52,0,16777215,B;53,16711680,16777215,I;54,32768,16777215,;55,0,16777215,I;"
        "56,0,16777215,U;57,0,16777215,;");
    // Each field is a three-letter tag, the value's length in characters, and the value, joined by
    // '#'. For example, GWD#2#18 holds the two characters 18, and FON#11# holds the eleven of
    // Courier New; the EFF length is computed from the style list.
    const QString expected = QStringLiteral(
        "DBSoft6:OPT#8#33545200GWD#2#18GCL#9#-16777201WRC#1#0IDS#1#1WRO#3#>|:FON#11#Courier New"
        "FOS#2#10STC#8#16777215STB#7#8388608TBC#0#TBD#1#4EFF#")
        + QString::number(eff.size()) + QLatin1Char('#') + eff + QStringLiteral("#END#");
    QCOMPARE(HighlightingValues::highlightingValue(EditorSettings::defaults()), expected);
    // The settings name is the language name prefixed with "Highlighting - ".
    QCOMPARE(HighlightingValues::highlightingName(QStringLiteral("HTML")), QStringLiteral("Highlighting - HTML"));

    EditorSettings s = EditorSettings::defaults();
    // Setting all five flags on style(0) turns its flag letters from empty into XYBIU. The '#'
    // before 24 shows that style(0) is the first entry after the EFF length.
    s.style(0)->useDefaultBackground = true;
    s.style(0)->useDefaultForeground = true;
    s.style(0)->bold = s.style(0)->italic = s.style(0)->underline = true;
    s.setTabColumnList({8, 16});
    const QString v = HighlightingValues::highlightingValue(s);
    QVERIFY(v.contains(QStringLiteral("EFF#")));
    QVERIFY(v.contains(QStringLiteral("#24,0,0,16777215,XYBIU;1,")));
    // A tab list of 8 and 16 becomes the four characters "8,16" in place of the empty TBC value.
    QVERIFY(v.contains(QStringLiteral("TBC#4#8,16TBD")));
}

void TestEditorSettings::keyAssignmentsValue()
{
    const EditorSettings s = EditorSettings::defaults();
    const QByteArray v = HighlightingValues::keyAssignmentsValue(s);
    // The binary value opens with the same 8-byte prefix. Little-endian 32-bit numbers follow at
    // offset 8 (42 commands) and offset 12 (zero), then each name as a length byte and its bytes:
    // 11, then "Cursor Left".
    QVERIFY(v.startsWith("DBSoft6:"));
    QCOMPARE(qFromLittleEndian<qint32>(v.constData() + 8), 42);
    QCOMPARE(qFromLittleEndian<qint32>(v.constData() + 12), 0);
    QCOMPARE(quint8(v[16]), quint8(11));
    QCOMPARE(v.mid(17, 11), QByteArray("Cursor Left"));
    // Bindings close the value: 20 single keys and sequences, 20 bookmarks, undo and redo.
    QCOMPARE(v.size() - v.lastIndexOf(QByteArray("Redo")) - 4, qsizetype(4 + 42 * 8));
}

QTEST_GUILESS_MAIN(TestEditorSettings)
#include "tst_editorsettings.moc"
