// SPDX-License-Identifier: GPL-3.0-or-later
#include <QResource>
#include <QTest>

#include "highlight/JScriptParser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestWindow.h"

// Without its built-in highlighting scheme the program still starts, on the settings compiled
// into it, and tells the user once.
class TestDamagedScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingSchemeIsReportedOnce()
    {
        // Unregisters the compiled-in scheme resource so the window starts without it. The last
        // line registers it again for anything that runs later in the process.
        Q_CLEANUP_RESOURCE(highlight_scheme);
        QVERIFY(!QResource(QStringLiteral(":/highlight/html.scheme")).isValid());
        ScriptedDialogs dialogs;
        std::unique_ptr<MainWindow> window;
        TestWindow::open(window, {}, TestWindow::Activate::No);
        // The window still opens, and the scheme keeps the reason the defaults failed to load.
        QVERIFY(!window->scheme().defaultsError().isEmpty());
        const auto reports = [&] {
            int n = 0;
            for (const ScriptedDialogs::Asked &a : dialogs.asked)
                n += a.kind == QLatin1String("notice") && a.text.contains(QStringLiteral("schematu kolorowania"));
            return n;
        };
        QTRY_COMPARE(reports(), 1);
        // Hiding and showing exposes the window a second time, and the count must stay at 1.
        window->hide();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(reports(), 1);
        TestWindow::close(window);
        Q_INIT_RESOURCE(highlight_scheme);
    }
};

QTEST_MAIN(TestDamagedScheme)
#include "tst_damagedscheme.moc"
