// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The questions and messages of the library operations, answered by the window's dialogs or by a
// test.
class UserLibraryDialogs
{
public:
    enum class Icon { Information, Warning, Error };

    virtual ~UserLibraryDialogs() = default;

    virtual void notice(Icon icon, const QString &caption, const QString &text) = 0;
    // True only when the user answered yes.
    virtual bool confirm(const QString &caption, const QString &text) = 0;
    // The edited name when OK was pressed.
    virtual std::optional<QString> promptName(const QString &caption, const QString &label,
                                              const QString &text) = 0;
    // Waiting for another copy of the program to finish its change of the library starts (true)
    // or ends (false): the window shows the wait cursor meanwhile.
    virtual void waiting(bool) {}
};
