// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/LinkList.h"
#include "wizards/WizardDialog.h"

class QLineEdit;

// "Wstawianie URLa": one link of the link list, its description and address.
class TOdnosnikDlg : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr int descriptionLimit = 240;

    explicit TOdnosnikDlg(QWidget *parent = nullptr);

    void setValues(const LinkList::Entry &entry);
    LinkList::Entry values() const;

    // Both fields as left at OK, possibly empty; the caller decides what to keep.
    static std::optional<LinkList::Entry> ask(QWidget *parent, const LinkList::Entry &entry = {});

private:
    QLineEdit *m_description;
    QLineEdit *m_url;
};
