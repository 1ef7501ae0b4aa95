// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up picture the build drew must be what the program would draw itself, so that a
// stale or broken build step shows up here and not as a wrong splash window.
#include <QImage>
#include <QtTest>

#include "workbench/PrerenderedPictures.h"
#include "app/SplashWindow.h"

class TestPrerendered : public QObject
{
    Q_OBJECT

private slots:
    void splashMatchesTheDrawnOne_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("2x") << qreal(2);
    }
    void splashMatchesTheDrawnOne()
    {
        QFETCH(qreal, ratio);
        const QImage drawn = PrerenderedPictures::DrawSplash(QStringLiteral(":/splash/splash.svg"),
                                                             PrerenderedPictures::SplashSize, ratio);
        const QImage built = QImage(PrerenderedPictures::SplashFile(ratio)).convertToFormat(drawn.format());
        QCOMPARE(built.size(), PrerenderedPictures::SplashSize * ratio);
        QVERIFY(built == drawn);
    }

    void oddRatiosHaveNoBuiltPicture()
    {
        QVERIFY(PrerenderedPictures::SplashFile(1.5).isEmpty());
    }

    void windowShowsThePicture()
    {
        SplashWindow splash;
        splash.showNow();
        const QImage shown = splash.grab().toImage();
        const QImage drawn = PrerenderedPictures::DrawSplash(QStringLiteral(":/splash/splash.svg"),
                                                             splash.size(), splash.devicePixelRatioF());
        QVERIFY(shown.convertToFormat(drawn.format()) == drawn);
    }
};

QTEST_MAIN(TestPrerendered)
#include "tst_prerendered.moc"
