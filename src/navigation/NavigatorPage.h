// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

// The "Nawigator" page: LST_Functions lists the components of both panes and jumps to them.
// The list is a snapshot, rebuilt only by refresh(): on showing the page and by BTN_Refresh_Func.
class NavigatorPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HelpTopic = 497;
    enum Column { CaptionColumn = 0, SectionColumn = 1, LineColumn = 2 };

    explicit NavigatorPage(QWidget *parent = nullptr);

    // Gives a pane's text, CR LF line ends: section 0 is HEAD_ED, 1 is BODY_ED.
    void setTextSource(std::function<QString(int section)> source);

    QTreeWidget *list() const { return m_list; }

public Q_SLOTS:
    void refresh();
    // Jumps to the selected entry; nothing without a selection.
    void jumpToSelected();

Q_SIGNALS:
    // The pane of `section` should show `line` (0-based) first, put its caret there and take focus.
    void jumpRequested(int section, int line);
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void jumpTo(const QTreeWidgetItem *item);

    QTreeWidget *m_list = nullptr;
    std::function<QString(int)> m_source;
};
