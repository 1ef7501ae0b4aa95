// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "document/ScriptFragments.h"

class Workbench;

// Where a command takes its script from: the editor panes, or a library (the user library when
// its tree has the keyboard focus, the built-in one when its tree has it).
class ScriptSources
{
public:
    using Generator = std::function<std::optional<ScriptFragments>()>;
    enum class Source { None, User, BuiltIn };

    explicit ScriptSources(Workbench &window);

    // The built-in library's generator for its selected script (shows its own messages).
    void setBuiltIn(Generator generate) { m_builtIn = std::move(generate); }

    ScriptFragments panes() const;
    // The folder of the file the panes' script came from; empty when it never had one.
    QString panesFolder() const;
    Source focused() const;
    // Fills the fragment pair from the source; nothing when it refused (already reported).
    std::optional<ScriptFragments> generate(Source source) const;
    // Reads a user script file; a failure is shown to the user.
    std::optional<ScriptFragments> readUserScript(const QString &path) const;
    // The built-in exit script ("Wyjście z przeglądarki", index 14) is the selected node.
    bool exitScriptSelected() const;

private:
    Workbench &m_window;
    Generator m_builtIn;
};
