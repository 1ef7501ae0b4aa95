// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QsciScintilla;

// Whether a double click selects the word under the mouse. When it does not, the second click
// only places the caret, as a single click would.
class WordSelection : public QObject
{
    Q_OBJECT

public:
    explicit WordSelection(QsciScintilla *editor, QObject *parent = nullptr);
    void setEnabled(bool on) { m_enabled = on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QsciScintilla> m_editor;
    bool m_enabled = true;
};
