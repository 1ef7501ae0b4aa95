// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/JScriptParser.h"

#include "highlight/AutoIndent.h"
#include "highlight/CompiledScheme.h"
#include "highlight/EditorAutoText.h"
#include "highlight/EditorKeys.h"
#include "highlight/EditorSettingsApplier.h"
#include "highlight/HighlightingStore.h"
#include "highlight/HighlightingValues.h"
#include "highlight/HtmlLexer.h"
#include "highlight/MultipleCarets.h"
#include "highlight/OptionsDialog.h"
#include "highlight/PairHighlight.h"
#include "highlight/PlatformColors.h"
#include "highlight/SettingsStream.h"
#include "highlight/WordSelection.h"

#include "highlight/QsciHeaders.h"

#include <QIODevice>

namespace {
// Larger than any settings file the program writes; more is taken as damage.
constexpr qint64 MaxSettingsSize = 16 * 1024 * 1024;
}

// Loads the compiled default settings. Any error text is left in m_defaultsError for
// defaultsError(). The word-wrap flag is copied from those settings, so wordWrap() agrees with
// settings() from the start.
JScriptParser::JScriptParser(QObject *parent)
    : QObject(parent)
{
    // The returned settings are used even when loading reports an error; only defaultsError()
    // tells the two cases apart.
    m_settings = CompiledScheme::loadDefaults(&m_defaultsError);
    m_wordWrap = m_settings.option(EditorOption::WordWrap);
}

// Undoes every attachment still listed, deleting each entry's helpers and then its lexer.
JScriptParser::~JScriptParser()
{
    for (const Attached &a : std::as_const(m_attached)) {
        // The editor is held by a QPointer, so it reads null once destroyed and setLexer is
        // skipped. The lexer is unset only while the editor still uses it, so a lexer installed
        // since then is left in place.
        if (a.editor && a.editor->lexer() == a.lexer)
            a.editor->setLexer(nullptr);
        delete a.keys;
        delete a.autoText;
        delete a.words;
        delete a.autoIndent;
        delete a.lexer;
    }
}

// Null editors and editors that already have an entry are ignored, so each editor has at most one
// entry and one HtmlLexer. The new entry gets the current settings at once through apply().
void JScriptParser::attach(QsciScintilla *editor)
{
    if (!editor || lexerFor(editor))
        return;
    auto *lexer = new HtmlLexer(editor);
    // Filters run newest first: Return reaches auto-correct before it starts the new line.
    auto *autoIndent = new AutoIndent(editor, editor);
    auto *keys = new EditorKeySequences(editor, editor);
    auto *autoText = new EditorAutoText(editor, editor);
    auto *words = new WordSelection(editor, editor);
    // The lexer is installed before enableEditorFeatures and before the pair highlighter and
    // carets that take it as an argument.
    editor->setLexer(lexer);
    enableEditorFeatures(editor);
    new PairHighlight(editor, lexer);
    // MultipleCarets gets the lexer as its QObject parent, so it is deleted along with the lexer
    // by detach() or the destructor.
    new MultipleCarets(editor, lexer);
    m_attached.append({editor, lexer, keys, autoText, words, autoIndent});
    // When an editor is destroyed, its entry is dropped, along with any other entry whose QPointer
    // has already gone null, so m_attached never keeps an editor that no longer exists.
    connect(editor, &QObject::destroyed, this, [this, editor] {
        m_attached.removeIf([editor](const Attached &a) { return a.editor.isNull() || a.editor == editor; });
    });
    // last() is the entry appended just above.
    apply(m_attached.last());
}

// An editor with no entry leaves everything unchanged.
void JScriptParser::detach(QsciScintilla *editor)
{
    for (qsizetype i = 0; i < m_attached.size(); ++i) {
        // The entry is copied because removeAt() would invalidate a reference to it.
        const Attached a = m_attached[i];
        if (a.editor != editor)
            continue;
        // Removing the entry first and dropping every destroyed() connection from this editor to
        // this object means the cleanup lambda cannot run on it again.
        m_attached.removeAt(i);
        disconnect(editor, &QObject::destroyed, this, nullptr);
        if (editor->lexer() == a.lexer)
            editor->setLexer(nullptr);
        delete a.keys;
        delete a.autoText;
        delete a.words;
        delete a.autoIndent;
        delete a.lexer;
        return;
    }
}

// A linear search over the entries. It returns null for an editor that is not attached, which is
// how attach() refuses duplicates.
HtmlLexer *JScriptParser::lexerFor(const QsciScintilla *editor) const
{
    for (const Attached &a : m_attached)
        if (a.editor == editor)
            return a.lexer;
    return nullptr;
}

// Entries whose editor is already gone are skipped. Otherwise the shared settings go into the
// editor, its command key bindings and each helper of the entry.
void JScriptParser::apply(const Attached &a) const
{
    if (!a.editor)
        return;
    // Word wrap is passed separately from m_settings; the setters below keep the two equal.
    applyEditorSettings(a.editor, a.lexer, m_settings, m_wordWrap);
    EditorKeys::applyToCommands(a.editor, m_settings.keyBindings);
    a.keys->setBindings(m_settings.keyBindings);
    a.keys->setBlockCaret(m_settings.option(EditorOption::BlockCursor));
    a.autoText->setEntries(m_settings);
    a.words->setEnabled(m_settings.option(EditorOption::WordSelect));
    a.autoIndent->setEnabled(m_settings.option(EditorOption::AutoIndent));
}

// Every entry is updated before settingsChanged is emitted, and the signal is emitted once per
// change rather than once per editor.
void JScriptParser::applyAll()
{
    for (const Attached &a : std::as_const(m_attached))
        apply(a);
    Q_EMIT settingsChanged();
}

// Word wrap is read again from the new settings, so an earlier setWordWrap() does not outlive
// them.
void JScriptParser::setSettings(const EditorSettings &settings)
{
    m_settings = settings;
    m_wordWrap = m_settings.option(EditorOption::WordWrap);
    applyAll();
}

// Both copies are written, so settings(), saveSettings() and wordWrap() agree.
void JScriptParser::setWordWrap(bool on)
{
    m_wordWrap = on;
    m_settings.setOption(EditorOption::WordWrap, on);
    applyAll();
}

// When the settings have no style 0, nothing is changed and no signal is emitted.
void JScriptParser::setDefaultBackground(QRgb color)
{
    if (StyleAttributes *base = m_settings.style(0)) {
        base->background = PlatformColors::fromQColor(QColor(color));
        applyAll();
    }
}

bool JScriptParser::loadSettings(QIODevice &in)
{
    // Reading one byte past the limit separates a source that is too large from one that is
    // exactly at the limit. For example, a 16777217-byte source reads 16777217 bytes, which is
    // more than 16777216, so the load fails without parsing.
    const QByteArray data = in.read(MaxSettingsSize + 1);
    if (data.size() > MaxSettingsSize)
        return false;
    const std::optional<EditorSettings> loaded = SettingsStream::read(data);
    // Data that parses but belongs to another scheme is rejected too, so the current settings stay
    // unchanged.
    if (!loaded || loaded->schemeName != m_settings.schemeName)
        return false;
    setSettings(*loaded);
    return true;
}

// Returns true only when every byte was written.
bool JScriptParser::saveSettings(QIODevice &out) const
{
    const QByteArray data = SettingsStream::write(m_settings);
    return out.write(data) == data.size();
}

// The settings are applied to all editors first. The two Highlighting values are then written only
// when a store was set with setHighlightingStore(); without one, confirming only applies the
// settings.
void JScriptParser::confirmSettings(const EditorSettings &settings)
{
    setSettings(settings);
    if (!m_store)
        return;
    const QString group = QStringLiteral("Highlighting/");
    m_store->writeString(group + HighlightingValues::highlightingName(m_settings.schemeName),
                         HighlightingValues::highlightingValue(m_settings));
    m_store->writeBytes(group + HighlightingValues::keyAssignmentsName(m_settings.schemeName),
                        HighlightingValues::keyAssignmentsValue(m_settings));
}

// Cancelling returns false without calling confirmSettings(), so nothing is applied or stored.
bool JScriptParser::execOptionsDialog(QWidget *parent)
{
    TOptionsDialog dialog(m_settings, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    confirmSettings(dialog.settings());
    return true;
}
