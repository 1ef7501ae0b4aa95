// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/NavigationWiring.h"

#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "navigation/ElementsPage.h"
#include "navigation/NavigatorPage.h"
#include "navigation/PlaceholderText.h"
#include "navigation/ReferenceCompletion.h"
#include "wizards/InsertWrapped.h"
#include "wizards/PaneTextTarget.h"
#include "workbench/CommandNames.h"
#include "workbench/LibraryPages.h"
#include "workbench/Workbench.h"

namespace {
// Into the pane last worked in.
void insertWrapped(Workbench &window, const QString &open, const QString &close)
{
    // Without panes there is nowhere to insert, and the text is dropped.
    if (!window.panes().hasPanes())
        return;
    PaneTextTarget pane(window.panes().ruleA());
    InsertWrapped(pane, open, close);
}
} // namespace

void InstallNavigation(Workbench &window, LibraryPages &pages)
{
    auto *elements = new ElementsPage(&pages);
    // The editor page is shown before inserting, so the text lands in a visible pane. dialogParent
    // is the context object, so the connection ends when that object is destroyed.
    QObject::connect(elements, &ElementsPage::insertRequested, window.dialogParent(), [&window](const QString &open, const QString &close) {
        window.showEditorPage();
        insertWrapped(window, open, close);
    });
    pages.setElementsPage(elements);
    // A drop on the TRE_JS tree asks with forDrop true, so group captions insert too. Unlike a
    // double click, a drop does not switch to the editor page first.
    window.setTreeDrop(ComponentName::TRE_JS, [&window, elements] {
        if (const std::optional<QString> text = elements->selectedInsertText(true)) {
            const auto [open, close] = SplitPlaceholder(*text);
            insertWrapped(window, open, close);
        }
    });

    auto *navigator = new NavigatorPage(&pages);
    // Section 0 reads the head pane and any other value reads the body pane. Without panes the
    // navigator gets an empty text.
    navigator->setTextSource([&window](int section) {
        if (!window.panes().hasPanes())
            return QString();
        return (section == 0 ? window.panes().head() : window.panes().body())->contractText();
    });
    QObject::connect(navigator, &NavigatorPage::jumpRequested, window.dialogParent(), [&window](int section, int line) {
        if (!window.panes().hasPanes())
            return;
        window.showEditorPage();
        EditorPane *pane = section == 0 ? window.panes().head() : window.panes().body();
        // The navigator's lines are 0-based and these pane calls get line + 1. The caret keeps its
        // current column.
        pane->scrollToTopLine(line + 1);
        pane->setCaret(pane->caretColumn(), line + 1);
        pane->setFocus();
    });
    pages.setNavigatorPage(navigator);

    // One completion object, owned by the panes, is attached to each pane through forEachPane.
    auto *completion = new ReferenceCompletion(&window.panes());
    window.panes().forEachPane(completion, [completion](EditorPane *pane) { completion->attach(pane); });
}
