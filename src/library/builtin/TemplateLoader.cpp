// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/TemplateLoader.h"

#include <QFile>

QString LoadTemplate(const QString &name)
{
    QFile file(QStringLiteral(":/builtin/templates/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // CR LF is first reduced to LF, so the next step cannot turn an existing CR LF into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}
