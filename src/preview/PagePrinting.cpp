// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PagePrinting.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWebEngineView>

#include <memory>

#include "platform/DialogService.h"

namespace {

PagePrinting::Chooser &chooser()
{
    static PagePrinting::Chooser chosen;
    return chosen;
}

bool choose(QPrinter &printer, QWidget *parent)
{
    if (chooser())
        return chooser()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// What a view's page has asked for since it was loaded.
struct PrintState : QObject {
    using QObject::QObject;
    bool busy = false;    // a dialog is open or a print runs
    bool refused = false; // the user cancelled a dialog of this load
};

void printNow(QWebEngineView *view, PrintState *state)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    if (!choose(*printer, view->window())) {
        state->busy = false;
        state->refused = true;
        return;
    }
    // The printer must outlive the engine's job, which ends with printFinished.
    QObject::connect(
        view, &QWebEngineView::printFinished, state,
        [state, printer](bool ok) {
            state->busy = false;
            if (!ok)
                ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"),
                           QStringLiteral("Nie można wydrukować strony."));
        },
        Qt::SingleShotConnection);
    view->print(printer.get());
}

} // namespace

namespace PagePrinting {

void follow(QWebEngineView *view)
{
    auto *state = new PrintState(view);
    QObject::connect(view, &QWebEngineView::loadStarted, state, [state] { state->refused = false; });
    QObject::connect(view, &QWebEngineView::printRequested, state, [view, state] {
        if (state->busy || state->refused)
            return;
        state->busy = true;
        // Not from inside the engine's call: the dialog runs an event loop of its own.
        QTimer::singleShot(0, state, [view, state] { printNow(view, state); });
    });
}

void setChooser(Chooser chosen)
{
    chooser() = std::move(chosen);
}

} // namespace PagePrinting
