// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "app/StatusPanels.h"
#include "app/WindowCaption.h"
#include "document/DocumentCommands.h"
#include "document/RecentFiles.h"
#include "platform/DialogService.h"
#include "platform/SettingsStore.h"

// The object is parented to the window, so it lives as long as the window. It binds "Zapisz" to
// the document, builds the recent list when the command table has that menu, and follows the
// document's file, encoding and used-file signals.
FileCommands::FileCommands(QWidget &window, CommandTable &commands, DocumentCommands &document,
                           StatusPanels &status)
    : QObject(&window)
    , m_window(window)
    , m_document(document)
    , m_status(status)
{
    commands.bind(CommandName::MMNU_F_Save, [this](QAction *) { m_document.save(); });
    m_recent = commands.menu(CommandName::MMNU_F_Recent);
    // When the table has no recent menu, no items are made and no menu signal is connected.
    if (m_recent) {
        buildRecentMenu();
        // The list is refilled on every aboutToShow, so changes made by another running copy
        // appear. It is also filled once now, so the items have text before the menu first opens.
        connect(m_recent, &QMenu::aboutToShow, this, &FileCommands::fillRecentMenu);
        fillRecentMenu();
    }
    connect(&document, &DocumentCommands::currentFileChanged, this, &FileCommands::updateCaption);
    connect(&document, &DocumentCommands::currentEncodingChanged, this, [this] {
        // The encoding is shown only while a file is current; an unsaved script leaves the panel
        // empty.
        m_status.setEncodingText(m_document.currentFile().isEmpty()
                                     ? QString()
                                     : TextCodec::encodingName(m_document.currentEncoding()));
    });
    connect(&document, &DocumentCommands::fileUsed, this, &FileCommands::remember);
}

void FileCommands::updateCaption()
{
    // The file is named when no option callback is set, or when the callback returns true.
    // Otherwise the file is empty, and that also hides the changes mark, because the mark needs a
    // file name.
    const QString file = !m_namesFile || m_namesFile() ? m_document.currentFile() : QString();
    const QString caption = WindowCaption(file, !file.isEmpty() && m_document.holdsChanges());
    // The title is set only when it differs, so repeated signals cause no needless title updates.
    if (m_window.windowTitle() != caption)
        m_window.setWindowTitle(caption);
}

void FileCommands::buildRecentMenu()
{
    // Made once and only relabelled: an item may rebuild the list while it is being triggered.
    for (int i = 0; i < RecentFiles::Limit; ++i) {
        // There are RecentFiles::Limit items. Each reads its path from data() when triggered, so
        // relabelling alone changes what it opens.
        QAction *item = m_recent->addAction(QString());
        item->setObjectName(QStringLiteral("MMNU_F_Recent%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, item] { openRecent(item->data().toString()); });
        m_items.append(item);
    }
    m_none = m_recent->addAction(QStringLiteral("(lista jest pusta)"));
    m_none->setObjectName(QStringLiteral("MMNU_F_RecentNone"));
    m_none->setEnabled(false);
    m_separator = m_recent->addSeparator();
    m_clear = m_recent->addAction(QStringLiteral("&Wyczyść listę"));
    m_clear->setObjectName(QStringLiteral("MMNU_F_RecentClear"));
    m_clear->setStatusTip(QStringLiteral("Usuwa wszystkie pliki z listy ostatnio otwieranych"));
    connect(m_clear, &QAction::triggered, this, &FileCommands::clearRecent);
}

void FileCommands::fillRecentMenu()
{
    // Each fill reads the settings anew instead of keeping a copy, because another copy may have
    // written them.
    const QStringList files = RecentFiles::load(SettingsStore());
    for (int i = 0; i < m_items.size(); ++i) {
        QAction *item = m_items.at(i);
        // value(i) gives an empty path past the end of the list, and that hides the item.
        const QString path = files.value(i);
        item->setVisible(!path.isEmpty());
        // "&1" to "&9", then "1&0": each item has its own key.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        item->setText(QStringLiteral("%1 %2").arg(number, QFileInfo(path).fileName()));
        item->setStatusTip(QDir::toNativeSeparators(path));
        item->setToolTip(item->statusTip());
        item->setData(path);
    }
    // Either the "(lista jest pusta)" placeholder shows, or the separator and "Wyczyść listę"
    // show, never both.
    m_none->setVisible(files.isEmpty());
    m_separator->setVisible(!files.isEmpty());
    m_clear->setVisible(!files.isEmpty());
}

void FileCommands::remember(const QString &path)
{
    // Read again first: another running copy may have added files since.
    SettingsStore store;
    // withFile is applied to the list just loaded from the settings, not to the one shown in the
    // menu.
    RecentFiles::save(store, RecentFiles::withFile(RecentFiles::load(store), path));
    fillRecentMenu();
}

void FileCommands::openRecent(const QString &path)
{
    // A path that is no longer a file is not opened. Every copy of it is removed from the saved
    // list, the menu is refilled, and then the warning is shown.
    if (!QFileInfo(path).isFile()) {
        SettingsStore store;
        QStringList files = RecentFiles::load(store);
        files.removeAll(path);
        RecentFiles::save(store, files);
        fillRecentMenu();
        ShowNotice(DialogService::Icon::Warning, QStringLiteral("Uwaga!"),
                   QStringLiteral("Pliku \"%1\" już nie ma (usunięty, przeniesiony albo na niedostępnym "
                                  "dysku). Usunięto go z listy ostatnio otwieranych.")
                       .arg(QDir::toNativeSeparators(path)));
        return;
    }
    m_document.openChosenFile(path);
}

void FileCommands::clearRecent()
{
    SettingsStore store;
    // Saving an empty list clears it for every copy that reads the settings later.
    RecentFiles::save(store, {});
    fillRecentMenu();
}
