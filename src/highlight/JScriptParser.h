// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/EditorSettings.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRgb>

class AutoIndent;
class EditorAutoText;
class EditorKeySequences;
class HighlightingStore;
class HtmlLexer;
class QIODevice;
class QWidget;
class QsciScintilla;
class WordSelection;

// The highlighting scheme "HTML": every attached editor gets its own lexer and all share one set
// of editor settings, applied at once to each of them whenever it changes.
class JScriptParser : public QObject
{
    Q_OBJECT

public:
    explicit JScriptParser(QObject *parent = nullptr);
    ~JScriptParser() override;

    void attach(QsciScintilla *editor);
    void detach(QsciScintilla *editor);
    HtmlLexer *lexerFor(const QsciScintilla *editor) const;

    const EditorSettings &settings() const { return m_settings; }
    void setSettings(const EditorSettings &settings);

    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    void setDefaultBackground(QRgb color);

    // False on damaged data, and the settings stay as they were.
    bool loadSettings(QIODevice &in);
    bool saveSettings(QIODevice &out) const;

    // The options dialog on a copy of the settings; true when confirmed, after the settings
    // were applied and the Highlighting values written.
    bool execOptionsDialog(QWidget *parent);
    // What confirming the dialog does with its settings.
    void confirmSettings(const EditorSettings &settings);

    void setHighlightingStore(HighlightingStore *store) { m_store = store; }
    // Set when the compiled defaults could not be loaded.
    QString defaultsError() const { return m_defaultsError; }

Q_SIGNALS:
    void settingsChanged();

private:
    struct Attached
    {
        QPointer<QsciScintilla> editor;
        HtmlLexer *lexer;
        EditorKeySequences *keys;
        EditorAutoText *autoText;
        WordSelection *words;
        AutoIndent *autoIndent;
    };
    void apply(const Attached &a) const;
    void applyAll();

    EditorSettings m_settings;
    bool m_wordWrap = false;
    QList<Attached> m_attached;
    HighlightingStore *m_store = nullptr;
    QString m_defaultsError;
};
