// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/EditorSettings.h"

#include <QWidget>

class HtmlLexer;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QKeySequenceEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QsciScintilla;

// The pages of the options dialog; each edits the dialog's working copy in place and says so
// through edited().
class OptionsPage : public QWidget
{
    Q_OBJECT
public:
    // The page keeps a reference to settings, so that object must outlive the page.
    OptionsPage(EditorSettings &settings, QWidget *parent);
Q_SIGNALS:
    // Emitted after each change a page makes to m_settings.
    void edited();
protected:
    // The dialog's working copy, shared by all pages.
    EditorSettings &m_settings;
};

class GeneralOptionsPage : public OptionsPage
{
    Q_OBJECT
public:
    GeneralOptionsPage(EditorSettings &settings, QWidget *parent);
private:
    // Builds a check box bound to one option bit of m_settings.
    QCheckBox *optionBox(int bit, const QString &caption, const char *name);
    // Builds a spin box whose changes go through store into m_settings.
    QSpinBox *numberField(const char *name, int min, int max, int value, void (*store)(EditorSettings &, int));
    // Set by the constructor from the TabColumn entry and enabled only while m_wordWrap is
    // unchecked.
    QCheckBox *m_smartTab = nullptr;
    QCheckBox *m_wordWrap = nullptr;
};

class ColoursPage : public OptionsPage
{
    Q_OBJECT
public:
    ColoursPage(EditorSettings &settings, QWidget *parent);
    void refreshPreview();
private:
    enum Extra { SelectedText = 1000, LeftMargin, Gutter };
    int currentEntry() const;
    void showEntry();
    void chooseColour(bool foreground);
    void storeAttributes();
    void updateColourButtons();

    QListWidget *m_elements;
    QFontComboBox *m_font;
    QComboBox *m_size;
    QPushButton *m_foreground;
    QPushButton *m_background;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QCheckBox *m_defaultForeground;
    QCheckBox *m_defaultBackground;
    QsciScintilla *m_preview;
    HtmlLexer *m_previewLexer;
    bool m_loading = false;
};

class KeysPage : public OptionsPage
{
    Q_OBJECT
public:
    KeysPage(EditorSettings &settings, QWidget *parent);
private:
    qint32 currentCommand() const;
    void showBindings();

    // Items hold their command number in UserRole.
    QListWidget *m_commands;
    // Items hold their binding's index in keyBindings in UserRole.
    QListWidget *m_keys;
    // The first and second key of a new binding; only each one's first key combination is used.
    QKeySequenceEdit *m_first;
    QKeySequenceEdit *m_second;
};

class AutoCorrectPage : public OptionsPage
{
    Q_OBJECT
public:
    AutoCorrectPage(EditorSettings &settings, QWidget *parent);
private:
    void showEntries();
    // Row i shows autoCorrect[i].
    QListWidget *m_entries;
    QLineEdit *m_from;
    QLineEdit *m_to;
};

class TemplatesPage : public OptionsPage
{
    Q_OBJECT
public:
    TemplatesPage(EditorSettings &settings, QWidget *parent);
private:
    void showEntries();
    CodeTemplate enteredTemplate() const;
    // Row i shows codeTemplates[i].
    QListWidget *m_entries;
    QLineEdit *m_name;
    QLineEdit *m_description;
    QLineEdit *m_shortcut;
    QPlainTextEdit *m_text;
};
