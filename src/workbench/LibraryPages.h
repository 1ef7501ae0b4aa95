// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabWidget>

class QSplitter;
class QToolButton;
class QTreeWidget;
class QWidget;

// The library page control `PGC_Lib`: "Biblioteki" (built-in and user library),
// "Elementy" (reference tree) and "Nawigator" (function list).
class LibraryPages : public QTabWidget
{
    Q_OBJECT
public:
    explicit LibraryPages(QWidget *parent = nullptr);

    QWidget *builtInPanel() const { return m_builtIn; }   // PNL_BuiltInLib
    QWidget *userPanel() const { return m_user; }         // Pnl_User_lib
    QSplitter *librarySplitter() const { return m_splitter; } // Splitter1
    QTreeWidget *builtInTree() const { return m_builtInTree; }  // TRE_Skrypty
    QToolButton *button(const QString &name) const;

    // Later pages replace the placeholders of "Elementy" and "Nawigator".
    void setElementsPage(QWidget *page);
    void setNavigatorPage(QWidget *page);
    // The user library panel replaces the lower half of "Biblioteki".
    void setUserPanel(QWidget *panel);

    static QWidget *header(const QString &caption, QWidget *parent);
    static QToolButton *pageButton(const QString &name, const QString &caption,
                                   const QString &hint, const QString &icon, QWidget *parent);

private:
    void replacePage(int index, QWidget *page, const QString &caption, const QString &icon);

    QSplitter *m_splitter = nullptr;
    QWidget *m_builtIn = nullptr;
    QWidget *m_user = nullptr;
    QTreeWidget *m_builtInTree = nullptr;
};
