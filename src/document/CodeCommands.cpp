// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CodeCommands.h"

#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "highlight/CommentToggle.h"
#include "highlight/HtmlLexer.h"
#include "highlight/PairHighlight.h"
#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"

namespace {

using Sci = QsciScintillaBase;

// from must not exceed to. The buffer is one byte longer for the terminating NUL that
// SCI_GETTEXTRANGE writes, and chop removes that byte.
QByteArray textRange(EditorPane *pane, long from, long to)
{
    QByteArray bytes(to - from + 1, Qt::Uninitialized);
    pane->SendScintilla(Sci::SCI_GETTEXTRANGE, ulong(from), to, bytes.data());
    bytes.chop(1);
    return bytes;
}

} // namespace

// Both commands do nothing without panes and act on the pane chosen by ruleB.
CodeCommands::CodeCommands(Workbench &window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("CodeCommands"));
    CommandTable &c = window.commands();
    c.bind(CommandName::MMNU_E_Comment, [this](QAction *) {
        if (m_window.panes().hasPanes())
            toggleComment(m_window.panes().ruleB());
    });
    c.bind(CommandName::MMNU_Search_Match, [this](QAction *) {
        if (m_window.panes().hasPanes())
            jumpToMatch(m_window.panes().ruleB());
    });
}

void CodeCommands::toggleComment(EditorPane *pane)
{
    // A read-only pane is left unchanged.
    if (pane->isReadOnly())
        return;
    const long anchor = pane->SendScintilla(Sci::SCI_GETANCHOR);
    const long caret = pane->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const bool selection = anchor != caret;
    const long selStart = qMin(anchor, caret);
    const long selEnd = qMax(anchor, caret);
    const long first = pane->SendScintilla(Sci::SCI_LINEFROMPOSITION, ulong(selStart));
    long last = pane->SendScintilla(Sci::SCI_LINEFROMPOSITION, ulong(selEnd));
    // A selection ending at the start of a line leaves that line alone.
    if (selection && last > first && pane->SendScintilla(Sci::SCI_POSITIONFROMLINE, ulong(last)) == selEnd)
        --last;
    const long from = pane->SendScintilla(Sci::SCI_POSITIONFROMLINE, ulong(first));
    // to is the end of the last line before its line ending, so the final line break is never
    // replaced. Split on '\n' alone, CRLF text keeps a trailing '\r' on every line but the last.
    const long to = pane->SendScintilla(Sci::SCI_GETLINEENDPOSITION, ulong(last));
    const QStringList lines = QString::fromUtf8(textRange(pane, from, to)).split(QLatin1Char('\n'));

    // The language of the first line with text decides for all of them.
    auto *lexer = qobject_cast<HtmlLexer *>(pane->lexer());
    HtmlRecognizer::Language language = HtmlRecognizer::Language::Markup;
    // Blank lines are skipped unless they are the last one, so an all-blank range uses its last
    // line. Without an HtmlLexer, InitialState is used.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty() && i + 1 < lines.size())
            continue;
        const HtmlRecognizer::State state = lexer ? lexer->stateAtLine(int(first + i)) : HtmlRecognizer::InitialState;
        language = HtmlRecognizer::languageOfLine(lines[i].toUtf8(), state);
        break;
    }
    const QStringList toggled = CommentToggle::toggle(lines, language);
    const QByteArray replacement = toggled.join(QLatin1Char('\n')).toUtf8();

    const long caretLine = pane->SendScintilla(Sci::SCI_LINEFROMPOSITION, ulong(caret));
    const long caretColumn = caret - pane->SendScintilla(Sci::SCI_POSITIONFROMLINE, ulong(caretLine));
    // Without a selection the caret's line is the one toggled.
    const long caretLineGrowth = selection ? 0 : toggled[0].toUtf8().size() - lines[0].toUtf8().size();

    // The replacement is grouped as one undo action, so a single undo restores every toggled line.
    pane->beginUndoAction();
    pane->SendScintilla(Sci::SCI_SETTARGETRANGE, ulong(from), to);
    pane->SendScintilla(Sci::SCI_REPLACETARGET, ulong(replacement.size()), replacement.constData());
    pane->endUndoAction();
    if (selection) {
        // The new selection covers exactly the replaced text.
        pane->SendScintilla(Sci::SCI_SETSEL, ulong(from), from + long(replacement.size()));
    } else {
        const long lineStart = pane->SendScintilla(Sci::SCI_POSITIONFROMLINE, ulong(caretLine));
        const long lineEnd = pane->SendScintilla(Sci::SCI_GETLINEENDPOSITION, ulong(caretLine));
        // qBound keeps the caret within its line when the line shrank. Example: column 2 on a line
        // that lost 3 bytes gives the line's start.
        pane->SendScintilla(Sci::SCI_GOTOPOS, ulong(qBound(lineStart, lineStart + caretColumn + caretLineGrowth, lineEnd)));
    }
    // Makes up and down keys keep the caret's new column.
    pane->SendScintilla(Sci::SCI_CHOOSECARETX);
}

// Returns false when the pane has no PairHighlight child, or when that child's jump returns false.
bool CodeCommands::jumpToMatch(EditorPane *pane)
{
    auto *pairs = pane->findChild<PairHighlight *>();
    return pairs && pairs->jumpToMatch();
}
