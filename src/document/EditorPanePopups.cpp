// SPDX-License-Identifier: GPL-3.0-or-later
// EditorPane: the completion list and the call tip.
#include "document/EditorPane.h"

QByteArray EditorPane::caretLineUtf8() const
{
    const long caret = send(SCI_GETCURRENTPOS);
    const long start = send(SCI_POSITIONFROMLINE, send(SCI_LINEFROMPOSITION, caret));
    const auto *bytes = reinterpret_cast<const char *>(send(SCI_GETRANGEPOINTER, ulong(start), caret - start));
    return QByteArray(bytes, bytes ? caret - start : 0);
}

int EditorPane::caretLineIndex() const
{
    return int(send(SCI_LINEFROMPOSITION, send(SCI_GETCURRENTPOS)));
}

QByteArray EditorPane::utf8Text() const
{
    const long length = send(SCI_GETLENGTH);
    const auto *bytes = reinterpret_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return QByteArray(bytes, bytes ? length : 0);
}

void EditorPane::showCompletionList(int typed, const QStringList &items)
{
    connect(this, qOverload<const char *, int>(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
            &EditorPane::listItemChosen, Qt::UniqueConnection);
    send(SCI_AUTOCSETSEPARATOR, '\n');
    send(SCI_AUTOCSETTYPESEPARATOR, '\t');
    send(SCI_AUTOCSETIGNORECASE, 1);
    send(SCI_AUTOCSETORDER, SC_ORDER_PERFORMSORT);
    // Deleting back into the typed part narrows the choice again instead of closing the list.
    send(SCI_AUTOCSETCANCELATSTART, 0);
    send(SCI_AUTOCSETMAXHEIGHT, 12);
    const int typedBytes = int(send(SCI_GETCURRENTPOS)) - positionToByte(caretPosition() - typed);
    SendScintilla(SCI_AUTOCSHOW, ulong(typedBytes), items.join(u'\n').toUtf8().constData());
}

QString EditorPane::currentCompletion() const
{
    if (!isListActive())
        return QString();
    const long length = send(SCI_AUTOCGETCURRENTTEXT);
    QByteArray text(length, '\0');
    SendScintilla(SCI_AUTOCGETCURRENTTEXT, 0UL, text.data());
    return QString::fromUtf8(text);
}

// Scintilla would put the item's text in itself: the list is closed first so that it does not,
// and the owner inserts what the item stands for.
void EditorPane::listItemChosen(const char *text, int byte)
{
    send(SCI_AUTOCCANCEL);
    Q_EMIT completionChosen(QString::fromUtf8(text), byteToPosition(byte));
}

void EditorPane::showCallTip(int position, const QString &text)
{
    m_callTip = text;
    SendScintilla(SCI_CALLTIPSHOW, ulong(positionToByte(position)), text.toUtf8().constData());
}

void EditorPane::cancelCallTip()
{
    send(SCI_CALLTIPCANCEL);
}

QString EditorPane::callTipText() const
{
    return isCallTipActive() ? m_callTip : QString();
}
