// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/ScriptBlock.h"
#include "wizards/WizardDialog.h"

class QComboBox;
class QPlainTextEdit;

// "Nagłówek skryptu": language, type and comment lines of a script block.
class TSkryptDlg : public WizardDialog
{
    Q_OBJECT
public:
    explicit TSkryptDlg(QWidget *parent = nullptr);

    ScriptBlock::HeaderValues values() const;

    static std::optional<ScriptBlock::HeaderValues> ask(QWidget *parent);

private:
    void Lista_JezykChange(const QString &language);

    QComboBox *m_language;
    QComboBox *m_type;
    QPlainTextEdit *m_comments;
};
