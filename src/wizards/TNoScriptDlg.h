// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/ScriptBlock.h"
#include "wizards/WizardDialog.h"

class QLabel;
class QPlainTextEdit;
class QRadioButton;

// "Znacznik <NOSCRIPT>", and in its second mode the "Komentarz" dialog.
class TNoScriptDlg : public WizardDialog
{
    Q_OBJECT
public:
    // NoScript asks for the NOSCRIPT text; Comment asks for a comment and its script mode.
    enum class Mode { NoScript, Comment };

    struct Values {
        QString text;
        // Only meaningful in Comment mode: the script buttons are hidden in NoScript mode, so this
        // then stays JavaScript.
        ScriptBlock::CommentMode commentMode = ScriptBlock::CommentMode::JavaScript;
    };

    explicit TNoScriptDlg(Mode mode, QWidget *parent = nullptr);

    Values values() const;

    static std::optional<Values> ask(Mode mode, QWidget *parent);

private:
    QLabel *m_title;
    QPlainTextEdit *m_text;
    QRadioButton *m_js;
    QRadioButton *m_vb;
};
