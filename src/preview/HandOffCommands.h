// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

#include "document/ScriptFragments.h"

class ScriptSources;
class Workbench;
class SiblingTransport;

// Hands a script to the sibling HTML editor Modrzyk: the hand-off file and the message telling
// its newest window the file's path, or the offer to start it.
class HandOffCommands : public QObject
{
    Q_OBJECT
public:
    HandOffCommands(Workbench &window, ScriptSources &sources);
    ~HandOffCommands() override;

    void setTransport(std::unique_ptr<SiblingTransport> transport);

    void DoModrzyka(const ScriptFragments &script);
    void PPMU_Mod_EdytorClick(); // also BTN_DoMod
    void PMNU_Mod_BiblClick();

private:
    ScriptSources &m_sources;
    std::unique_ptr<SiblingTransport> m_transport;
};
