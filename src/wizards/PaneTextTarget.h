// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wizards/TextTarget.h"

class EditorPane;

// An editor pane as the wizards see it. `canFocus` tells whether the pane's page is in front.
class PaneTextTarget final : public TextTarget
{
public:
    using CanFocus = bool (*)(const EditorPane *pane);

    explicit PaneTextTarget(EditorPane *pane, CanFocus canFocus = editorPageShown);

    // A main pane can take the focus only while the editor page is in front.
    static bool editorPageShown(const EditorPane *pane);

    int caretLine() const override;
    int caretColumn() const override;
    int caretPosition() const override;
    QString selectedText() const override;
    void replaceSelection(const QString &text) override;
    void setSelection(int start, int length) override;
    QStringList lines() const override;
    bool takeFocus() override;

private:
    EditorPane *m_pane;
    CanFocus m_canFocus;
};
