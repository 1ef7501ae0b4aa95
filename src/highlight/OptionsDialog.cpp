// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/OptionsDialog.h"

#include "highlight/OptionsPages.h"
#include "platform/DialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Holds a reference, not a copy, so every page reads and writes the one settings object that the
// dialog passes in.
OptionsPage::OptionsPage(EditorSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings)
{
}

// m_settings is a copy of the caller's settings, so the pages change only this copy and the
// caller's object stays untouched until it reads settings() back.
TOptionsDialog::TOptionsDialog(const EditorSettings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("TOptionsDialog"));
    setWindowTitle(QStringLiteral("Opcje edytora"));
    setModal(true);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PGC_Opcje"));
    // Each page gets m_settings by reference, which works because the member is already built in
    // the initialiser list before this body runs.
    auto *general = new GeneralOptionsPage(m_settings, m_pages);
    auto *colours = new ColoursPage(m_settings, m_pages);
    auto *keys = new KeysPage(m_settings, m_pages);
    auto *autoCorrect = new AutoCorrectPage(m_settings, m_pages);
    auto *templates = new TemplatesPage(m_settings, m_pages);
    // pages and captions are parallel arrays with tab order following their order, so a new page
    // needs an entry in both at the same index.
    const std::pair<OptionsPage *, const char *> pages[] = {
        {general, "TAB_Opcje"}, {colours, "TAB_Kolorowanie"}, {keys, "TAB_SkrotyKlawiszowe"},
        {autoCorrect, "TAB_Autopoprawki"}, {templates, "TAB_SzablonyKodu"},
    };
    const QString captions[] = {
        QStringLiteral("Opcje"), QStringLiteral("Kolorowanie"), QStringLiteral("Skróty klawiszowe"),
        QStringLiteral("Autopoprawki"), QStringLiteral("Szablony kodu"),
    };
    for (size_t i = 0; i < std::size(pages); ++i) {
        pages[i].first->setObjectName(QString::fromLatin1(pages[i].second));
        m_pages->addTab(pages[i].first, captions[i]);
        // Each page's edited() is forwarded as settingsEdited(), so one dialog signal covers a
        // change on any tab.
        connect(pages[i].first, &OptionsPage::edited, this, &TOptionsDialog::settingsEdited);
    }
    // Options such as the gutter or the right margin show in the preview too.
    connect(this, &TOptionsDialog::settingsEdited, colours, &ColoursPage::refreshPreview);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DialogButtons::ok(this));
    buttons->addWidget(DialogButtons::cancel(this));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    DialogButtons::applyCursor(this);
}
