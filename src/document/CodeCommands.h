// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class EditorPane;
class MainWindow;

// Commands on the code at the caret: commenting the lines out or back in by the language they
// are in (Ctrl+/), and going to the partner of the bracket or tag at the caret (Ctrl+]).
class CodeCommands : public QObject
{
    Q_OBJECT
public:
    explicit CodeCommands(MainWindow &window);

    static void toggleComment(EditorPane *pane);
    static bool jumpToMatch(EditorPane *pane);

private:
    MainWindow &m_window;
};
