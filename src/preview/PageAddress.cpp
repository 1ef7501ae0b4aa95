// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageAddress.h"

#include <QDir>

#include <algorithm>

namespace PageAddress {

namespace {

// "/a/b/" for "/a/b" and "/a/b/": a folder compared as a prefix must not match "/a/bc".
QString asFolder(const QString &path)
{
    // cleanPath drops a trailing '/' except on the root, so "/a/b/" becomes "/a/b" and then
    // "/a/b/" again, while "/" stays "/".
    const QString clean = QDir::cleanPath(path);
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

bool inside(const QString &path, const QString &folder)
{
    // Adding '/' to the path lets the folder itself match: "/a/b" becomes "/a/b/", which matches
    // the folder "/a/b/", but "/a/bc/" does not. An empty folder contains nothing.
    return !folder.isEmpty() && (path + u'/').startsWith(asFolder(folder));
}

bool hasHiddenPart(const QString &relative)
{
    // Any part starting with '.' counts as hidden, and empty parts from doubled slashes are
    // skipped.
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(), [](const QString &part) { return part.startsWith(u'.'); });
}

} // namespace

QUrl ForPath(const QString &absolutePath, const QString &host)
{
    QUrl url;
    url.setScheme(Scheme);
    url.setHost(host);
    // In DecodedMode, characters such as '%' or '#' in a file name are taken literally and encoded
    // by QUrl.
    url.setPath(QDir::cleanPath(absolutePath), QUrl::DecodedMode);
    return url;
}

QUrl PageUrl(const QString &folder)
{
    return ForPath(asFolder(folder) + PageName, PageHost);
}

bool IsOwn(const QUrl &url)
{
    return url.scheme() == Scheme;
}

QString LocalPath(const QUrl &url)
{
    if (!IsOwn(url))
        return {};
    const QString path = QDir::cleanPath(url.path(QUrl::FullyDecoded));
    // Only absolute paths count; a relative or empty path gives an empty string.
    return path.startsWith(u'/') ? path : QString();
}

bool MayServe(const QString &path, const QString &pageFolder, const QStringList &privateFolders)
{
    const QString clean = QDir::cleanPath(path);
    // A path that is not absolute, or that holds a NUL, is refused before any folder test.
    if (!clean.startsWith(u'/') || clean.contains(QChar(0)))
        return false;
    for (const char *system : {"/proc", "/sys", "/dev"})
        if (inside(clean, QString::fromLatin1(system)))
            return false;
    // Below the page's folder, only the part after that folder is tested for hidden names. With
    // the page in "/home/u/.site", "img/a.png" is served and ".env" is refused.
    const bool besidePage = inside(clean, pageFolder);
    // A private folder refuses only when the page's folder lies outside it. With the page in
    // "/data/app/x", the private folder "/data/app" does not block the page's files.
    for (const QString &folder : privateFolders)
        if (inside(clean, folder) && !inside(pageFolder, folder))
            return false;
    // The page's folder may itself be hidden; below it, and everywhere else, hidden names are not
    // a page's files.
    return !hasHiddenPart(besidePage ? clean.mid(asFolder(pageFolder).size()) : clean);
}

QString BaseTag(const QString &folder)
{
    // Any '"' still left in the address is written as %22, so the address cannot close the quoted
    // attribute.
    QString address = QUrl::fromLocalFile(asFolder(folder)).toString(QUrl::FullyEncoded);
    address.replace(u'"', QStringLiteral("%22"));
    return QStringLiteral("<BASE HREF=\"%1\">").arg(address);
}

} // namespace PageAddress
