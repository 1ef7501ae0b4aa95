// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/EditorKeys.h"

#include "highlight/QsciHeaders.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {

struct KeyPair
{
    // vk is the key code as bindings store it; qt the matching Qt key.
    quint16 vk;
    int qt;
};

// Read in both directions, by qtKeyCode and vkCode.
constexpr KeyPair NamedKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},     {0x0D, Qt::Key_Return},
    {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space},   {0x21, Qt::Key_PageUp},
    {0x22, Qt::Key_PageDown},  {0x23, Qt::Key_End},     {0x24, Qt::Key_Home},
    {0x25, Qt::Key_Left},      {0x26, Qt::Key_Up},      {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2D, Qt::Key_Insert},  {0x2E, Qt::Key_Delete},
};

int qtKeyCode(quint16 vk)
{
    if ((vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A))
        return vk; // digits and letters share their codes
    // 0x70 to 0x87 are 24 codes, mapped in order to F1 through F24.
    if (vk >= 0x70 && vk <= 0x87)
        return Qt::Key_F1 + (vk - 0x70);
    for (const KeyPair &p : NamedKeys)
        if (p.vk == vk)
            return p.qt;
    // 0 means the code has no Qt key.
    return 0;
}

quint16 vkCode(int qt)
{
    if ((qt >= 0x30 && qt <= 0x39) || (qt >= 0x41 && qt <= 0x5A))
        return quint16(qt);
    if (qt >= Qt::Key_F1 && qt <= Qt::Key_F24)
        return quint16(0x70 + (qt - Qt::Key_F1));
    // Enter and Backtab take Return's and Tab's codes; Shift+Tab, reported as Backtab, keeps its
    // Shift through fromQtKey.
    if (qt == Qt::Key_Enter)
        return 0x0D;
    if (qt == Qt::Key_Backtab)
        return 0x09;
    for (const KeyPair &p : NamedKeys)
        if (p.qt == qt)
            return p.vk;
    return 0;
}

struct CommandPair
{
    qint32 command;
    QsciCommand::Command sci;
};

// Only these ids go to the editor's standard commands; block indent and bookmark ids are handled
// by execute.
constexpr CommandPair Commands[] = {
    {EditorCommandId::CursorLeft, QsciCommand::CharLeft},
    {EditorCommandId::CursorRight, QsciCommand::CharRight},
    {EditorCommandId::LineStart, QsciCommand::VCHome},
    {EditorCommandId::LineEnd, QsciCommand::LineEnd},
    {EditorCommandId::LineUp, QsciCommand::LineUp},
    {EditorCommandId::LineDown, QsciCommand::LineDown},
    {EditorCommandId::PageUp, QsciCommand::PageUp},
    {EditorCommandId::PageDown, QsciCommand::PageDown},
    {EditorCommandId::WordLeft, QsciCommand::WordLeft},
    {EditorCommandId::WordRight, QsciCommand::WordRight},
    {EditorCommandId::DocumentStart, QsciCommand::DocumentStart},
    {EditorCommandId::DocumentEnd, QsciCommand::DocumentEnd},
    {EditorCommandId::Cut, QsciCommand::SelectionCut},
    {EditorCommandId::Copy, QsciCommand::SelectionCopy},
    {EditorCommandId::Paste, QsciCommand::Paste},
    {EditorCommandId::DeleteAtCursor, QsciCommand::Delete},
    {EditorCommandId::DeleteBeforeCursor, QsciCommand::DeleteBack},
    {EditorCommandId::ToggleInsert, QsciCommand::EditToggleOvertype},
    {EditorCommandId::Undo, QsciCommand::Undo},
    {EditorCommandId::Redo, QsciCommand::Redo},
};

QsciCommand *sciCommand(QsciScintilla *editor, qint32 command)
{
    for (const CommandPair &p : Commands)
        if (p.command == command)
            return editor->standardCommands()->find(p.sci);
    return nullptr;
}

// Bookmarks belong to the editor class, which may or may not offer them.
void invokeIfPresent(QsciScintilla *editor, const char *method, int n)
{
    // The method is looked up by its signature, with "(int)" appended, before it is invoked.
    if (editor->metaObject()->indexOfMethod(QByteArray(method) + "(int)") >= 0)
        QMetaObject::invokeMethod(editor, method, Q_ARG(int, n));
}

} // namespace

namespace EditorKeys {

void indentSelection(QsciScintilla *editor, bool in)
{
    int fromLine, fromIndex, toLine, toIndex;
    editor->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
    // A negative line means no selection, so only the caret's line changes.
    if (fromLine < 0) {
        editor->getCursorPosition(&fromLine, &fromIndex);
        toLine = fromLine;
    } else if (toLine > fromLine && toIndex == 0) {
        --toLine; // a selection ending at a line start leaves that line alone
    }
    // All lines change as one undo step.
    editor->beginUndoAction();
    for (int line = fromLine; line <= toLine; ++line) {
        if (in)
            editor->indent(line);
        else
            editor->unindent(line);
    }
    editor->endUndoAction();
}

int toQtKey(quint16 key)
{
    // The low byte is the key code, the higher bits EditorKey flags: Ctrl with the code 0x41 gives
    // Qt::CTRL | 0x41, which is Ctrl+A.
    const int code = qtKeyCode(key & 0xFF);
    // An unknown code gives 0 whatever the modifiers.
    if (!code)
        return 0;
    int modifiers = 0;
    if (key & EditorKey::Shift)
        modifiers |= Qt::SHIFT;
    if (key & EditorKey::Ctrl)
        modifiers |= Qt::CTRL;
    if (key & EditorKey::Alt)
        modifiers |= Qt::ALT;
    return code | modifiers;
}

quint16 fromQtKey(int qtKey)
{
    // Modifiers are stripped before the lookup, and Meta is not carried over.
    const quint16 vk = vkCode(qtKey & ~int(Qt::KeyboardModifierMask));
    if (!vk)
        return 0;
    quint16 key = vk;
    if (qtKey & Qt::SHIFT)
        key |= EditorKey::Shift;
    if (qtKey & Qt::CTRL)
        key |= EditorKey::Ctrl;
    if (qtKey & Qt::ALT)
        key |= EditorKey::Alt;
    return key;
}

quint16 fromEvent(const QKeyEvent *event)
{
    // Only Shift, Ctrl and Alt are kept from the event's modifiers.
    return fromQtKey(event->key() | int(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)));
}

QString keyText(quint16 key)
{
    const int qt = toQtKey(key);
    // A key with no Qt equivalent shows as "#" and four hex digits, so 0x0001 reads "#0001".
    if (!qt)
        return QStringLiteral("#%1").arg(key, 4, 16, QLatin1Char('0'));
    // PortableText gives the same text on every platform, such as "Ctrl+A".
    return QKeySequence(qt).toString(QKeySequence::PortableText);
}

QString bindingText(const KeyBinding &binding)
{
    QString text = keyText(binding.key1);
    // A two-key binding reads like "Ctrl+K, B".
    if (binding.key2)
        text += QStringLiteral(", ") + keyText(binding.key2);
    return text;
}

void applyToCommands(QsciScintilla *editor, const QList<KeyBinding> &bindings)
{
    for (const KeyBinding &b : bindings) {
        // Two-key bindings cannot be given to a QsciCommand; EditorKeySequences handles them.
        if (b.key2)
            continue;
        QsciCommand *cmd = sciCommand(editor, b.command);
        // A command holds one alternate key, so a later binding for the same command replaces an
        // earlier one.
        const int qt = toQtKey(b.key1);
        // The editor's usual key stays; the assigned one is added beside it.
        if (cmd && qt && cmd->key() != qt && cmd->alternateKey() != qt && QsciCommand::validKey(qt))
            cmd->setAlternateKey(qt);
    }
}

void execute(QsciScintilla *editor, qint32 command)
{
    using namespace EditorCommandId;
    // Bookmark ids come in two groups of ten, offset from SetBookmark0 and GotoBookmark0 to give
    // bookmarks 0 to 9; any other unknown id does nothing.
    if (command == IndentBlock || command == UnindentBlock) {
        indentSelection(editor, command == IndentBlock);
    } else if (command >= SetBookmark0 && command < SetBookmark0 + 10) {
        invokeIfPresent(editor, "setBookmark", command - SetBookmark0);
    } else if (command >= GotoBookmark0 && command < GotoBookmark0 + 10) {
        invokeIfPresent(editor, "gotoBookmark", command - GotoBookmark0);
    } else if (QsciCommand *cmd = sciCommand(editor, command)) {
        cmd->execute();
    }
}

} // namespace EditorKeys

EditorKeySequences::EditorKeySequences(QsciScintilla *editor, QObject *parent)
    : QObject(parent), m_editor(editor)
{
    editor->installEventFilter(this);
}

void EditorKeySequences::setBlockCaret(bool on)
{
    // Takes effect at once rather than at the next key release.
    m_blockCaret = on;
    updateCaret();
}

// Setting the caret style makes Scintilla lay out every line again, even when the style stays
// the same; after each key that was a second layout of the caret's line, seconds on a line of
// megabytes. So the style is set only when it changes.
void EditorKeySequences::updateCaret()
{
    if (!m_editor)
        return;
    // The block caret shows only when wanted and the editor is in overwrite mode.
    const long style = (m_blockCaret && m_editor->overwriteMode()) ? QsciScintillaBase::CARETSTYLE_BLOCK
                                                                   : QsciScintillaBase::CARETSTYLE_LINE;
    if (m_editor->SendScintilla(QsciScintillaBase::SCI_GETCARETSTYLE) != style)
        m_editor->SendScintilla(QsciScintillaBase::SCI_SETCARETSTYLE, style);
}

bool EditorKeySequences::startsSequence(quint16 key) const
{
    // A key starts a sequence when some two-key binding has it as its first key.
    for (const KeyBinding &b : m_bindings)
        if (b.key2 && b.key1 == key)
            return true;
    return false;
}

bool EditorKeySequences::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor)
        return false;
    if (event->type() == QEvent::KeyRelease) {
        // Checked on release, after the editor has handled the key, so toggling overwrite with
        // Insert updates the caret.
        updateCaret();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int qtKey = keyEvent->key();
    // A bare modifier press neither starts nor ends a sequence, so Ctrl can be pressed anew for
    // the second key.
    if (qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt || qtKey == Qt::Key_Meta)
        return false;
    const quint16 key = EditorKeys::fromEvent(keyEvent);
    // A pending sequence claims whatever key comes next.
    const bool ours = m_pending || startsSequence(key);
    if (event->type() == QEvent::ShortcutOverride) {
        if (ours)
            event->accept(); // the editor gets this key before any menu shortcut
        return false;
    }
    if (m_pending) {
        const quint16 first = m_pending;
        // Cleared before matching, so any second key ends the sequence.
        m_pending = 0;
        // The second key may be typed with or without the first key's modifiers.
        for (const KeyBinding &b : m_bindings) {
            // With key2 a plain B, pressing Ctrl+B also matches through key & 0xFF; a key2 with
            // its own modifiers must be typed exactly.
            if (b.key1 == first && b.key2 && (b.key2 == key || b.key2 == (key & 0xFF))) {
                EditorKeys::execute(m_editor, b.command);
                return true;
            }
        }
        return true; // an unbound second key ends the sequence and is swallowed
    }
    if (startsSequence(key)) {
        // The first key is swallowed and remembered until the next key press.
        m_pending = key;
        return true;
    }
    return false;
}
