// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QLineEdit;
class QWebEngineView;
class SandboxedPage;

// The browser pane of the "Podgląd" page: the address bar EDT_IE_URL with back, forward, stop
// and refresh above the web view.
class PreviewPane : public QWidget
{
    Q_OBJECT
public:
    // Fills the page; nothing when the browser engine is not installed.
    static PreviewPane *create(QWidget *page);

    QWebEngineView *view() const { return m_view; }
    // Shows the page written to `pageFile` as if it stood in `folder` (the script's file's
    // folder; empty when it never had a file: then the page's own); returns its address.
    QUrl navigate(const QString &pageFile, const QString &folder);
    // Ends what the shown page and the windows it opened wait for (their boxes) and, for those
    // that asked for boxes, what their scripts were doing.
    void stopPages();
    // Makes the page of each window the page (or a window it opened) opens; a sandboxed page.
    using PageMaker = std::function<SandboxedPage *(QWebEngineView *)>;
    void setPopupPages(PageMaker makePage);
    // Has the engine set up the hidden view's page and start its renderer now, so that the first
    // preview does not wait for them. The page stays hidden until the view is shown.
    void prepareEngine();

    void BTN_IE_BAckClick();
    void ToolbarButton973Click();
    void BTN_IE_StopClick();
    void BTN_IE_RefreshClick();
    void EDT_IE_URLKeyDown();

    static bool engineInstalled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    explicit PreviewPane(QWidget *page);
    void stopPopups();

    QLineEdit *m_url;
    QWebEngineView *m_view;
};
