// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "wizards/FormTag.h"
#include "wizards/WizardDialog.h"

class QCheckBox;
class QComboBox;
class QTabWidget;
class TextTarget;

// "Generator formularzy": the FORM tag, and optionally the form's elements composed in the
// dialog's own editor with the three element wizards.
class TFormularzDlg : public WizardDialog
{
    Q_OBJECT
public:
    struct Values {
        FormTagValues tag;
        QString body; // the editor's text with CR LF line breaks; empty when nothing was composed
    };

    // The generator's own editor; by default a plain text box, which the program replaces with
    // an editor of the same kind as its panes.
    struct Editor {
        QWidget *widget = nullptr;
        std::unique_ptr<TextTarget> target;
        std::function<void(bool)> setWordWrap;
    };
    using EditorFactory = std::function<Editor(QWidget *parent)>;
    static void setEditorFactory(EditorFactory factory); // an empty one restores the default

    // Without the elements page only the form tag is asked for.
    explicit TFormularzDlg(bool withElements, QWidget *parent = nullptr);
    ~TFormularzDlg() override;

    Values values() const;
    TextTarget &editor();

    static std::optional<Values> ask(bool withElements, QWidget *parent);

private:
    void BTN_ListaClick();
    void BTN_TextareaClick();
    void BTN_InneClick();

    QTabWidget *m_pages;
    QComboBox *m_action;
    QComboBox *m_method;
    QComboBox *m_target;
    QComboBox *m_encoding;
    QCheckBox *m_wordWrap;
    Editor m_editor;
};
