/*
 * Makes icons whose picture file is read only when first used. FromFile wraps a path in an engine
 * whose first paint, pixmap, size query or added picture loads a QIcon from it, after which those
 * calls forward to that icon. Before that, isNull only checks that the file exists, so asking it
 * reads no picture. Named points at an SVG among the compiled-in icon resources.
 */
#include "app/LazyIcon.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

namespace {

class LazyFileEngine : public QIconEngine
{
public:
    explicit LazyFileEngine(const QString &path, const QIcon &loaded = {})
        : m_path(path)
        , m_icon(loaded)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // `size` is in device pixels here (high-density screens come through the default
    // scaledPixmap), so the picture is asked for at exactly that size.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addFile(fileName, size, mode, state);
    }
    // Sizing asks this of every button; an existing picture file makes an icon.
    bool isNull() override { return m_loaded ? m_icon.isNull() : !QFile::exists(m_path); }
    QString key() const override { return QStringLiteral("lazyfile"); }
    // A clone takes over the loaded icon but starts unloaded; its first use reads the path again
    // only if that icon is null.
    QIconEngine *clone() const override { return new LazyFileEngine(m_path, m_icon); }

private:
    QIcon &icon()
    {
        // The flag is set before loading, so a file that fails to load is not retried: the icon
        // simply stays null.
        if (!m_loaded) {
            m_loaded = true;
            if (m_icon.isNull())
                m_icon = QIcon(m_path);
        }
        return m_icon;
    }

    QString m_path;
    QIcon m_icon;
    bool m_loaded = false;
};

} // namespace

namespace LazyIcon {

QIcon FromFile(const QString &path)
{
    return QIcon(new LazyFileEngine(path));
}

QIcon Named(const QString &name)
{
    return FromFile(QStringLiteral(":/icons/%1.svg").arg(name));
}

} // namespace LazyIcon
