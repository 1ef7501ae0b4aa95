// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Opens a file or web address with the desktop's default program (xdg-open).
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;
    // 0 on success, else an error code below 32: 2 when the opener could not be started,
    // otherwise its exit status.
    virtual int open(const QString &target) = 0;

    static ShellOpener &instance();
    static void install(ShellOpener *opener); // nullptr restores the real one
};

inline int ShellOpen(const QString &target)
{
    return ShellOpener::instance().open(target);
}
