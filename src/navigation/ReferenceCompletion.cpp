// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ReferenceCompletion.h"

#include <QKeyEvent>

#include "document/EditorPane.h"
#include "highlight/HtmlLexer.h"
#include "navigation/CompletionEntries.h"
#include "navigation/PlaceholderText.h"
#include "navigation/ReferenceIcons.h"

namespace {

constexpr int IconSize = 16;

// Every byte from 0x80 up counts as a name character, so all bytes of a multi-byte UTF-8 letter
// stay inside a name.
bool isNameChar(int ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '$'
        || ch >= 0x80;
}

// The typed name at the end of a line's bytes, dots and markup dashes included.
qsizetype trailingNameLength(const QByteArray &line)
{
    // Walks back from the end while the bytes belong to a name. For example, "x = doc.wri" gives
    // 7, the length of "doc.wri".
    qsizetype i = line.size();
    while (i > 0 && (isNameChar(uchar(line[i - 1])) || line[i - 1] == '.' || line[i - 1] == '-'))
        --i;
    return line.size() - i;
}

} // namespace

ReferenceCompletion::ReferenceCompletion(QObject *parent)
    : QObject(parent)
{
}

// For each pane, its names are watched and images 0 .. kReferenceImageCount - 1 are registered
// under their index. A list item "text\tN" then shows image N. The key filter and the two pane
// signals are connected last.
void ReferenceCompletion::attach(EditorPane *pane)
{
    m_names.watch(pane);
    for (int image = 0; image < kReferenceImageCount; ++image)
        pane->registerImage(image, ReferenceIcon(image).pixmap(IconSize, IconSize));
    pane->installEventFilter(this);
    connect(pane, &QsciScintillaBase::SCN_CHARADDED, this, [this, pane](int ch) { charAdded(pane, ch); });
    connect(pane, &EditorPane::completionChosen, this,
            [this, pane](const QString &text, int typedStart) { choose(pane, text, typedStart); });
}

// The list key is consumed even in a read-only pane, so it never reaches the editor there. Every
// other event passes through.
bool ReferenceCompletion::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *pane = qobject_cast<EditorPane *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!pane || key->keyCombination() != ListKey)
        return false;
    if (!pane->isReadOnly())
        offer(pane, true);
    return true;
}

CompletionPlace ReferenceCompletion::placeAtCaret(EditorPane *pane, QByteArray line) const
{
    // Without an HtmlLexer, the line is read from the recognizer's initial state.
    auto *lexer = qobject_cast<HtmlLexer *>(pane->lexer());
    const HtmlRecognizer::State state = lexer ? lexer->stateAtLine(pane->caretLineIndex())
                                              : HtmlRecognizer::InitialState;
    return CompletionPlaceAt(line, state);
}

void ReferenceCompletion::charAdded(EditorPane *pane, int ch)
{
    if (pane->hasSelectedText())
        return;
    if (ch == '(') {
        showCallTip(pane);
    } else if (ch == ')') {
        pane->cancelCallTip();
    } else if (isNameChar(ch) || ch == '.') {
        // Most keys end here: too short a name needs neither the recognizer nor the names.
        if (pane->isListActive() || trailingNameLength(pane->caretLineUtf8()) >= TypedToOpen)
            offer(pane, false);
    }
}

// asked is true for the list key and false while typing.
void ReferenceCompletion::offer(EditorPane *pane, bool asked)
{
    const CompletionPlace place = placeAtCaret(pane, pane->caretLineUtf8());
    // A list opened by typing needs at least TypedToOpen characters of recognized name. An
    // explicit request opens the list even for a shorter name.
    if (!asked && place.word.size() < TypedToOpen) {
        pane->cancelList();
        return;
    }
    const CompletionList list = CompletionEntries(place, {ReferenceCatalogue(), BuiltinMarkupVocabulary(), m_names.names()});
    // A name typed out in full needs no list.
    const bool nothingToAdd = list.entries.isEmpty()
        || (!asked && list.entries.size() == 1 && list.entries.first().text == place.word.right(list.typed));
    if (nothingToAdd) {
        pane->cancelList();
        return;
    }
    QStringList items;
    items.reserve(list.entries.size());
    for (const CompletionEntry &entry : list.entries)
        items.append(entry.text + u'\t' + QString::number(entry.image));
    pane->showCompletionList(list.typed, items);
}

void ReferenceCompletion::showCallTip(EditorPane *pane)
{
    const QByteArray line = pane->caretLineUtf8();
    // end stops at the "(" just typed. Blanks before it are skipped, so for "alert  (" (8 bytes)
    // end moves from 7 back to 5.
    qsizetype end = line.size() - 1; // before the "(" just typed
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t'))
        --end;
    // Only the bytes up to the callee are recognized, so the "(" and blanks take no part.
    const CompletionPlace callee = placeAtCaret(pane, line.first(end));
    const QString tip = CallTipText(callee, {ReferenceCatalogue(), BuiltinMarkupVocabulary(), m_names.names()});
    if (tip.isEmpty())
        return;
    // calleeStart is a byte offset. The tip is anchored by stepping back from the caret by the
    // character count from the callee's start to the line's end.
    const qsizetype calleeStart = end - callee.word.toUtf8().size();
    pane->showCallTip(pane->caretPosition() - int(QString::fromUtf8(line.sliced(calleeStart)).size()), tip);
}

void ReferenceCompletion::choose(EditorPane *pane, const QString &text, int typedStart)
{
    const auto [open, close] = SplitPlaceholder(text);
    // Removing the typed prefix from typedStart to the caret and inserting the entry form one undo
    // step. Splitting at ".." lets an entry with a placeholder wrap round its two halves.
    pane->beginUndoAction();
    pane->setSelectionRange(typedStart, pane->caretPosition());
    pane->replaceSelectionText(QString());
    pane->insertWrapped(open, close);
    pane->endUndoAction();
}
