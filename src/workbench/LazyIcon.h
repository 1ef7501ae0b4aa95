// SPDX-License-Identifier: GPL-3.0-or-later
// An icon from a picture file that is read only when it is first drawn or measured. Menus
// and hidden pages hold many icons that start-up never paints; parsing each SVG up front
// was a good part of opening the main window.
#pragma once

#include <QIcon>
#include <QString>

namespace LazyIcon {
QIcon FromFile(const QString &path);
// ":/icons/<name>.svg"
QIcon Named(const QString &name);
} // namespace LazyIcon
