// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/HtmlRecognizer.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Styles a whole page line by line, as the editor adapter does.
inline QList<std::vector<StyleRun>> styleDocument(const QByteArray &text)
{
    QList<std::vector<StyleRun>> lines;
    HtmlRecognizer::State state = HtmlRecognizer::InitialState;
    for (const QByteArray &line : text.split('\n')) {
        std::vector<StyleRun> runs;
        state = HtmlRecognizer::styleLine(line, state, runs);
        lines.append(runs);
    }
    return lines;
}

// One line per source line, then one indented line per run: style number and the run's text.
inline QString dumpStyles(const QByteArray &text)
{
    QString out;
    const QList<QByteArray> source = text.split('\n');
    const QList<std::vector<StyleRun>> lines = styleDocument(text);
    for (int i = 0; i < source.size(); ++i) {
        const QByteArray line = source[i];
        if (i == source.size() - 1 && line.isEmpty())
            break;
        out += QStringLiteral("|") + QString::fromUtf8(line).remove(QLatin1Char('\r')) + QLatin1Char('\n');
        for (const StyleRun &r : lines[i]) {
            const QString piece = QString::fromUtf8(line.mid(r.start, r.length)).remove(QLatin1Char('\r'));
            if (piece.trimmed().isEmpty())
                continue; // blanks carry no information worth reviewing
            out += QStringLiteral("  %1 %2\n").arg(r.style, 2).arg(piece);
        }
    }
    return out;
}
