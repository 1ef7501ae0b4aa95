// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/SelectList.h"
#include "wizards/WizardDialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

// "Lista wyboru": a SELECT list and its options.
class TFSelectDlg : public WizardDialog
{
    Q_OBJECT
public:
    explicit TFSelectDlg(QWidget *parent = nullptr);

    SelectList::Values values() const;

    static std::optional<SelectList::Values> ask(QWidget *parent);

private:
    void add();
    // Applies an edit of the entry list and shows the chosen entry afterwards.
    void edit(int (*operation)(QStringList &, int));
    void showChosen();
    QStringList entries() const;
    void setEntries(const QStringList &entries, int chosen);

    QLineEdit *m_name;
    QSpinBox *m_size;
    QCheckBox *m_multiple;
    QLineEdit *m_option;
    QLineEdit *m_value;
    QListWidget *m_list;
};
