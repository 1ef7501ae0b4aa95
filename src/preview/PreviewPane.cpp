// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewPane.h"

#include "preview/PageAddress.h"
#include "preview/PagePrinting.h"
#include "preview/PreviewPopup.h"
#include "preview/PreviewProfile.h"
#include "preview/SandboxedPage.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

QToolButton *barButton(const char *name, const QString &hint, const char *icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// More windows than anyone reads at once: a page that opens them in a loop gets no more.
constexpr int MostPopups = 20;

int openPopups()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->objectName() == QLatin1String("PreviewPopup");
    return n;
}

// Windows the previewed page opens (window.open, links with a target) become windows of their
// own, as in a browser, under the same rules as the page, and close when their script asks.
class PreviewView : public QWebEngineView
{
public:
    // A window's page is made with the view, never swapped in later: the engine may already be
    // writing into a window the page has just opened.
    explicit PreviewView(QWidget *parent, PreviewPane::PageMaker popupPages = {}, bool popup = false)
        : QWebEngineView(parent)
        , popupPages(std::move(popupPages))
    {
        setPage(popup && this->popupPages ? this->popupPages(this) : new SandboxedPage(this));
        PagePrinting::follow(this);
    }

    PreviewPane::PageMaker popupPages;

protected:
    // The window is made in openWindow() rather than here: its page is adopted inside openIn(),
    // and what must be done before the engine's next message (giveWindowItsSettings) is done right
    // after it. The engine asks this first and the page's newWindowRequested next, so the
    // connection made now (the view's page may have been replaced since it was made) is in time.
    QWebEngineView *createWindow(QWebEnginePage::WebWindowType) override
    {
        connect(page(), &QWebEnginePage::newWindowRequested, this, &PreviewView::openWindow, Qt::UniqueConnection);
        return nullptr;
    }

private:
    void openWindow(QWebEngineNewWindowRequest &request)
    {
        if (openPopups() >= MostPopups)
            return;
        // Owned by the main window: they go with it and never keep the program running alone.
        auto *popup = new PreviewView(window(), popupPages, true);
        popup->setWindowFlag(Qt::Window);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->setObjectName(QStringLiteral("PreviewPopup"));
        static_cast<SandboxedPage *>(popup->page())->stopWith(popup);
        connect(popup->page(), &QWebEnginePage::windowCloseRequested, popup, &QWidget::close);
        ArrangePreviewPopup(popup);
        request.openIn(popup->page());
        PagePrinting::giveWindowItsSettings(popup, [popup] { popup->show(); });
    }
};

} // namespace

bool PreviewPane::engineInstalled()
{
    QString process = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (process.isEmpty())
        process = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
    return QFileInfo(process).isExecutable();
}

PreviewPane *PreviewPane::create(QWidget *page)
{
    if (!engineInstalled())
        return nullptr;
    auto *pane = new PreviewPane(page);
    auto *layout = page->layout() ? page->layout() : new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane);
    return pane;
}

PreviewPane::PreviewPane(QWidget *page)
    : QWidget(page)
{
    setObjectName(QStringLiteral("PNL_IE"));
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("PNL_IE_Bar"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 2, 2, 2);
    barLayout->setSpacing(2);
    m_url = new QLineEdit(bar);
    m_url->setObjectName(QStringLiteral("EDT_IE_URL"));
    // The field holds what the user typed, never the address shown: pages are shown at the
    // program's own addresses, which mean nothing to type.
    m_url->setPlaceholderText(QStringLiteral("Wpisz adres strony i naciśnij Enter"));
    QToolButton *back = barButton("BTN_IE_BAck", QStringLiteral("W tył"), "wstecz", bar);
    QToolButton *forward = barButton("ToolbarButton973", QStringLiteral("Naprzód"), "naprzod", bar);
    QToolButton *stop = barButton("BTN_IE_Stop", QStringLiteral("Stop"), "stop", bar);
    QToolButton *refresh = barButton("BTN_IE_Refresh", QStringLiteral("Odśwież"), "odswiez", bar);
    barLayout->addWidget(m_url, 1);
    for (QToolButton *b : {back, forward, stop, refresh})
        barLayout->addWidget(b);

    m_view = new PreviewView(this);
    m_view->setObjectName(QStringLiteral("WebBrowser1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);

    connect(back, &QToolButton::clicked, this, &PreviewPane::BTN_IE_BAckClick);
    connect(forward, &QToolButton::clicked, this, &PreviewPane::ToolbarButton973Click);
    connect(stop, &QToolButton::clicked, this, &PreviewPane::BTN_IE_StopClick);
    connect(refresh, &QToolButton::clicked, this, &PreviewPane::BTN_IE_RefreshClick);
    connect(m_url, &QLineEdit::returnPressed, this, &PreviewPane::EDT_IE_URLKeyDown);
    // Closing the window always stops the page, whatever box it waits on.
    if (window() != this)
        window()->installEventFilter(this);
}

void PreviewPane::hideEvent(QHideEvent *event)
{
    // Leaving the page (F12 and every other way back to the editor) stops it: a page that asks
    // for box after box cannot hold the user, nor go on behind the editor. A window minimized
    // (a hide from the system) leaves the page as it is.
    if (!event->spontaneous())
        stopPages();
    QWidget::hideEvent(event);
}

bool PreviewPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Close)
        stopPages();
    return QWidget::eventFilter(watched, event);
}

void PreviewPane::prepareEngine()
{
    // A page whose view has never been shown is set up only by its first load, which then also
    // waits for a renderer process to start. A page marked visible is set up on the next turn of
    // the event loop with its renderer; it then takes its visibility from the view.
    m_view->page()->setVisible(true);
}

QUrl PreviewPane::navigate(const QString &pageFile, const QString &folder)
{
    stopPopups();
    const QUrl url = PreviewProfile::showPage(pageFile, folder.isEmpty() ? QFileInfo(pageFile).absolutePath() : folder);
    if (auto *page = qobject_cast<SandboxedPage *>(m_view->page()))
        page->show(url);
    else
        m_view->load(url);
    return url;
}

void PreviewPane::stopPopups()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *popup = qobject_cast<QWebEngineView *>(w); popup && w->objectName() == QLatin1String("PreviewPopup"))
            if (auto *page = qobject_cast<SandboxedPage *>(popup->page()))
                page->stop();
}

void PreviewPane::stopPages()
{
    stopPopups();
    if (auto *page = qobject_cast<SandboxedPage *>(m_view->page()))
        page->stop();
}

void PreviewPane::setPopupPages(PageMaker makePage)
{
    static_cast<PreviewView *>(m_view)->popupPages = std::move(makePage);
}

// Going back or forward without history does nothing, as the engine already ensures.
void PreviewPane::BTN_IE_BAckClick()
{
    m_view->back();
}

void PreviewPane::ToolbarButton973Click()
{
    m_view->forward();
}

void PreviewPane::BTN_IE_StopClick()
{
    m_view->stop();
}

void PreviewPane::BTN_IE_RefreshClick()
{
    m_view->reload();
}

void PreviewPane::EDT_IE_URLKeyDown()
{
    const QString text = m_url->text().trimmed();
    if (text.isEmpty())
        return;
    QUrl url = QUrl::fromUserInput(text, QString(), QUrl::AssumeLocalFile);
    // A page of the disk is shown as the page's own files are: through the program's scheme,
    // under the same rules. Pages never reach file: addresses.
    if (url.isLocalFile())
        url = PageAddress::ForPath(url.toLocalFile(), PageAddress::FilesHost);
    m_view->load(url);
}
