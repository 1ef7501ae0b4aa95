// SPDX-License-Identifier: GPL-3.0-or-later
// An icon whose picture is read on first use must draw exactly what the plain icon draws,
// in every mode and size the toolbars and menus ask for, also as a copy made before first use.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include "workbench/LazyIcon.h"

class TestLazyIcon : public QObject
{
    Q_OBJECT

private slots:
    void drawsLikeThePlainIcon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        QTest::newRow("toolbar") << QStringLiteral("zapisz") << QSize(20, 20) << int(QIcon::Normal);
        QTest::newRow("menu, disabled") << QStringLiteral("znajdz") << QSize(16, 16) << int(QIcon::Disabled);
        QTest::newRow("large, active") << QStringLiteral("notarion") << QSize(48, 48) << int(QIcon::Active);
    }
    void drawsLikeThePlainIcon()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, mode);
        const QIcon plain(QStringLiteral(":/icons/%1.svg").arg(name));
        const QIcon lazy = LazyIcon::Named(name);
        const QIcon copy = lazy; // shares the engine
        QIcon detached = lazy;
        detached.detach(); // a copy of the engine made before the picture was read
        QVERIFY(!plain.isNull());
        QVERIFY(!lazy.isNull());
        const QImage expected = plain.pixmap(size, QIcon::Mode(mode)).toImage();
        QCOMPARE(lazy.actualSize(size, QIcon::Mode(mode)), plain.actualSize(size, QIcon::Mode(mode)));
        QCOMPARE(lazy.pixmap(size, QIcon::Mode(mode)).toImage(), expected);
        QCOMPARE(copy.pixmap(size, QIcon::Mode(mode)).toImage(), expected);
        QCOMPARE(detached.pixmap(size, QIcon::Mode(mode)).toImage(), expected);
        QCOMPARE(lazy.pixmap(size, 2.0, QIcon::Mode(mode)).toImage(), plain.pixmap(size, 2.0, QIcon::Mode(mode)).toImage());
    }

    void missingPictureIsANullIcon()
    {
        const QIcon lazy = LazyIcon::Named(QStringLiteral("no_such_picture"));
        QVERIFY(lazy.isNull());
        QVERIFY(lazy.pixmap(QSize(16, 16)).isNull());
    }
};

QTEST_MAIN(TestLazyIcon)
#include "tst_lazyicon.moc"
