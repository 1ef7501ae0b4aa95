// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace QtTranslations {

// Qt's own texts (standard buttons, file, print and colour dialogs, the web page's menu) in
// Polish, whatever the system's language. False when no Polish catalogue of Qt is installed.
bool InstallPolish(QCoreApplication &app);

} // namespace QtTranslations
