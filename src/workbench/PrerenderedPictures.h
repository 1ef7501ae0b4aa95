// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures the build draws once from their SVG sources, so that start-up only decodes them.
// The build tool and the program (for sizes the build did not make) draw through the same
// functions, so a picture looks the same whichever of the two drew it.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace PrerenderedPictures {

// An icon as Qt's own SVG icon engine draws it in its normal mode: the picture's own
// proportions fitted into `box`, on a transparent ground.
QImage DrawIcon(const QString &svgPath, const QSize &box);

// The start-up window's picture: the artwork, the title and the one-line description.
QImage DrawSplash(const QString &svgPath, const QSize &logicalSize, qreal ratio);
inline const QSize SplashSize(393, 369);

// Where the build put the icon `name` drawn for a square box of `pixels`.
QString IconFile(const QString &name, int pixels);
// Where the build put the splash picture for a whole-number pixel ratio; empty for others.
QString SplashFile(qreal ratio);

} // namespace PrerenderedPictures
