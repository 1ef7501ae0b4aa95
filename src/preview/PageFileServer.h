// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStringList>
#include <QWebEngineUrlSchemeHandler>

// Serves the program's own addresses to the preview: the previewed page from the file it was
// written to, and the regular files beside it that a page may load (never a folder's listing,
// never a device or a hidden or private file).
class PageFileServer : public QWebEngineUrlSchemeHandler
{
public:
    explicit PageFileServer(QObject *parent = nullptr);

    // From now on the address path `pagePath` shows the page written to `pageFile`, standing in
    // `folder`.
    void setPage(const QString &pagePath, const QString &pageFile, const QString &folder);
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    QHash<QString, QString> m_pages; // address path -> the file the page was written to
    QString m_folder;
    QStringList m_private;
};
