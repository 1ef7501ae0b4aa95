// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/EditorSettings.h"
#include "highlight/HtmlRecognizer.h"

#include "highlight/QsciHeaders.h"

#include <QFont>

#include <vector>

// Feeds the HTML scheme's recognizer to one editor. Restyling starts at the first changed line
// and stops as soon as a line past the edited ones ends in the same state as before, since every
// line after it would come out as it already is.
class HtmlLexer : public QsciLexerCustom
{
    Q_OBJECT

public:
    explicit HtmlLexer(QObject *parent = nullptr);

    const char *language() const override;
    QString description(int style) const override;
    void styleText(int start, int end) override;
    void setEditor(QsciScintilla *editor) override;

    // Colours and fonts of every style from the settings; `font` is the resolved base font.
    void applyStyles(const EditorSettings &settings, const QFont &font);

    // Long runs of one style are stored alternating with the style's twin, which looks the
    // same: TwinOffset above it. No run is longer than LongestRun bytes then.
    static constexpr int TwinOffset = 64;
    static constexpr int LongestRun = 4096;

    // Scintilla keeps the style numbers 32 to 39 for itself (brace highlight, indent guides,
    // call tips, fold text): the scheme's styles from 32 up are drawn in the slots from 128 up,
    // their twins 64 above each. The stored settings keep the scheme's own numbers.
    static constexpr int slotOf(int schemeStyle) { return schemeStyle < 32 ? schemeStyle : schemeStyle + 96; }
    // The scheme's number for a slot or its twin; -1 for a slot no scheme style uses. Scintilla
    // hands a style out as a signed byte.
    static constexpr int schemeStyleOf(int slot)
    {
        slot &= 0xFF;
        if (slot >= TwinOffset && (slot < 2 * TwinOffset || slot >= 3 * TwinOffset))
            slot -= TwinOffset;
        if (slot < 32)
            return slot;
        if (slot >= 128 && slot < 160)
            return slot - 96;
        return -1;
    }
    int styleBitsNeeded() const override { return 8; }

    // The recognizer's state at the start of a line (0-based), styling what comes before it when
    // it was not yet.
    HtmlRecognizer::State stateAtLine(int line);

    // Lines styled since the counter was last reset.
    int linesStyled() const { return m_linesStyled; }
    void resetLinesStyled() { m_linesStyled = 0; }

private Q_SLOTS:
    void textModified(int position, int type, const char *text, int length, int linesAdded, int line,
                      int foldNow, int foldPrev, int token, int annotationLines);

private:
    static constexpr HtmlRecognizer::State Unstyled = 0xFFFFFFFFu;

    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    void matchLineCount(int lines);
    void styleLongLineNow(int line);
    void scrollCaretIfOn(int line);
    void setFoldLevel(int line, int startDepth, int lowestDepth, int endDepth);

    std::vector<HtmlRecognizer::State> m_endStates; // state at the end of each line
    std::vector<StyleRun> m_runs;
    std::vector<char> m_lineStyles;
    int m_dirtyTo = -1; // last line touched by an edit not yet restyled
    int m_linesStyled = 0;
    bool m_stylingEdit = false; // styling a long line as it changes, not for a paint
};
