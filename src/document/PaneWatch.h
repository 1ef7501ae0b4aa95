#pragma once

#include <QObject>
#include <QSet>
#include <functional>

class EditorPane;
class MainWindow;

// The panes are created at the window's first show, after the commands were installed: this
// calls back once for each pane as soon as it exists.
class PaneWatch : public QObject
{
    Q_OBJECT
public:
    using Attach = std::function<void(EditorPane *)>;
    PaneWatch(MainWindow &window, Attach attach);

    // Attaches whatever panes the window holds now (safe to call any time).
    void check();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachOnce(EditorPane *pane);

    MainWindow &m_window;
    Attach m_attach;
    QSet<EditorPane *> m_attached;
};
