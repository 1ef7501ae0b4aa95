// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

#include "library/builtin/PageValues.h"

// Sets one page value from "<control>=<value>" as typed on the command line: texts as they
// are, spinners as integers in range, drop-down lists by item text, check boxes and radio
// buttons as 1/0, colour buttons as #RRGGBB (a pick), the link grid as "desc|url;desc|url"
// and the headliner list as rows of five "|"-separated cells. Returns the error, if any.
std::optional<QString> ApplyPageSetting(PageValues &values, const QString &assignment);

struct CommandResult {
    int exitCode = 0; // 0 generated, 1 refused, 2 usage error
    QByteArray out;   // {"head": "...", "body": "..."} in UTF-8
    QByteArray err;
};

// `--generate <index> [--set <control>=<value>]...`: the pair of a built-in script generated
// from the values its selection sets up, with the overrides applied in order.
CommandResult RunGenerateCommand(const QStringList &arguments);
