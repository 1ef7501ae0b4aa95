// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class EditorPane;
class Workbench;

// How the panes show their text, from the "Widok" menu: zoom (one size for both panes, also when
// Ctrl+wheel changes one), white space and line ends (remembered between runs), and folding
// every block of the pane last worked in, or unfolding it again.
class PaneViewCommands : public QObject
{
    Q_OBJECT
public:
    PaneViewCommands(Workbench &window, QObject *parent);

    void zoomIn();
    void zoomOut();
    void zoomReset();
    void setWhiteSpaceShown(bool shown);
    void setLineEndsShown(bool shown);
    void foldAll();
    void unfoldAll();

private:
    void attach(EditorPane *pane);
    void setZoom(int zoom);
    int zoom() const;

    Workbench &m_window;
    bool m_whiteSpace = false;
    bool m_lineEnds = false;
};
