// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class CommandTable;
class QAction;
class DocumentCommands;
class QMenu;
class QWidget;
class StatusPanels;

// What the window shows of the script's file and offers for it: "Zapisz", the "Ostatnio
// otwierane" list, the file's name in the caption and its encoding in the status bar.
class FileCommands : public QObject
{
    Q_OBJECT
public:
    FileCommands(QWidget &window, CommandTable &commands, DocumentCommands &document, StatusPanels &status);

    // The caption follows the file and whether the script holds changes.
    void updateCaption();
    // Whether the caption names the file at all (the "Tytuł jako nazwa pliku" option).
    void setCaptionNamesFile(std::function<bool()> namesFile) { m_namesFile = std::move(namesFile); }
    // Rebuilds the recent list's items from the settings file (another copy may have added some).
    void fillRecentMenu();

private:
    void buildRecentMenu();
    void remember(const QString &path);
    void openRecent(const QString &path);
    void clearRecent();

    QWidget &m_window;
    DocumentCommands &m_document;
    StatusPanels &m_status;
    QMenu *m_recent = nullptr;
    QList<QAction *> m_items;
    QAction *m_none = nullptr;
    QAction *m_separator = nullptr;
    QAction *m_clear = nullptr;
    std::function<bool()> m_namesFile;
};
