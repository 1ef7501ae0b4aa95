// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: draws the program's icons at the sizes its bars and lists use, and its start-up
// picture, into PNG files that are compiled into the program.
//   notarion_prerender <out dir> <splash svg> <icon svg dir> <sizes> <name>...
// <sizes> is a comma-separated list of pixel sizes; "name:64,128" adds sizes for one icon.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>

#include "workbench/PrerenderedPictures.h"

namespace {

bool save(const QImage &image, const QString &path)
{
    if (image.isNull() || !image.save(path, "PNG")) {
        std::fprintf(stderr, "notarion_prerender: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Text needs a font database, which needs a GUI application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: notarion_prerender <out dir> <splash svg> <icon svg dir> <sizes> <name>...\n");
        return 2;
    }
    const QDir out(args[0]);
    const QString iconDir = args[2];
    QList<int> common;
    for (const QString &size : args[3].split(QLatin1Char(','), Qt::SkipEmptyParts))
        common.append(size.toInt());

    bool ok = true;
    for (const int ratio : {1, 2}) {
        const QImage splash = PrerenderedPictures::DrawSplash(args[1], PrerenderedPictures::SplashSize, ratio);
        ok = save(splash, out.filePath(QStringLiteral("splash-%1x.png").arg(ratio))) && ok;
    }
    for (const QString &entry : args.mid(4)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        QList<int> sizes = common;
        for (const QString &size : entry.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            sizes.append(size.toInt());
        const QString svg = QDir(iconDir).filePath(name + QStringLiteral(".svg"));
        for (const int px : sizes)
            ok = save(PrerenderedPictures::DrawIcon(svg, QSize(px, px)), out.filePath(QStringLiteral("%1-%2.png").arg(name).arg(px))) && ok;
    }
    return ok ? 0 : 1;
}
