// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QsciScintilla;

// Return starts the new line with exactly the white space the line before it starts with, the
// same characters (tabs stay tabs, spaces stay spaces), at every caret, as one undo step.
class AutoIndent : public QObject
{
    Q_OBJECT

public:
    AutoIndent(QsciScintilla *editor, QObject *parent = nullptr);
    void setEnabled(bool on) { m_enabled = on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void newLine();

    QPointer<QsciScintilla> m_editor;
    bool m_enabled = true;
};
