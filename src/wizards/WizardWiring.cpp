// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/WizardWiring.h"

#include <QAction>
#include <QTabWidget>

#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "wizards/PaneTextTarget.h"
#include "wizards/TFormularzDlg.h"
#include "wizards/WizardCommands.h"

namespace {

class WindowPanes final : public WizardPanes
{
public:
    explicit WindowPanes(Workbench &window)
        : m_window(window)
    {
    }
    TextTarget &lastFocused() override
    {
        m_a = std::make_unique<PaneTextTarget>(m_window.panes().ruleA());
        return *m_a;
    }
    TextTarget &focusedOrBody() override
    {
        m_b = std::make_unique<PaneTextTarget>(m_window.panes().ruleB());
        return *m_b;
    }
    QWidget *dialogParent() override { return m_window.dialogParent(); }

private:
    Workbench &m_window;
    std::unique_ptr<PaneTextTarget> m_a;
    std::unique_ptr<PaneTextTarget> m_b;
};

} // namespace

void InstallWizards(Workbench &window)
{
    auto panes = std::make_shared<WindowPanes>(window);
    CommandTable &c = window.commands();
    const auto ready = [&window] { return window.panes().hasPanes(); };

    const auto construct = [panes, ready](QAction *sender) {
        if (ready())
            WizardCommands::WarunekIfElse1Click(*panes, CommandTable::tag(sender));
    };
    for (const char *name : {"MMNU_N_Script", "MMNU_N_NoScript", "MMNU_N_Comments", "MMNU_N_Func", "MMNU_N_FOR",
                             "MMNU_N_While", "MMNU_N_With", "MMNU_N_IF", "MMNU_N_ELSE", "MMNU_N_Switch",
                             "MMNU_N_DocWrite", "BTN_Script", "BTN_NoScript", "BTN_Comments", "BTN_Func",
                             "BTN_For", "BTN_While", "BTN_With", "BTN_If", "BTN_Else", "BTN_Switch",
                             "BTN_DocWrite"})
        c.bind(QString::fromLatin1(name), construct);

    const auto format = [panes, ready](QAction *sender) {
        if (ready())
            WizardCommands::Przycisk_BoldClick(*panes, CommandTable::tag(sender));
    };
    for (const char *name : {"MMNU_HTML_Bold", "MMNU_HTML_Italic", "MMNU_HTML_Underline", "MMNU_HTML_Strike",
                             "MMNU_HTML_Left", "MMNU_HTML_CEnter", "MMNU_HTML_Right", "MMNU_HTML_Pre",
                             "Przycisk_Bold", "Przycisk_Italic", "Przycisk_Underline", "BTN_Przekreslenie",
                             "Przycisk_DoLewej", "Przycisk_Center", "Przycisk_DoPrawej", "Przycisk_Czcionka_Pre"})
        c.bind(QString::fromLatin1(name), format);

    const struct {
        const char *name;
        void (*run)(WizardPanes &);
    } dialogs[] = {{"MMNU_N_Window", &WizardCommands::Przycisk_JS_OknoClick},
                   {"MMNU_N_Dialog", &WizardCommands::Przycisk_JS_AlertClick},
                   {"MMNU_HTML_FormB", &WizardCommands::Przycisk_FormyClick},
                   {"MMNU_HTML_List", &WizardCommands::Przycisk_FSelectClick},
                   {"MMNU_HTML_TextArea", &WizardCommands::Przycisk_FTextClick},
                   {"MMNU_HTML_Other", &WizardCommands::Przycisk_FInneClick}};
    for (const auto &d : dialogs)
        c.bind(QString::fromLatin1(d.name), [panes, ready, run = d.run](QAction *) {
            if (ready())
                run(*panes);
        });

    // The form generator composes in an editor like the panes, highlighted the same way.
    TFormularzDlg::setEditorFactory([&window](QWidget *parent) {
        TFormularzDlg::Editor editor;
        auto *pane = new EditorPane(parent);
        pane->setObjectName(QStringLiteral("Memo_Form"));
        window.attachEditor(pane);
        editor.widget = pane;
        editor.target = std::make_unique<PaneTextTarget>(pane, nullptr);
        editor.setWordWrap = [pane](bool on) {
            pane->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
        };
        return editor;
    });
}
