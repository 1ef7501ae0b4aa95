// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/EditorAutoText.h"

#include "highlight/QsciHeaders.h"

#include <QKeyEvent>

EditorAutoText::EditorAutoText(QsciScintilla *editor, QObject *parent)
    : QObject(parent), m_editor(editor)
{
    editor->installEventFilter(this);
}

void EditorAutoText::setEntries(const EditorSettings &settings)
{
    // Copies are kept, so later changes to the settings take effect only through another call.
    m_corrections = settings.autoCorrect;
    m_triggers = settings.autoCorrectTriggers;
    m_templates = settings.codeTemplates;
}

QString EditorAutoText::wordBeforeCaret(int *bytes, bool stopAtTriggers) const
{
    const long pos = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = m_editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(pos));
    const long lineStart = m_editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line));
    // Scintilla positions count bytes, so the line is taken as UTF-8, cut at the caret's byte
    // offset and decoded again.
    const QByteArray before = m_editor->text(int(line)).toUtf8().left(pos - lineStart);
    const QString text = QString::fromUtf8(before);
    qsizetype start = text.size();
    while (start > 0) {
        const QChar c = text[start - 1];
        // Walking back from the caret, white space always ends the word; for auto-correct only
        // trigger characters end it as well, so other punctuation stays in the word, while for
        // templates anything but a letter, digit or underscore ends it.
        if (c.isSpace() || (stopAtTriggers ? m_triggers.contains(c) : !(c.isLetterOrNumber() || c == QLatin1Char('_'))))
            break;
        --start;
    }
    const QString word = text.mid(start);
    *bytes = int(word.toUtf8().size());
    return word;
}

void EditorAutoText::replaceBeforeCaret(int bytes, const QString &text)
{
    const long pos = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // Selects from the word's start to the caret, so the replacement takes the word's place.
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, ulong(pos - bytes), pos);
    m_editor->replaceSelectedText(text);
}

bool EditorAutoText::expandTemplate()
{
    int bytes = 0;
    const QString word = wordBeforeCaret(&bytes, false);
    for (const CodeTemplate &t : std::as_const(m_templates)) {
        // The first template whose shortcut equals the word wins; an empty word matches none.
        if (word.isEmpty() || t.shortcut != word)
            continue;
        QString text = t.text;
        // Line breaks are made plain first, then turned into CRLF when the editor writes Windows
        // line ends, so either form in the template works.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (m_editor->eolMode() == QsciScintilla::EolWindows)
            text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        // Only the first "|" marks the caret, and it is removed from the text.
        const qsizetype caret = text.indexOf(QLatin1Char('|'));
        if (caret >= 0)
            text.remove(caret, 1);
        m_editor->beginUndoAction();
        replaceBeforeCaret(bytes, text);
        m_editor->endUndoAction();
        if (caret >= 0) {
            const long end = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
            // The caret stands after the inserted text and moves back by the bytes after the
            // marker: "if (|) {}" moves it back 4 bytes, to just after "(".
            const long back = long(text.mid(caret).toUtf8().size());
            m_editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, ulong(end - back));
        }
        return true;
    }
    // With no matching template the key event is not consumed.
    return false;
}

void EditorAutoText::autoCorrect()
{
    int bytes = 0;
    const QString word = wordBeforeCaret(&bytes, true);
    for (const AutoCorrectEntry &e : std::as_const(m_corrections)) {
        if (!word.isEmpty() && e.from == word) {
            replaceBeforeCaret(bytes, e.to);
            return;
        }
    }
}

bool EditorAutoText::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: an editor being destroyed still sends its focus events here.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    if (watched != m_editor || m_editor->isReadOnly())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Ctrl+J counts only with Ctrl alone among Ctrl, Shift and Alt.
    const bool templateKey = key->key() == Qt::Key_J
        && (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override keeps Ctrl+J from any menu shortcut, but only when there are
        // templates.
        if (templateKey && !m_templates.isEmpty())
            event->accept();
        return false;
    }
    if (templateKey)
        return expandTemplate();
    if (m_corrections.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // Return and Tab are mapped to a newline and a tab so the trigger list can name them.
    QChar typed;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        typed = QLatin1Char('\n');
    else if (key->key() == Qt::Key_Tab)
        typed = QLatin1Char('\t');
    else if (key->text().size() == 1)
        typed = key->text().at(0);
    if (!typed.isNull() && m_triggers.contains(typed))
        autoCorrect(); // the typed character follows as usual
    return false;
}
