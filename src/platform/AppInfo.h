// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Names the program shows and stores under; one place so the settings group,
// window titles and folders never drift apart.
namespace AppInfo {

inline const QString organization = QStringLiteral("Velmora Software");
inline const QString application = QStringLiteral("Notarion");
inline const QString version = QStringLiteral("1.6");
inline const QString title = QStringLiteral("KT Notarion 98 v1.6");
inline const QString splashTitle = QStringLiteral("Notarion 98");
inline const QString description = QStringLiteral("Edytor DHTML z biblioteką ponad 30 skryptów");
inline const QString homePage = QStringLiteral("https://notarion.velmora.example/");

} // namespace AppInfo
