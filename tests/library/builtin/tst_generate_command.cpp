// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QJsonDocument>
#include <QJsonObject>

#include "library/builtin/Catalogue.h"
#include "library/builtin/GenerateBuiltin.h"
#include "library/builtin/GenerateCommand.h"

using namespace Qt::StringLiterals;

// Each case runs RunGenerateCommand on an argument list as the command line would pass it, then
// checks exitCode, out and err from the CommandResult.
class TestGenerateCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generatesJson_data();
    void generatesJson();
    void refusalsAndUsage_data();
    void refusalsAndUsage();
};

void TestGenerateCommand::generatesJson_data()
{
    // Each row holds the arguments, which of the two JSON keys to inspect, and a substring that
    // value must contain.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fragment"); // "head" or "body"
    QTest::addColumn<QString>("contains");

    // With no --set, the form defaults apply: a width of 60, as Spin_Scroll_Szer has in
    // formDefaults. The expected text keeps the backslash-escaped quotes that are part of the
    // script value itself.
    QTest::newRow("defaults of the scroll") << QStringList{u"--generate"_s, u"1"_s} << u"body"_s
        << u"SIZE=\\\"60\\\""_s;
    // Each --set takes one control=value pair. The speed is given by its list caption; "powoli"
    // yields DELAY 70 in the head.
    QTest::newRow("status line with a speed")
        << QStringList{u"--generate"_s, u"1"_s, u"--set"_s, u"CHK_Scr1=1"_s, u"--set"_s, u"EDT_Scroll1=Cześć"_s,
                       u"--set"_s, u"LST_Scroll1_Speed=powoli"_s}
        << u"head"_s << u"var DELAY    = 70\r\nvar MESSAGE  = \"Cześć\"\r\n"_s;
    // Colours are given as #RRGGBB in either letter case, and setting both counts as choosing
    // them. The fade call then reads start 255,0,0, end 0,0,255 and speed 50, the Spin_Speed
    // default.
    QTest::newRow("colours count as picks")
        << QStringList{u"--generate"_s, u"4"_s, u"--set"_s, u"Przycisk_Tlo_Kolor1=#FF0000"_s, u"--set"_s,
                       u"Przycisk_Tlo_Kolor2=#0000ff"_s}
        << u"head"_s << u"        fade(255,0,0,0,0,255,50);\r\n"_s;
    // A grid value splits rows on ";" and cells on "|", so two rows give lineMax = 2.
    QTest::newRow("link grid") << QStringList{u"--generate"_s, u"9"_s, u"--set"_s, u"LST_Odnosnik=A|a.html;B|b.html"_s}
        << u"head"_s << u"var lineMax = 2\r\n"_s;
    // Headliner rows take five cells and empty ones are allowed. The first row given becomes
    // lines[1].
    QTest::newRow("headliner rows")
        << QStringList{u"--generate"_s, u"34"_s, u"--set"_s, u"LST_HEadLiner=T|u|Blink||100"_s}
        << u"body"_s << u"lines[1]=new Line(\"T\", \"u\", \"\", Blink, 100)\r\n"_s;
    QTest::newRow("text-template script") << QStringList{u"--generate"_s, u"25"_s, u"--set"_s, u"EDT_Przed5=x@y.example"_s}
        << u"body"_s << u"mailto:x@y.example"_s;
    // Only the first "=" separates the name from the value, so the value keeps "b=c".
    QTest::newRow("value with an equals sign") << QStringList{u"--generate"_s, u"3"_s, u"--set"_s, u"LST_URLe=a.html?b=c"_s}
        << u"body"_s << u"location='a.html?b=c'"_s;
}

void TestGenerateCommand::generatesJson()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fragment);
    QFETCH(QString, contains);
    const CommandResult r = RunGenerateCommand(arguments);
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    // Success means empty stderr, stdout beginning exactly with the head key, and text that parses
    // as JSON. The body always ends in CRLF.
    QVERIFY(r.out.startsWith("{\"head\": "));
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(r.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY2(json.value(fragment).toString().contains(contains), r.out.constData());
    QVERIFY(json.value(u"body"_s).toString().endsWith(u"\r\n"_s));
}

void TestGenerateCommand::refusalsAndUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    // Exit code 1 is a refusal from the script itself because settings are missing; 2 is a bad
    // command line. Stdout stays empty either way.
    QTest::newRow("fade without picks") << QStringList{u"--generate"_s, u"4"_s} << 1
        << u"Brak ustawień skryptu! Proszę zdefiniować ustawienia!"_s;
    // Setting EDT_Drukarz to an empty value counts as having no settings.
    QTest::newRow("empty typewriter text") << QStringList{u"--generate"_s, u"2"_s, u"--set"_s, u"EDT_Drukarz="_s} << 1
        << u"Brak ustawień skryptu!"_s;
    // 35 is one past the last index, and a non-number is reported the same way.
    QTest::newRow("index past the catalogue") << QStringList{u"--generate"_s, u"35"_s} << 2 << u"unknown script index"_s;
    QTest::newRow("index not a number") << QStringList{u"--generate"_s, u"x"_s} << 2 << u"unknown script index"_s;
    QTest::newRow("unknown control") << QStringList{u"--generate"_s, u"1"_s, u"--set"_s, u"EDT_Nic=1"_s} << 2
        << u"unknown control \"EDT_Nic\""_s;
    // The typewriter width spinner allows 0..70, so 71 is refused with the range in the message.
    QTest::newRow("spinner out of range") << QStringList{u"--generate"_s, u"2"_s, u"--set"_s, u"Spin_Drukarz_Szer=71"_s}
        << 2 << u"from 0 to 70"_s;
    QTest::newRow("speed not in the list") << QStringList{u"--generate"_s, u"1"_s, u"--set"_s, u"LST_Scroll1_Speed=fast"_s}
        << 2 << u"LST_Scroll1_Speed takes one of"_s;
    QTest::newRow("check box not 1/0") << QStringList{u"--generate"_s, u"1"_s, u"--set"_s, u"CHK_Scr1=yes"_s} << 2
        << u"takes 1 or 0"_s;
    QTest::newRow("bad colour") << QStringList{u"--generate"_s, u"4"_s, u"--set"_s, u"Przycisk_Tlo_Kolor1=red"_s} << 2
        << u"#RRGGBB"_s;
    // Only two of the five cells a headliner row needs are given.
    QTest::newRow("headliner row short of cells")
        << QStringList{u"--generate"_s, u"34"_s, u"--set"_s, u"LST_HEadLiner=T|u"_s} << 2 << u"LST_HEadLiner takes"_s;
    // A trailing --set with nothing after it is reported as an unexpected argument.
    QTest::newRow("--set without a value") << QStringList{u"--generate"_s, u"1"_s, u"--set"_s} << 2
        << u"unexpected argument"_s;
}

void TestGenerateCommand::refusalsAndUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    const CommandResult r = RunGenerateCommand(arguments);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    // The expected error is matched as a substring of stderr decoded from UTF-8.
    QVERIFY2(QString::fromUtf8(r.err).contains(error), r.err.constData());
}

QTEST_GUILESS_MAIN(TestGenerateCommand)
#include "tst_generate_command.moc"
