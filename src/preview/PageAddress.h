// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Addresses of the previewed page and the files beside it. The page is served through a scheme
// of the program's own, at the same path its folder has on disk, so that relative addresses in
// it resolve as they would in the folder itself; the host tells what a document or file is:
//   PageHost       the previewed page (only its own path is served there),
//   FilesHost      every image, script, stylesheet it loads (an origin of their own, so the
//                  page's scripts cannot read them),
//   "dokument-N"   any other document (a frame, a link followed, a pop-up's page), each with an
//                  origin of its own, as a browser gives every local file.
namespace PageAddress {

inline const QString Scheme = QStringLiteral("notarion");
inline const QString PageHost = QStringLiteral("strona");
inline const QString FilesHost = QStringLiteral("pliki");
inline const QString PageName = QStringLiteral("prev.html");

// notarion://<host>/<absolute path>, with the path's characters encoded.
QUrl ForPath(const QString &absolutePath, const QString &host);
// The previewed page standing in `folder` (an absolute folder, with or without a trailing '/').
QUrl PageUrl(const QString &folder);
// The local path an address of the scheme names (cleaned of "." and ".."); empty for any other.
QString LocalPath(const QUrl &url);
// True for an address of the scheme.
bool IsOwn(const QUrl &url);

// Whether a file of the disk may be handed to the previewed page. Refused: anything in a hidden
// folder or a hidden file outside the page's own folder (settings, keys, the program's data),
// the kernel's and devices' folders, and the given folders (the program's own data and
// settings) unless the page's folder lies inside them. Whether the path is a regular file is
// for the caller to check on the disk.
bool MayServe(const QString &path, const QString &pageFolder, const QStringList &privateFolders);

// The tag an external browser's copy of the page starts its HEAD with, so that relative
// addresses resolve against the script's folder: <BASE HREF="file:///folder/">.
QString BaseTag(const QString &folder);

} // namespace PageAddress
