// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>

#include "platform/AppInfo.h"
#include "preview/CheckCommand.h"

namespace {

// This fixed name is used in the usage line, the version text and error messages instead of
// argv[0], so they read the same however the program was started.
const QString ProgramName = QStringLiteral("notarion");
const QString GenerateOption = QStringLiteral("--generate");
const QString CheckOption = QStringLiteral("--check");
// Only a usage error returns this code. Help and version return 0, and --generate and --check
// return whatever their own commands give.
constexpr int UsageExitCode = 2;

// Options in the order --help lists them; --generate and --check are handled before the parser
// sees the line, since their own arguments (--set ..., files) are not options of the program.
struct OptionText {
    QString names;
    QString text;
};

const QList<OptionText> &optionTexts()
{
    // The list is built on the first call and kept for the program's life. Its order is the order
    // --help prints.
    static const QList<OptionText> texts = {
        {QStringLiteral("-h, --help"), QStringLiteral("Wyświetla tę pomoc i kończy działanie.")},
        {QStringLiteral("-v, --version"), QStringLiteral("Wyświetla numer wersji i kończy działanie.")},
        {QStringLiteral("--generate <nr> [--set <kontrolka>=<wartość>]..."),
         QStringLiteral("Wypisuje na standardowe wyjście skrypt z biblioteki wbudowanej (nr 0-34) "
                        "jako JSON, z podanymi wartościami kontrolek; nie otwiera okna.")},
        {QStringLiteral("--check <plik>..."),
         QStringLiteral("Sprawdza zgodność skryptów z dzisiejszymi przeglądarkami i wypisuje każde "
                        "ostrzeżenie jako \"plik: HEAD|BODY, linia N: komunikat\"; kod wyjścia 1, gdy "
                        "były ostrzeżenia, 0, gdy nie było, 2, gdy pliku nie można odczytać; nie "
                        "otwiera okna.")},
    };
    return texts;
}

QString usageLine()
{
    return QStringLiteral("Użycie: %1 [opcje] [plik]").arg(ProgramName);
}

// Option text starts at column 24, and wrapping keeps each line within 79 characters.
constexpr qsizetype TextColumn = 24;
constexpr qsizetype LineWidth = 79;

// One option or argument: its names, then its text wrapped at word boundaries in a column of its
// own, as Qt's own help lays it out.
QString helpEntry(const QString &names, const QString &text)
{
    QString out = QStringLiteral("  ") + names;
    // A name shorter than the column is padded up to it. For example, "  -h, --help" is 12
    // characters and gets 12 spaces. A longer name, such as the --generate one, puts its text on
    // the next line at column 24.
    if (out.size() < TextColumn)
        out += QString(TextColumn - out.size(), u' ');
    else
        out += u'\n' + QString(TextColumn, u' ');
    // `used` counts the characters already on the current output line, starting from the text
    // column.
    qsizetype used = TextColumn;
    bool first = true;
    // SkipEmptyParts means double spaces in the text collapse to one.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // A word that would pass column 79 starts a new line. The first word of a line is never
        // moved, so a word longer than 55 characters is still written whole, past the limit.
        if (!first && used + 1 + word.size() > LineWidth) {
            out += u'\n' + QString(TextColumn, u' ');
            used = TextColumn;
            first = true;
        }
        if (!first) {
            out += u' ';
            ++used;
        }
        out += word;
        used += word.size();
        first = false;
    }
    return out + u'\n';
}

// The helper adds the closing newline and encodes as UTF-8, ready to be written as a command's
// output.
QByteArray line(const QString &text)
{
    return (text + u'\n').toUtf8();
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList &arguments)
{
    CommandLineRequest request;
    // --generate and --check count only as the first argument after the program name. Anywhere
    // else they reach the parser below and become unknown options.
    if (arguments.size() > 1 && arguments.at(1) == GenerateOption) {
        request.kind = CommandLineRequest::Kind::Generate;
        // The generate arguments keep "--generate" itself (mid(1)), while the check files start
        // after "--check" (mid(2)).
        request.generateArguments = arguments.mid(1);
        return request;
    }
    if (arguments.size() > 1 && arguments.at(1) == CheckOption) {
        request.checkFiles = arguments.mid(2);
        // "--" ends the options, so a file may begin with a dash.
        if (!request.checkFiles.isEmpty() && request.checkFiles.first() == u"--")
            request.checkFiles.removeFirst();
        // "--check" with no file, or with only "--", is a usage error rather than a check of
        // nothing.
        request.kind = request.checkFiles.isEmpty() ? CommandLineRequest::Kind::UsageError
                                                     : CommandLineRequest::Kind::Check;
        if (request.checkFiles.isEmpty())
            request.error = QStringLiteral("--check: nie podano pliku");
        return request;
    }

    QCommandLineParser parser;
    // With this mode "-help" is read as "--help", and "-hv" is one unknown option "hv" rather than
    // -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // The description is empty because CommandLineHelpText writes the argument's text itself
    // through helpEntry.
    parser.addPositionalArgument(QStringLiteral("plik"), QString());

    if (!parser.parse(arguments)) {
        request.kind = CommandLineRequest::Kind::UsageError;
        const QStringList unknown = parser.unknownOptionNames();
        // An unknown name is shown with one dash when it is a single letter and two otherwise; for
        // example, "x" gives "-x" and "foo" gives "--foo". Other parse failures use Qt's own error
        // text.
        request.error = unknown.isEmpty()
                            ? parser.errorText()
                            : QStringLiteral("nieznana opcja \"%1\"")
                                  .arg((unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown.first());
        return request;
    }
    // Help is tested first, so giving both -h and -v prints help.
    if (parser.isSet(help)) {
        request.kind = CommandLineRequest::Kind::Help;
        return request;
    }
    if (parser.isSet(version)) {
        request.kind = CommandLineRequest::Kind::Version;
        return request;
    }
    const QStringList files = parser.positionalArguments();
    // With no file, `file` stays empty and the kind stays OpenWindow, which opens an empty editor.
    if (!files.isEmpty()) {
        request.file = files.first();
        request.ignoredFiles = files.mid(1);
    }
    return request;
}

CommandLineRequest ParseCommandLine(int argc, const char *const *argv)
{
    QStringList arguments;
    // Each argv entry is decoded with the local 8-bit encoding, and the list is then parsed as
    // QCoreApplication::arguments() would give it.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return ParseCommandLine(arguments);
}

QString CommandLineHelpText()
{
    QString text = usageLine() + u'\n' + AppInfo::description + QStringLiteral("\n\nOpcje:\n");
    for (const OptionText &option : optionTexts())
        text += helpEntry(option.names, option.text);
    text += QStringLiteral("\nArgumenty:\n");
    text += helpEntry(QStringLiteral("plik"),
                      QStringLiteral("Plik skryptu (.js, .htm, .html, .txt) do otwarcia w edytorze; "
                                     "z kilku podanych plików otwierany jest tylko pierwszy."));
    return text;
}

QString CommandLineVersionText()
{
    return QStringLiteral("%1 %2").arg(ProgramName, AppInfo::version);
}

CommandResult RunCommandLineRequest(const CommandLineRequest &request)
{
    switch (request.kind) {
    case CommandLineRequest::Kind::Generate:
        return RunGenerateCommand(request.generateArguments);
    case CommandLineRequest::Kind::Check:
        return RunCheckCommand(request.checkFiles);
    case CommandLineRequest::Kind::Help:
        // The help text already ends with a newline from helpEntry, so unlike the version text it
        // is not passed through line().
        return {0, CommandLineHelpText().toUtf8(), {}};
    case CommandLineRequest::Kind::Version:
        return {0, line(CommandLineVersionText()), {}};
    case CommandLineRequest::Kind::UsageError:
        // Usage errors put their message in the third field, not the second that Help and Version
        // fill. For example: "notarion: nieznana opcja "--foo"", then the usage line, then
        // "Więcej: notarion --help".
        return {UsageExitCode, {},
                line(QStringLiteral("%1: %2\n%3\nWięcej: %1 --help").arg(ProgramName, request.error, usageLine()))};
    // OpenWindow has no output here; the caller opens the window, and a default CommandResult
    // comes back.
    case CommandLineRequest::Kind::OpenWindow:
        break;
    }
    return {};
}
