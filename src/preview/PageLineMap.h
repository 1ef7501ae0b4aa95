// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "document/ScriptFragments.h"
#include "preview/ConsoleEntry.h"

// The lines of a preview page as the browser engine numbers them, mapped back to the panes. The
// engine counts the page's lines as HTML does (CR LF, CR and LF each end one), but inside a
// script it numbers on from the script's first line as JavaScript does, where U+2028 and U+2029
// end lines too; a column is counted from the start of that line. The page adds no line breaks,
// so a line can hold the head's last line and the body's first: only the column tells them apart.
class PageLineMap
{
public:
    PageLineMap() = default;
    explicit PageLineMap(const ScriptFragments &script);

    // `line` and `column` 1-based as the engine gives them; column 0 when it gave none (then the
    // line's first character of a pane that is not a blank decides). Nothing for a line the page
    // does not have.
    ScriptLocation locate(int line, int column = 0) const;
    const QString &pageText() const { return m_page; }

private:
    struct Line {
        int number;
        qsizetype start; // offsets in the page's text
        qsizetype end;   // where its line end starts
    };
    struct Part {
        ScriptPart part;
        qsizetype start;
        qsizetype end;
        QList<qsizetype> breaks; // offsets, in the part, where its pane lines end
    };
    ScriptLocation at(qsizetype offset) const;
    qsizetype firstPaneCharacter(const Line &line) const;

    QString m_page;
    QList<Line> m_lines;
    Part m_parts[2] = {{ScriptPart::Head, 0, 0, {}}, {ScriptPart::Body, 0, 0, {}}};
};
