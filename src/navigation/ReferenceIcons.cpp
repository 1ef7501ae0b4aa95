// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ReferenceIcons.h"

#include "navigation/ReferenceCatalogue.h"

#include <QFile>

#include <array>

namespace {

const std::array<const char *, kReferenceImageCount> kNames = {
    "funkcja1", "funkcja2", "kluczowe", "okno",    "formularz", "nawigator", "data",
    "math",     "stringi",  "historia", "lokalne", "dokument",  "obrazg",    "ramki",
    "odnosnik", "wtyczka",  "events",   "jsico",   "vbico",
};

QString iconPath(int index)
{
    // Both the normal and the selected picture come through here, so an index outside the table,
    // or one whose SVG is not in the resources, gives an empty path, and the caller then adds no
    // file for it.
    const QString name = ReferenceImageName(index);
    if (name.isEmpty())
        return {};
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    // Only a picture that really exists in the resources is returned, so the icon never points at
    // a missing file.
    return QFile::exists(path) ? path : QString();
}

} // namespace

QString ReferenceImageName(int index)
{
    if (index < 0 || index >= kReferenceImageCount)
        return {};
    return QString::fromLatin1(kNames[size_t(index)]);
}

QIcon ReferenceIcon(int image, int selectedImage)
{
    QIcon icon;
    const QString normal = iconPath(image);
    if (!normal.isEmpty())
        icon.addFile(normal, QSize(), QIcon::Normal);
    // A selected picture is added only when one is asked for (non-negative) and differs from the
    // normal one; otherwise only the Normal file is added.
    if (selectedImage >= 0 && selectedImage != image) {
        const QString selected = iconPath(selectedImage);
        if (!selected.isEmpty())
            icon.addFile(selected, QSize(), QIcon::Selected);
    }
    return icon;
}
