#include <QTest>

#include "app/CommandLine.h"
#include "library/builtin/GenerateCommand.h"

using Kind = CommandLineRequest::Kind;

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("ignored");

        const QStringList none;
        QTest::newRow("nothing") << QStringList{} << int(Kind::OpenWindow) << QString() << none;
        QTest::newRow("file") << QStringList{"skrypt.js"} << int(Kind::OpenWindow) << "skrypt.js" << none;
        QTest::newRow("Polish name") << QStringList{"/tmp/żółw.html"} << int(Kind::OpenWindow) << "/tmp/żółw.html" << none;
        QTest::newRow("several files: the first")
            << QStringList{"a.js", "b.js", "c.txt"} << int(Kind::OpenWindow) << "a.js" << QStringList{"b.js", "c.txt"};
        QTest::newRow("file after --") << QStringList{"--", "--dziwny.js"} << int(Kind::OpenWindow) << "--dziwny.js" << none;
        QTest::newRow("--help") << QStringList{"--help"} << int(Kind::Help) << QString() << none;
        QTest::newRow("-h with a file") << QStringList{"a.js", "-h"} << int(Kind::Help) << QString() << none;
        QTest::newRow("--version") << QStringList{"--version"} << int(Kind::Version) << QString() << none;
        QTest::newRow("-v") << QStringList{"-v"} << int(Kind::Version) << QString() << none;
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << int(Kind::UsageError) << QString() << none;
        QTest::newRow("unknown short option") << QStringList{"-x", "a.js"} << int(Kind::UsageError) << QString() << none;
        QTest::newRow("option value not taken") << QStringList{"--version=2"} << int(Kind::UsageError) << QString() << none;
        QTest::newRow("--generate") << QStringList{"--generate", "3", "--set", "EDT_Scroll1=x"} << int(Kind::Generate)
                                    << QString() << none;
        QTest::newRow("--generate later is unknown") << QStringList{"a.js", "--generate", "3"} << int(Kind::UsageError)
                                                     << QString() << none;
    }
    void parses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QStringList, ignored);
        const CommandLineRequest request = ParseCommandLine(QStringList{QStringLiteral("notarion")} + arguments);
        QCOMPARE(int(request.kind), kind);
        QCOMPARE(request.file, file);
        QCOMPARE(request.ignoredFiles, ignored);
        if (request.kind == Kind::Generate)
            QCOMPARE(request.generateArguments, arguments);
    }

    void helpIsPolishAndListsEveryOption()
    {
        const CommandResult result = RunCommandLineRequest(ParseCommandLine({"notarion", "--help"}));
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.err.isEmpty());
        const QString text = QString::fromUtf8(result.out);
        QVERIFY(text.startsWith(QStringLiteral("Użycie: notarion [opcje] [plik]\n")));
        for (const char *expected : {"Opcje:", "-h, --help", "-v, --version", "--generate <nr>", "--set",
                                     "Argumenty:", "otwierany jest tylko pierwszy"})
            QVERIFY2(text.simplified().contains(QString::fromUtf8(expected)), expected);
        QVERIFY(text.endsWith(u'\n'));
        // Wrapped like Qt's own help, so it reads in a terminal of 80 columns.
        for (const QString &line : text.split(u'\n'))
            QVERIFY2(line.size() < 80, qPrintable(line));
    }

    void versionLine()
    {
        const CommandResult result = RunCommandLineRequest(ParseCommandLine({"notarion", "--version"}));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QByteArray("notarion 1.6\n"));
        QVERIFY(result.err.isEmpty());
    }

    void unknownOptionGivesShortUsageAndExitTwo_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shown");
        QTest::newRow("long") << "--bogus" << "--bogus";
        QTest::newRow("short") << "-x" << "-x";
    }
    void unknownOptionGivesShortUsageAndExitTwo()
    {
        QFETCH(QString, option);
        QFETCH(QString, shown);
        const CommandResult result = RunCommandLineRequest(ParseCommandLine({"notarion", option}));
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.out.isEmpty());
        const QString text = QString::fromUtf8(result.err);
        QCOMPARE(text, QStringLiteral("notarion: nieznana opcja \"%1\"\nUżycie: notarion [opcje] [plik]\n"
                                      "Więcej: notarion --help\n").arg(shown));
    }

    // The same output and exit code as the generator gives directly.
    void generateUnchanged_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("script") << QStringList{"--generate", "0"};
        QTest::newRow("with a value") << QStringList{"--generate", "1", "--set", "EDT_Scroll1=Witaj!"};
        QTest::newRow("bad index") << QStringList{"--generate", "99"};
        QTest::newRow("missing index") << QStringList{"--generate"};
        QTest::newRow("stray argument") << QStringList{"--generate", "0", "--help"};
    }
    void generateUnchanged()
    {
        QFETCH(QStringList, arguments);
        const CommandResult viaLine = RunCommandLineRequest(ParseCommandLine(QStringList{"notarion"} + arguments));
        const CommandResult direct = RunGenerateCommand(arguments);
        QCOMPARE(viaLine.exitCode, direct.exitCode);
        QCOMPARE(viaLine.out, direct.out);
        QCOMPARE(viaLine.err, direct.err);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
