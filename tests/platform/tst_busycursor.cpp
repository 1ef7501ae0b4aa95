// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BusyCursor.h"

#include <QApplication>
#include <QTest>

namespace {

// The wait cursors on the override stack (Qt keeps no count; restore until none is left).
int waitCursors()
{
    int n = 0;
    QList<QCursor> popped;
    while (QCursor *c = QGuiApplication::overrideCursor()) {
        n += c->shape() == Qt::WaitCursor;
        popped.prepend(*c);
        QGuiApplication::restoreOverrideCursor();
    }
    for (const QCursor &c : popped)
        QGuiApplication::setOverrideCursor(c);
    return n;
}

} // namespace

class TestBusyCursor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsUntilReleasedOrGone()
    {
        {
            BusyCursor outer;
            QCOMPARE(waitCursors(), 1);
            {
                BusyCursor inner;
                QCOMPARE(waitCursors(), 2);
                inner.release();
                QCOMPARE(waitCursors(), 1);
            } // released already: nothing more to restore
            QCOMPARE(waitCursors(), 1);
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // A modal box lifts every busy cursor and puts them back after, keeping other cursors alone.
    void pauseLiftsThemForABox()
    {
        QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
        {
            BusyCursor a;
            BusyCursor b;
            {
                const BusyCursor::Pause pause;
                QCOMPARE(waitCursors(), 0);
                QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
            }
            QCOMPARE(waitCursors(), 2);
            {
                const BusyCursor::Pause pause;
                b.release(); // ended while the box was up: stays ended
            }
            QCOMPARE(waitCursors(), 1);
        }
        QCOMPARE(waitCursors(), 0);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        QGuiApplication::restoreOverrideCursor();
    }
};

QTEST_MAIN(TestBusyCursor)
#include "tst_busycursor.moc"
