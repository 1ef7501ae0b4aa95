// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the command line: the bytes are the arguments after the program's name,
// separated by NUL bytes, as a shell or a desktop launcher hands them over. Whatever they are, the
// request is one of the known kinds, running it gives the exit code of its kind, a generated
// script is a JSON object of two strings, and parsing the same line twice gives the same request.
#include "app/CommandLine.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Long lines are not more interesting, only slower.
    if (size > 4096)
        return 0;
    std::vector<std::string> arguments{"notarion"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(char(data[i]));
        }
    }
    arguments.push_back(current);
    std::vector<const char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(a.c_str());

    const CommandLineRequest request = ParseCommandLine(int(argv.size()), argv.data());
    const CommandLineRequest again = ParseCommandLine(int(argv.size()), argv.data());
    check(request.kind == again.kind && request.file == again.file && request.error == again.error
          && request.generateArguments == again.generateArguments);

    const CommandResult result = RunCommandLineRequest(request);
    switch (request.kind) {
    case CommandLineRequest::Kind::OpenWindow:
        check(result.exitCode == 0 && result.out.isEmpty() && result.err.isEmpty());
        check(!request.file.isEmpty() || request.ignoredFiles.isEmpty());
        break;
    case CommandLineRequest::Kind::Help:
    case CommandLineRequest::Kind::Version:
        check(result.exitCode == 0 && !result.out.isEmpty() && result.err.isEmpty());
        break;
    case CommandLineRequest::Kind::UsageError:
        check(result.exitCode == 2 && result.out.isEmpty() && !result.err.isEmpty());
        check(!request.error.isEmpty());
        break;
    case CommandLineRequest::Kind::Generate: {
        check(result.exitCode >= 0 && result.exitCode <= 2);
        if (result.exitCode == 0) {
            QJsonParseError error{};
            const QJsonDocument json = QJsonDocument::fromJson(result.out, &error);
            check(error.error == QJsonParseError::NoError && json.isObject());
            check(json.object().value(QStringLiteral("head")).isString());
            check(json.object().value(QStringLiteral("body")).isString());
        } else {
            check(result.out.isEmpty() && !result.err.isEmpty());
        }
        break;
    }
    case CommandLineRequest::Kind::Check:
        // The files the input names are read where they exist; only the answer's shape is checked.
        check(result.exitCode >= 0 && result.exitCode <= 2);
        check(result.exitCode != 2 || !result.err.isEmpty());
        check(result.exitCode != 1 || !result.out.isEmpty());
        break;
    }
    return 0;
}
