// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The editor operations the wizards need. Positions count a line break once; caret line and
// column are 1-based. Implemented for the main panes by the editor pane adapter and for the
// form generator's own editor by PlainTextTarget.
class TextTarget
{
public:
    virtual ~TextTarget() = default;

    virtual int caretLine() const = 0;
    virtual int caretColumn() const = 0;
    virtual int caretPosition() const = 0;
    virtual QString selectedText() const = 0; // line breaks as CR LF or LF
    // Replaces the selection (or inserts at the caret); the caret ends after the new text.
    // Line breaks arrive as CR LF.
    virtual void replaceSelection(const QString &text) = 0;
    virtual void setSelection(int start, int length) = 0; // length 0: plain caret
    virtual QStringList lines() const = 0;
    // Gives the editor the input focus; false when it cannot take it (its page is not shown).
    virtual bool takeFocus() = 0;
};

// The two panes as the wizard commands choose them.
class WizardPanes
{
public:
    virtual ~WizardPanes() = default;
    virtual TextTarget &lastFocused() = 0;   // the pane last worked in
    virtual TextTarget &focusedOrBody() = 0; // the head pane if it has the focus, else the body
    virtual QWidget *dialogParent() = 0;
};
