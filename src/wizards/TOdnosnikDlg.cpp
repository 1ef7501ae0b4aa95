// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/TOdnosnikDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// A single tab page holds the description and address fields. The tab widget is the only item in
// the dialog's column.
TOdnosnikDlg::TOdnosnikDlg(QWidget *parent)
    : WizardDialog(parent, QStringLiteral("TOdnosnikDlg"), QStringLiteral("Wstawianie URLa"), 640,
                   Keys::EscAndEnter)
{
    auto *pages = new QTabWidget(this);
    auto *page = new QWidget(pages);
    pages->addTab(page, QIcon(QStringLiteral(":/icons/odnosnik.svg")), QStringLiteral("URL"));

    m_description = new QLineEdit(page);
    m_description->setObjectName(QStringLiteral("Edit_Opis"));
    m_description->setToolTip(QStringLiteral("Opis URLa"));
    // Typing stops at descriptionLimit characters, which is 240.
    m_description->setMaxLength(descriptionLimit);
    m_description->setMinimumWidth(300);
    setControlHelp(m_description, 660);

    m_url = new QLineEdit(page);
    m_url->setObjectName(QStringLiteral("LST_URLe"));
    m_url->setToolTip(QStringLiteral("Wpisz tutaj adres URL"));
    setControlHelp(m_url, 650);
    // A double click in the address field and the button beside it both open the document chooser
    // for m_url.
    WizardFiles::chooseOnDoubleClick(m_url);

    auto *open = new QToolButton(page);
    open->setObjectName(QStringLiteral("Przycisk_Otworz"));
    open->setIcon(QIcon(QStringLiteral(":/icons/otworz.svg")));
    open->setText(QStringLiteral("..."));
    open->setToolTip(QStringLiteral("Kliknij tutaj aby wybrać dokument"));
    connect(open, &QToolButton::clicked, this, [this] { WizardFiles::chooseDocument(m_url); });

    auto *descriptionLabel = new QLabel(QStringLiteral("&Opis URLa"), page);
    descriptionLabel->setBuddy(m_description);
    auto *urlLabel = new QLabel(QStringLiteral("&URL"), page);
    urlLabel->setBuddy(m_url);

    auto *urlRow = new QHBoxLayout;
    urlRow->addWidget(m_url, 1);
    urlRow->addWidget(open);
    // Each label sits above its field in one column. The final stretch keeps the fields at the top
    // when the page grows.
    auto *grid = new QVBoxLayout(page);
    grid->addWidget(descriptionLabel);
    grid->addWidget(m_description);
    grid->addWidget(urlLabel);
    grid->addLayout(urlRow);
    grid->addStretch();

    auto *column = new QVBoxLayout;
    column->addWidget(pages);
    finish(column);
}

// ask calls this before exec so an existing entry can be edited. The default empty entry leaves
// both fields blank.
void TOdnosnikDlg::setValues(const LinkList::Entry &entry)
{
    m_description->setText(entry.description);
    m_url->setText(entry.url);
}

// Description first, then address, in the same order setValues reads them from the entry.
LinkList::Entry TOdnosnikDlg::values() const
{
    return {m_description->text(), m_url->text()};
}

// Gives nullopt when the dialog is not accepted, even if the fields were edited.
std::optional<LinkList::Entry> TOdnosnikDlg::ask(QWidget *parent, const LinkList::Entry &entry)
{
    TOdnosnikDlg dialog(parent);
    dialog.setValues(entry);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}
