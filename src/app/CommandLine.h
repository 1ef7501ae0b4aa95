// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "library/builtin/GenerateCommand.h"

// What the program was asked to do on its command line.
struct CommandLineRequest {
    enum class Kind {
        OpenWindow, // the editor, with `file` opened when one was given
        Generate,   // print a built-in script (arguments from "--generate" on)
        Check,      // the compatibility check of the files named after "--check"
        Help,
        Version,
        UsageError, // an unknown option: a short usage line, exit code 2
    };
    Kind kind = Kind::OpenWindow;
    QString file;               // the first file named; later ones are ignored
    QStringList ignoredFiles;
    QStringList generateArguments;
    QStringList checkFiles;
    QString error;              // UsageError: what was wrong
};

// `arguments` as QCoreApplication::arguments() gives them: the program name first.
CommandLineRequest ParseCommandLine(const QStringList &arguments);
CommandLineRequest ParseCommandLine(int argc, const char *const *argv);

// The request's output when it ends before any window opens (every kind but OpenWindow).
CommandResult RunCommandLineRequest(const CommandLineRequest &request);

QString CommandLineHelpText();
QString CommandLineVersionText();
