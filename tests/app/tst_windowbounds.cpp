// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "app/WindowBounds.h"

class TestWindowBounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a stored geometry and the geometry expected after fitting it into a 1280 by
    // 1024 screen at the origin with a 200 by 150 minimum size.
    void fitOnScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("inside stays") << QRect(100, 80, 600, 400) << QRect(100, 80, 600, 400);
        // The bottom edge at 900 + 400 = 1300 passes 1024, so the top moves to 1024 - 400 = 624
        // and the size is kept.
        QTest::newRow("below the screen moves up") << QRect(100, 900, 600, 400) << QRect(100, 624, 600, 400);
        QTest::newRow("left of the screen moves right") << QRect(-500, 10, 600, 400) << QRect(0, 10, 600, 400);
        // The height 5000 is cut to the screen's 1024, which leaves no room above it, so the top
        // becomes 0.
        QTest::newRow("taller than the screen shrinks") << QRect(10, 19, 800, 5000) << QRect(10, 0, 800, 1024);
        // Adding these sizes to these coordinates goes past the int range, and the expected result
        // is the whole screen.
        QTest::newRow("absurd numbers") << QRect(2147483000, 2147483000, 2147483, 2147483)
                                        << QRect(0, 0, 1280, 1024);
        // A 1 by 1 window grows to the 200 by 150 minimum, and its position is kept.
        QTest::newRow("too small grows to the minimum") << QRect(10, 10, 1, 1) << QRect(10, 10, 200, 150);
    }
    void fitOnScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, expected);
        QCOMPARE(WindowBounds::FitOnScreen(stored, QRect(0, 0, 1280, 1024), QSize(200, 150)), expected);
    }

    void fitOnSecondScreen()
    {
        // A desktop of two screens side by side: the right one is a valid place.
        const QRect desktop(0, 0, 2560, 1024);
        QCOMPARE(WindowBounds::FitOnScreen(QRect(1500, 50, 550, 400), desktop, {}), QRect(1500, 50, 550, 400));
        // The right edge 2500 + 550 = 3050 passes the desktop's 2560, so x becomes 2560 - 550 =
        // 2010 and y is kept.
        QCOMPARE(WindowBounds::FitOnScreen(QRect(2500, 50, 550, 400), desktop, {}), QRect(2010, 50, 550, 400));
    }

    void clampSize_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // Each row clamps a stored value into the range 0 to 1024: INT_MAX drops to the upper
        // bound, and -5 rises to the lower bound.
        QTest::newRow("normal") << 130 << 130;
        QTest::newRow("huge") << 2147483647 << 1024;
        QTest::newRow("negative") << -5 << 0;
    }
    void clampSize()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        QCOMPARE(WindowBounds::ClampSize(stored, 0, 1024), expected);
    }
};

QTEST_APPLESS_MAIN(TestWindowBounds)
#include "tst_windowbounds.moc"
