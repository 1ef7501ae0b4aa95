// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/WizardWiring.h"

#include <QAction>
#include <QTabWidget>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "wizards/PaneTextTarget.h"
#include "wizards/TFormularzDlg.h"
#include "wizards/WizardCommands.h"

namespace {

// Adapts the Workbench to WizardPanes. Each call builds a new PaneTextTarget that replaces the
// previous one, so a reference returned earlier stays valid only until the next call of the same
// method.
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
    // The lambdas below copy this shared pointer, so the one WindowPanes outlives InstallWizards
    // and is shared by every binding.
    auto panes = std::make_shared<WindowPanes>(window);
    CommandTable &c = window.commands();
    // `window` is captured by reference, so the Workbench must outlive every binding. Each handler
    // checks this first, so the commands do nothing while there are no panes.
    const auto ready = [&window] { return window.panes().hasPanes(); };

    // One lambda serves all the construct names. The wizard's code comes from the sending action's
    // tag, not from the name's position in the list.
    const auto construct = [panes, ready](QAction *sender) {
        if (ready())
            WizardCommands::WarunekIfElse1Click(*panes, CommandTable::tag(sender));
    };
    for (const QLatin1StringView name : CommandName::ConstructCommands)
        c.bind(name, construct);

    const auto format = [panes, ready](QAction *sender) {
        if (ready())
            WizardCommands::Przycisk_BoldClick(*panes, CommandTable::tag(sender));
    };
    for (const QLatin1StringView name : CommandName::FormattingCommands)
        c.bind(name, format);

    // Pairs each single-dialog command with its wizard. `run` is copied into each lambda, so the
    // table itself can go out of scope.
    const struct {
        QLatin1StringView name;
        void (*run)(WizardPanes &);
    } dialogs[] = {{CommandName::MMNU_N_Window, &WizardCommands::Przycisk_JS_OknoClick},
                   {CommandName::MMNU_N_Dialog, &WizardCommands::Przycisk_JS_AlertClick},
                   {CommandName::MMNU_HTML_FormB, &WizardCommands::Przycisk_FormyClick},
                   {CommandName::MMNU_HTML_List, &WizardCommands::Przycisk_FSelectClick},
                   {CommandName::MMNU_HTML_TextArea, &WizardCommands::Przycisk_FTextClick},
                   {CommandName::MMNU_HTML_Other, &WizardCommands::Przycisk_FInneClick}};
    for (const auto &d : dialogs)
        c.bind(d.name, [panes, ready, run = d.run](QAction *) {
            if (ready())
                run(*panes);
        });

    // The form generator composes in an editor like the panes, highlighted the same way.
    TFormularzDlg::setEditorFactory([&window](QWidget *parent) {
        // The factory also holds `window` by reference. Each call makes a new pane named
        // "Memo_Form" under `parent` and hands it to the Workbench through attachEditor. The
        // target is built from the pane with no second pane, and word wrap switches between
        // QScintilla's WrapWord and WrapNone.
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
