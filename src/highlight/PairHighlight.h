// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QsciScintilla;

// Shows the pair of the bracket at the caret, ()[]{} (a bracket without one in red), and the
// opening and closing tags of the element whose tag holds the caret. Brackets pair only with
// brackets of the same style, so one in a string or a comment never answers one in code, and
// tags only with tags (not with text in comments or scripts that looks like one).
class PairHighlight : public QObject
{
    Q_OBJECT

public:
    PairHighlight(QsciScintilla *editor, QObject *parent = nullptr);

    // A pair found at the caret: byte ranges of the half at the caret and of its partner.
    struct Pair
    {
        long here = -1, hereLength = 0;
        long there = -1, thereLength = 0; // -1: the bracket has no partner
        bool tag = false;
    };
    Pair pairAtCaret() const;
    // Moves the caret to the partner of the bracket or tag at the caret; false when there is none.
    bool jumpToMatch();

    static constexpr int MatchIndicator = 8;
    static constexpr int UnmatchedIndicator = 9;
    static constexpr int TagIndicator = 10;

private:
    void update();
    void mark(int indicator, long from, long length);
    int schemeStyleAt(long pos) const;
    Pair bracketAt(long pos) const;
    Pair tagAt(long caret) const;
    long findTagEnd(long from) const;
    QByteArray tagName(long lt, bool *closing) const;
    char byteAt(long pos) const;

    QPointer<QsciScintilla> m_editor;
    QList<std::pair<long, long>> m_marked[3];
    // A window of the text read in one piece, so scans do not ask for every byte.
    mutable QByteArray m_window;
    mutable long m_windowStart = 0;
};
