// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/EditorSettings.h"

#include <QObject>
#include <QPointer>

class QsciScintilla;

// Auto-correct and code templates on one editor: a trigger character typed after a word that has
// an auto-correct entry replaces the word first; Ctrl+J replaces a template's shortcut before
// the caret by the template's text, the caret going where the text holds "|".
class EditorAutoText : public QObject
{
    Q_OBJECT

public:
    EditorAutoText(QsciScintilla *editor, QObject *parent = nullptr);
    void setEntries(const EditorSettings &settings);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The word just before the caret and its length in bytes.
    QString wordBeforeCaret(int *bytes, bool stopAtTriggers) const;
    void replaceBeforeCaret(int bytes, const QString &text);
    bool expandTemplate();
    void autoCorrect();

    QPointer<QsciScintilla> m_editor;
    QList<AutoCorrectEntry> m_corrections;
    QString m_triggers;
    QList<CodeTemplate> m_templates;
};
