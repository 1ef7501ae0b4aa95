// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QsciScintilla;

// Ctrl+click adds a caret where it clicks (typing then goes to every caret, which Scintilla
// does); Esc goes back to the main caret alone.
class MultipleCarets : public QObject
{
    Q_OBJECT

public:
    MultipleCarets(QsciScintilla *editor, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QsciScintilla> m_editor;
};
