// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wizards/TextTarget.h"

class QPlainTextEdit;

// TextTarget over a plain text box (the form generator's own editor).
class PlainTextTarget final : public TextTarget
{
public:
    explicit PlainTextTarget(QPlainTextEdit *edit) : m_edit(edit) {}

    int caretLine() const override;
    int caretColumn() const override;
    int caretPosition() const override;
    QString selectedText() const override;
    void replaceSelection(const QString &text) override;
    void setSelection(int start, int length) override;
    QStringList lines() const override;
    bool takeFocus() override;

private:
    QPlainTextEdit *m_edit;
};
