// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The reference image list shared by the "Elementy" tree and the navigator list.
QString ReferenceImageName(int index);  // "funkcja1" .. "vbico", empty when out of range

// The icon for an image index, with a different picture while selected when asked;
// a missing picture gives an empty icon, never a failure.
QIcon ReferenceIcon(int image, int selectedImage = -1);
