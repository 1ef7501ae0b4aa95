// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/LazyIcon.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QStyle>
#include <QStyleOption>

#include "workbench/PrerenderedPictures.h"

namespace {

const QString IconFolder = QStringLiteral(":/icons/");
const QString SvgSuffix = QStringLiteral(".svg");

// The name of one of the program's own icons, whose usual sizes the build has drawn.
QString builtinName(const QString &path)
{
    if (!path.startsWith(IconFolder) || !path.endsWith(SvgSuffix))
        return {};
    return path.mid(IconFolder.size(), path.size() - IconFolder.size() - SvgSuffix.size());
}

class LazyFileEngine : public QIconEngine
{
public:
    explicit LazyFileEngine(const QString &path, const QIcon &loaded = {}, const QString &name = {})
        : m_path(path)
        , m_name(name)
        , m_icon(loaded)
    {
    }

    // As the SVG engine paints: a picture for the device's pixels, scaled into the rectangle.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (m_name.isEmpty()) {
            icon().paint(painter, rect, Qt::AlignCenter, mode, state);
            return;
        }
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }
    // `size` is in device pixels here (high-density screens come through the default
    // scaledPixmap), so the picture is asked for at exactly that size.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = prerendered(size, mode);
        return drawn.isNull() ? icon().pixmap(size, 1.0, mode, state) : drawn;
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = prerendered(size, mode);
        return drawn.isNull() ? icon().actualSize(size, mode, state) : drawn.size();
    }
    // A scalable picture has no sizes of its own (window icons then ask for the usual ones).
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (!m_name.isEmpty())
            return {};
        return icon().availableSizes(mode, state);
    }
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        m_name.clear(); // the icon is no longer the plain picture the build drew
        icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        m_name.clear();
        icon().addFile(fileName, size, mode, state);
    }
    // Sizing asks this of every button; an existing picture file makes an icon.
    bool isNull() override { return m_loaded ? m_icon.isNull() : !QFile::exists(m_path); }
    QString key() const override { return QStringLiteral("lazyfile"); }
    QIconEngine *clone() const override { return new LazyFileEngine(m_path, m_icon, m_name); }

private:
    QIcon &icon()
    {
        if (!m_loaded) {
            m_loaded = true;
            if (m_icon.isNull())
                m_icon = QIcon(m_path);
        }
        return m_icon;
    }

    // The build's picture for a square size it drew, in the asked mode; else a null pixmap.
    QPixmap prerendered(const QSize &size, QIcon::Mode mode)
    {
        if (m_name.isEmpty() || size.width() != size.height() || m_notDrawn.contains(size.width()))
            return {};
        const QString key = QStringLiteral("notarion-icon:%1:%2:%3").arg(m_name).arg(size.width()).arg(int(mode));
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;
        picture = QPixmap(PrerenderedPictures::IconFile(m_name, size.width()));
        if (picture.isNull()) {
            m_notDrawn.insert(size.width());
            return {};
        }
        // Other modes are made from the normal picture, the way the SVG engine makes them.
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!generated.isNull())
                picture = generated;
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

    QString m_path;
    QString m_name; // set while the build's pictures stand for this icon
    QIcon m_icon;
    QSet<int> m_notDrawn;
    bool m_loaded = false;
};

} // namespace

namespace LazyIcon {

QIcon FromFile(const QString &path)
{
    return QIcon(new LazyFileEngine(path, {}, builtinName(path)));
}

QIcon Named(const QString &name)
{
    return FromFile(IconFolder + name + SvgSuffix);
}

} // namespace LazyIcon
