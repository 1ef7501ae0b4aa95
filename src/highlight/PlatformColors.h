// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// Platform colour values of the settings to Qt colours and back; system colours follow the
// application palette.
namespace PlatformColors {

QColor toQColor(quint32 value);
quint32 fromQColor(const QColor &color);

// The named font when installed, else the closest installed fixed-pitch font.
QFont resolveFont(const QString &family, int pointSize);

} // namespace PlatformColors
