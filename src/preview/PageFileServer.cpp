// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageFileServer.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QWebEngineUrlRequestJob>

#include "platform/AppFolders.h"
#include "platform/AppInfo.h"
#include "preview/PageAddress.h"

PageFileServer::PageFileServer(QObject *parent)
    : QWebEngineUrlSchemeHandler(parent)
{
    // The program's library, its settings and recovery copies are nobody's page files.
    m_private << AppFolders::dataFolder()
              << QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
                     + AppInfo::organization;
}

void PageFileServer::setPage(const QString &pagePath, const QString &pageFile, const QString &folder)
{
    m_pages.insert(pagePath, pageFile);
    m_folder = folder;
}

void PageFileServer::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const QString path = PageAddress::LocalPath(url);
    QString file = m_pages.value(url.path());
    if (file.isEmpty()) {
        // The page's own host shows the page and nothing else; the request filter has sent every
        // other request elsewhere.
        if (path.isEmpty() || url.host() == PageAddress::PageHost
            || !PageAddress::MayServe(path, m_folder, m_private)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        // The file a link leads to, not the link: a link in the folder must not reach a private file.
        const QFileInfo info(path);
        file = info.canonicalFilePath();
        if (!info.isFile() || file.isEmpty() || !PageAddress::MayServe(file, m_folder, m_private)) {
            job->fail(info.exists() ? QWebEngineUrlRequestJob::RequestDenied : QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
    }
    auto *device = new QFile(file, job);
    if (!device->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name().toUtf8(), device);
}
