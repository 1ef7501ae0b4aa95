#pragma once

class QCoreApplication;

namespace QtTranslations {

// Qt's own texts (standard buttons, file, print and colour dialogs) in Polish, whatever the
// system's language. False when Qt's Polish catalogue is not installed.
bool InstallPolish(QCoreApplication &app);

} // namespace QtTranslations
