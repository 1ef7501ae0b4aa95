// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "app/HelpCatalogue.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

// The help window "prawe": contents, a searchable keyword index and the pages compiled in
// under ":/help/", opened by topic number.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    void showContents();
    void showIndex(const QString &key);  // the index with `key` typed in
    void showHelpOnHelp();
    void showTopic(int topic);           // an unknown number shows the contents
    void showPage(const QString &target);

    QString currentPage() const; // "page.html" or "page.html#anchor"
    const HelpCatalogue &catalogue() const { return m_catalogue; }

private:
    void buildContents();
    void buildIndex();
    void keyTyped(const QString &key);
    void openSelectedKeyword();
    void bringUp();

    HelpCatalogue m_catalogue;
    QTabWidget *m_tabs;
    QTreeWidget *m_contents;
    QLineEdit *m_key;
    QListWidget *m_index;
    QTextBrowser *m_browser;
};
