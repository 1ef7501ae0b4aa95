// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/EditorSettings.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QsciScintilla;

// Stored keys (virtual-key code and Shift/Ctrl/Alt bits) to Qt keys and back.
namespace EditorKeys {

int toQtKey(quint16 key);      // Qt key code with modifier bits; 0 when it has no Qt key
quint16 fromQtKey(int qtKey);  // 0 when the key has no virtual-key code
quint16 fromEvent(const QKeyEvent *event);
QString keyText(quint16 key);  // "Ctrl+K"
QString bindingText(const KeyBinding &binding); // "Ctrl+K, I"

// Binds the single keys of the assignments to the editor's own commands.
void applyToCommands(QsciScintilla *editor, const QList<KeyBinding> &bindings);
// Indents or unindents the lines of the selection, or the caret's line, as one undo step.
void indentSelection(QsciScintilla *editor, bool in);
// Runs one editor command on the editor.
void execute(QsciScintilla *editor, qint32 command);

} // namespace EditorKeys

// Two-key sequences ("Ctrl+K, I") on one editor: the first key waits for the second, which then
// runs the bound command. Bookmark commands call the editor's invokable setBookmark(int) and
// gotoBookmark(int) when it has them. Also keeps the block caret of overwrite mode.
class EditorKeySequences : public QObject
{
    Q_OBJECT

public:
    EditorKeySequences(QsciScintilla *editor, QObject *parent = nullptr);
    void setBindings(const QList<KeyBinding> &bindings) { m_bindings = bindings; }
    void setBlockCaret(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool startsSequence(quint16 key) const;
    void updateCaret();

    QPointer<QsciScintilla> m_editor;
    QList<KeyBinding> m_bindings;
    quint16 m_pending = 0;
    bool m_blockCaret = false;
};
