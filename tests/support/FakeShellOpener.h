// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "platform/ShellOpen.h"

// A shell opener for tests: records what was opened and answers with the chosen code.
class FakeShellOpener final : public ShellOpener
{
public:
    FakeShellOpener() { ShellOpener::install(this); }
    ~FakeShellOpener() override { ShellOpener::install(nullptr); }

    int code = 0;
    QStringList opened;

    int open(const QString &target) override
    {
        opened.append(target);
        return code;
    }
};
