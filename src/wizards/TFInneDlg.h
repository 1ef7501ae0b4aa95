// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/InputElement.h"
#include "wizards/WizardDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

// "Elementy formularza": one INPUT element of ten kinds.
class TFInneDlg : public WizardDialog
{
    Q_OBJECT
public:
    explicit TFInneDlg(QWidget *parent = nullptr);

    InputElement::Values values() const;
    int kind() const;

    static std::optional<InputElement::Values> ask(QWidget *parent);

private:
    void kindChosen();

    QTreeWidget *m_kinds;
    QLineEdit *m_name;
    QLineEdit *m_value;
    QSpinBox *m_maxLength;
    QSpinBox *m_size;
    QCheckBox *m_checked;
    QCheckBox *m_tab;
    QComboBox *m_align;
    QCheckBox *m_hotkey;
    QComboBox *m_keys;
    QLineEdit *m_image;
    // Each field with its label, by the field flag it answers to.
    QList<std::pair<int, QList<QWidget *>>> m_fieldWidgets;
};
