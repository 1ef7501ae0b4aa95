// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PagePrinting.h"

#include <QEvent>
#include <QPrintDialog>
#include <QPointer>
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

// What a view's page has asked for since it was loaded, and the prints under way. A window
// closed while it prints (by its script or by the user) is hidden at once and goes when the
// print is done.
class PrintState : public QObject
{
public:
    explicit PrintState(QWebEngineView *view)
        : QObject(view)
        , view(view)
    {
        setObjectName(QStringLiteral("PagePrintState"));
        view->installEventFilter(this);
    }

    static PrintState *of(QWebEngineView *view)
    {
        auto *state = view->findChild<PrintState *>(QStringLiteral("PagePrintState"), Qt::FindDirectChildrenOnly);
        return state ? state : new PrintState(view);
    }

    void started() { ++jobs; }
    void ended()
    {
        if (--jobs == 0 && closeWhenDone)
            view->close();
    }

    QWebEngineView *view;
    bool asking = false;  // a dialog is open or about to be
    bool refused = false; // the user cancelled a dialog of this load
    int jobs = 0;
    bool closeWhenDone = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != view || event->type() != QEvent::Close || jobs == 0 || !view->isWindow())
            return QObject::eventFilter(watched, event);
        closeWhenDone = true;
        view->hide();
        return true;
    }
};

void printNow(PrintState *state)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const bool chosen = choose(*printer, state->view->window());
    state->asking = false;
    if (!chosen) {
        state->refused = true;
        return;
    }
    state->started();
    // The printer must outlive the engine's job, which ends with printFinished.
    QObject::connect(
        state->view, &QWebEngineView::printFinished, state,
        [state, printer](bool ok) {
            if (!ok)
                ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"),
                           QStringLiteral("Nie można wydrukować strony."));
            state->ended();
        },
        Qt::SingleShotConnection);
    state->view->print(printer.get());
}

} // namespace

namespace PagePrinting {

void follow(QWebEngineView *view)
{
    PrintState *state = PrintState::of(view);
    QObject::connect(view, &QWebEngineView::loadStarted, state, [state] { state->refused = false; });
    QObject::connect(view, &QWebEngineView::printRequested, state, [state] {
        if (state->asking || state->jobs > 0 || state->refused)
            return;
        state->asking = true;
        // Not from inside the engine's call: the dialog runs an event loop of its own.
        QTimer::singleShot(0, state, [state] { printNow(state); });
    });
}

void setChooser(Chooser chosen)
{
    chooser() = std::move(chosen);
}

void giveWindowItsSettings(QWebEngineView *popup, std::function<void()> then)
{
    PrintState *state = PrintState::of(popup);
    state->started();
    popup->page()->printToPdf([state = QPointer<PrintState>(state), then = std::move(then)](const QByteArray &) {
        if (!state)
            return;
        const bool closing = state->closeWhenDone;
        state->ended();
        if (!closing)
            then();
    });
}

} // namespace PagePrinting
