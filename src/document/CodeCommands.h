// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class EditorPane;
class Workbench;

// Commands on the code at the caret: commenting the lines out or back in by the language they
// are in (Ctrl+/), and going to the partner of the bracket or tag at the caret (Ctrl+]).
class CodeCommands : public QObject
{
    Q_OBJECT
public:
    CodeCommands(Workbench &window, QObject *parent);

    static void toggleComment(EditorPane *pane);
    static bool jumpToMatch(EditorPane *pane);

private:
    Workbench &m_window;
};
