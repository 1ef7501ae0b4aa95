// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslations {

bool InstallPolish(QCoreApplication &app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool installed = false;
    // The web engine's own texts (the previewed page's menu) come in a catalogue of their own.
    for (const QString &name : {QStringLiteral("qtbase_pl"), QStringLiteral("qtwebengine_pl")}) {
        auto *translator = new QTranslator(&app);
        if (!translator->load(name, folder)) {
            delete translator;
            continue;
        }
        installed = QCoreApplication::installTranslator(translator) || installed;
    }
    return installed;
}

} // namespace QtTranslations
