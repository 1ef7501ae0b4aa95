// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/PlainTextTarget.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "wizards/Insertion.h"

int PlainTextTarget::caretLine() const
{
    // Qt counts blocks and columns from 0; both are shifted to count from 1, while caretPosition
    // stays 0-based.
    return m_edit->textCursor().blockNumber() + 1;
}

int PlainTextTarget::caretColumn() const
{
    return m_edit->textCursor().positionInBlock() + 1;
}

int PlainTextTarget::caretPosition() const
{
    return m_edit->textCursor().position();
}

QString PlainTextTarget::selectedText() const
{
    // QTextCursor::selectedText marks line breaks with U+2029 paragraph separators, so the text
    // goes through withCrLf first.
    return withCrLf(m_edit->textCursor().selectedText());
}

void PlainTextTarget::replaceSelection(const QString &text)
{
    QTextCursor cursor = m_edit->textCursor();
    // Every CR LF left after withCrLf becomes a single LF, the break QPlainTextEdit stores.
    cursor.insertText(withCrLf(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_edit->setTextCursor(cursor);
}

void PlainTextTarget::setSelection(int start, int length)
{
    // characterCount includes the closing paragraph separator, so `last` is the position after the
    // final character; start 5 and length 100 in a 10-character text select 5 to 10.
    const int last = m_edit->document()->characterCount() - 1;
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

QStringList PlainTextTarget::lines() const
{
    // toPlainText breaks lines with LF; an empty editor gives one empty string.
    return m_edit->toPlainText().split(u'\n');
}

bool PlainTextTarget::takeFocus()
{
    if (!m_edit->isVisible())
        return false;
    m_edit->setFocus();
    return true;
}
