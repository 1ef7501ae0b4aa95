#include "navigation/NavigationWiring.h"

#include <QTabWidget>

#include "app/LibraryPages.h"
#include "app/MainWindow.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "document/PaneWatch.h"
#include "library/builtin/ParameterNotebook.h"
#include "navigation/ElementsPage.h"
#include "navigation/NavigatorPage.h"
#include "navigation/ReferenceCompletion.h"

void InstallNavigation(MainWindow &window)
{
    auto *elements = new ElementsPage(window.libraryPages());
    QObject::connect(elements, &ElementsPage::insertRequested, &window, [&window](const QString &open, const QString &close) {
        window.ShowEditorPage();
        window.InsertWrapped(open, close);
    });
    window.libraryPages()->setElementsPage(elements);
    window.setTreeDrop(QStringLiteral("TRE_JS"), [&window, elements] {
        if (const std::optional<QString> text = elements->selectedInsertText(true))
            window.InsertPlaceholderText(*text);
    });

    auto *navigator = new NavigatorPage(window.libraryPages());
    navigator->setTextSource([&window](int section) {
        if (!window.panes().hasPanes())
            return QString();
        return (section == 0 ? window.panes().head() : window.panes().body())->contractText();
    });
    QObject::connect(navigator, &NavigatorPage::jumpRequested, &window, [&window](int section, int line) {
        if (!window.panes().hasPanes())
            return;
        window.ShowEditorPage();
        EditorPane *pane = section == 0 ? window.panes().head() : window.panes().body();
        pane->scrollToTopLine(line + 1);
        pane->setCaret(pane->caretColumn(), line + 1);
        pane->setFocus();
    });
    window.libraryPages()->setNavigatorPage(navigator);
    auto *completion = new ReferenceCompletion(&window);
    new PaneWatch(window, [completion](EditorPane *pane) { completion->attach(pane); });
    // The parameter notebook makes room when the library pages change.
    QObject::connect(window.libraryPages(), &QTabWidget::currentChanged, &window, [&window] { window.noteBook()->hide(); });
}

