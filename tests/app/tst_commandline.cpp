// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/CommandLine.h"
#include "library/builtin/GenerateCommand.h"

using Kind = CommandLineRequest::Kind;

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the arguments after the program name, the expected kind as an int, the file
    // to open and the files passed over.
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
        // Only the first file is opened; the rest land in ignoredFiles in their order.
        QTest::newRow("several files: the first")
            << QStringList{"a.js", "b.js", "c.txt"} << int(Kind::OpenWindow) << "a.js" << QStringList{"b.js", "c.txt"};
        // After "--" a name starting with dashes is taken as a file, not an option.
        QTest::newRow("file after --") << QStringList{"--", "--dziwny.js"} << int(Kind::OpenWindow) << "--dziwny.js" << none;
        QTest::newRow("--help") << QStringList{"--help"} << int(Kind::Help) << QString() << none;
        // A help option wins even when it follows a file, and then no file is reported.
        QTest::newRow("-h with a file") << QStringList{"a.js", "-h"} << int(Kind::Help) << QString() << none;
        QTest::newRow("--version") << QStringList{"--version"} << int(Kind::Version) << QString() << none;
        QTest::newRow("-v") << QStringList{"-v"} << int(Kind::Version) << QString() << none;
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << int(Kind::UsageError) << QString() << none;
        QTest::newRow("unknown short option") << QStringList{"-x", "a.js"} << int(Kind::UsageError) << QString() << none;
        // An option that takes no value rejects one given with "=".
        QTest::newRow("option value not taken") << QStringList{"--version=2"} << int(Kind::UsageError) << QString() << none;
        // No file is expected here; parses() checks that the generator gets the whole argument
        // list instead.
        QTest::newRow("--generate") << QStringList{"--generate", "3", "--set", "EDT_Scroll1=x"} << int(Kind::Generate)
                                    << QString() << none;
        QTest::newRow("--check") << QStringList{"--check", "a.js", "b.html"} << int(Kind::Check) << QString() << none;
        QTest::newRow("--check without a file") << QStringList{"--check"} << int(Kind::UsageError) << QString() << none;
        // --check and --generate are recognised only as the first argument; after a file they
        // count as unknown options.
        QTest::newRow("--check later is unknown") << QStringList{"a.js", "--check", "b.js"} << int(Kind::UsageError)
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
        // The program name is prepended because the parser takes the full argument list including
        // its first entry.
        const CommandLineRequest request = ParseCommandLine(QStringList{QStringLiteral("notarion")} + arguments);
        QCOMPARE(int(request.kind), kind);
        QCOMPARE(request.file, file);
        QCOMPARE(request.ignoredFiles, ignored);
        // The generator's arguments still include "--generate" itself.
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
        // simplified() folds line breaks and runs of spaces, so phrases split by wrapping still
        // match.
        for (const char *expected : {"Opcje:", "-h, --help", "-v, --version", "--generate <nr>", "--set", "--check <plik>...",
                                     "Argumenty:", "otwierany jest tylko pierwszy"})
            QVERIFY2(text.simplified().contains(QString::fromUtf8(expected)), expected);
        // The help text must end in a newline, which the 80-column loop below then sees as one
        // empty last line.
        QVERIFY(text.endsWith(u'\n'));
        // Wrapped like Qt's own help, so it reads in a terminal of 80 columns.
        for (const QString &line : text.split(u'\n'))
            QVERIFY2(line.size() < 80, qPrintable(line));
    }

    // One line a warning, "FILE: HEAD|BODY, linia N: message"; exit 1 with warnings, 0 without,
    // 2 when a file cannot be read, and the readable ones are checked all the same.
    void checkFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QString>("err");
        // The shared tail of the attach warning; rows prefix it with the file, part and line.
        const QString attach = QStringLiteral(": attachEvent i detachEvent istniały tylko w Internet Explorerze");
        QTest::newRow("clean") << QStringList{"czysty.js"} << 0 << QStringList() << QString();
        QTest::newRow("warnings in both parts")
            << QStringList{"stary.js"} << 1
            << QStringList{"stary.js: HEAD, linia 2" + attach, "stary.js: BODY, linia 1: Znacznik <BLINK>"} << QString();
        QTest::newRow("a page without markers is all BODY")
            << QStringList{"strona.html"} << 1 << QStringList{"strona.html: BODY, linia 3: Znacznik <BGSOUND>"} << QString();
        // Exit 2 beats exit 1, stary.js is still checked, and stderr must name the missing file.
        QTest::newRow("missing file, the others still checked")
            << QStringList{"brak.js", "stary.js", "czysty.js"} << 2
            << QStringList{"stary.js: HEAD, linia 2" + attach, "stary.js: BODY, linia 1: Znacznik <BLINK>"}
            << QStringLiteral("brak.js");
        // A folder cannot be read as a file, so it gives exit 2 and a message with the
        // program-name prefix.
        QTest::newRow("a folder") << QStringList{"."} << 2 << QStringList() << QStringLiteral("notarion: ");
    }
    void checkFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(int, exitCode);
        QFETCH(QStringList, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        const auto write = [&dir](const char *name, const QByteArray &text) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            // True only when the file opened and every byte was written.
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        QVERIFY(write("czysty.js", "<!-- fragment do sekcji HEAD -->\r\n<SCRIPT>var a = 1;</SCRIPT>\r\n"
                                   "<!-- fragment do sekcji BODY -->\r\n<P>x</P>"));
        QVERIFY(write("stary.js", "<!-- fragment do sekcji HEAD -->\r\n<SCRIPT>\r\nwindow.attachEvent('onload', f);\r\n"
                                  "</SCRIPT>\r\n<!-- fragment do sekcji BODY -->\r\n<BLINK>x</BLINK>"));
        QVERIFY(write("strona.html", "<HTML>\n<BODY>\n<BGSOUND SRC=\"a.mid\">\n</BODY></HTML>\n"));
        const QString before = QDir::currentPath();
        // The files are named relatively, so the check runs inside the temporary folder.
        QVERIFY(QDir::setCurrent(dir.path()));
        const CommandResult result = RunCommandLineRequest(ParseCommandLine(QStringList{"notarion", "--check"} + files));
        // Restored before any comparison so that a failing one leaves the current folder
        // unchanged.
        QDir::setCurrent(before);
        QCOMPARE(result.exitCode, exitCode);
        // SkipEmptyParts drops the empty piece after the final newline.
        const QStringList lines = QString::fromUtf8(result.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), out.size());
        for (qsizetype i = 0; i < out.size(); ++i)
            QVERIFY2(lines[i].startsWith(out[i]), qPrintable(lines[i]));
        QVERIFY(result.out.isEmpty() || result.out.endsWith('\n'));
        // The contains() check below is always true for an empty expectation, so emptiness is
        // compared here.
        QCOMPARE(result.err.isEmpty(), err.isEmpty());
        QVERIFY2(QString::fromUtf8(result.err).contains(err), result.err.constData());
    }

    void versionLine()
    {
        const CommandResult result = RunCommandLineRequest(ParseCommandLine({"notarion", "--version"}));
        QCOMPARE(result.exitCode, 0);
        // The whole output is compared byte for byte.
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
        // Exactly three lines on stderr: the unknown option as typed, the short usage and the
        // pointer to --help.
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
        // Error rows are included too, so exit codes and error text must match as well as normal
        // output.
        QTest::newRow("stray argument") << QStringList{"--generate", "0", "--help"};
    }
    void generateUnchanged()
    {
        QFETCH(QStringList, arguments);
        const CommandResult viaLine = RunCommandLineRequest(ParseCommandLine(QStringList{"notarion"} + arguments));
        // The generator is called with "--generate" still first, just as the parser passes it on.
        const CommandResult direct = RunGenerateCommand(arguments);
        QCOMPARE(viaLine.exitCode, direct.exitCode);
        QCOMPARE(viaLine.out, direct.out);
        QCOMPARE(viaLine.err, direct.err);
    }
};

// Runs the tests under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
