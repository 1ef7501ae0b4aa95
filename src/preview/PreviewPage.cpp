// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewPage.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/AppFolders.h"
#include "platform/FileWriter.h"
#include "preview/CompatibilityScan.h"
#include "preview/PageAddress.h"

namespace PreviewPage {

QString HandedOverText(const ScriptFragments &script, const QString &folder)
{
    return folder.isEmpty() ? PageText(script) : PageText({PageAddress::BaseTag(folder) + script.head, script.body});
}

bool RefusesInternalPane(const ScriptFragments &script, bool exitScriptSelected)
{
    if (exitScriptSelected)
        return true;
    // Any letter case, as before: a script that spells it otherwise still means to close.
    static const QList<CompatibilityScan::Rule> closeCall = {
        {QStringLiteral("window-close"), CompatibilityScan::Rule::Where::Script,
         QRegularExpression(QStringLiteral(R"((?:\b(?:window|self|top)\s*\.\s*|(?<![\w$.])(?<!\bfunction\s))close\s*\()"),
                            QRegularExpression::CaseInsensitiveOption),
         QRegularExpression(), QString()}};
    // The text as a whole first: masking comments and strings only takes matches away, and most
    // scripts have none to begin with.
    const QRegularExpression &call = closeCall.first().pattern;
    if (!call.match(script.head).hasMatch() && !call.match(script.body).hasMatch())
        return false;
    return !CompatibilityScan::Scan(script, closeCall).isEmpty();
}

QString FilePath(QString *error)
{
    const QString folder = AppFolders::privateTempFolder(error);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("prev.html");
}

QString WriteFile(const ScriptFragments &script, QString *error, const QString &folder)
{
    const QString path = FilePath(error);
    return path.isEmpty() ? QString() : WriteFileTo(path, script, error, folder);
}

QString WriteFileTo(const QString &path, const ScriptFragments &script, QString *error, const QString &folder)
{
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += HandedOverText(script, folder).toUtf8();
    // The page is the program's own temporary file: a link planted in its place is replaced.
    // It is written afresh on every preview and nothing is lost with it, so it is not synced to
    // the disk; it is still whole and in place before the engine is sent to it.
    return FileWriter::writeBytes(path, bytes, FileWriter::Links::Replace, error, FileWriter::Sync::Scratch)
               ? path
               : QString();
}

QString FileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

} // namespace PreviewPage
