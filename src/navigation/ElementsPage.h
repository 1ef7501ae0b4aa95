// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QTreeWidget;

// The "Elementy" page: the language reference tree TRE_JS, filled on the page's first showing.
class ElementsPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HelpTopic = 497;
    static constexpr int ImageRole = Qt::UserRole;            // image index of an item
    static constexpr int SelectedImageRole = Qt::UserRole + 1;

    explicit ElementsPage(QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }
    bool isLoaded() const { return m_loaded; }

    // The text the selected item inserts (to be split by SplitPlaceholder): nothing for a root or
    // without a selection; with forDrop false, nothing for a group caption either.
    std::optional<QString> selectedInsertText(bool forDrop) const;

    void expandEverything();
    void collapseEverything();

Q_SIGNALS:
    // A double-clicked entry asks to be wrapped round the selection or inserted at the caret.
    void insertRequested(const QString &open, const QString &close);
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();

    QTreeWidget *m_tree = nullptr;
    bool m_loaded = false;
};
