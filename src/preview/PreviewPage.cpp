#include "preview/PreviewPage.h"

#include <QSaveFile>
#include <QUrl>

#include "platform/AppFolders.h"

namespace PreviewPage {

QString PageText(const ScriptFragments &script)
{
    return QStringLiteral("<HTML><HEAD>") + script.head + QStringLiteral("</HEAD><BODY>") + script.body
           + QStringLiteral("</BODY></HTML>");
}

bool RefusesInternalPane(const ScriptFragments &script, bool exitScriptSelected)
{
    const QString call = QStringLiteral("close(");
    return script.head.contains(call, Qt::CaseInsensitive) || script.body.contains(call, Qt::CaseInsensitive)
           || exitScriptSelected;
}

QString FilePath(QString *error)
{
    const QString folder = AppFolders::privateTempFolder(error);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("prev.html");
}

QString WriteFile(const ScriptFragments &script, QString *error)
{
    const QString path = FilePath(error);
    return path.isEmpty() ? QString() : WriteFileTo(path, script, error);
}

QString WriteFileTo(const QString &path, const ScriptFragments &script, QString *error)
{
    QSaveFile file(path);
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += PageText(script).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Nie można zapisać pliku \"%1\": %2").arg(path, file.errorString());
        return {};
    }
    return path;
}

QString FileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

} // namespace PreviewPage
