#include <QtTest>

#include <QWebEnginePage>

#include "library/builtin/Catalogue.h"
#include "library/builtin/GenerateBuiltin.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PageValues)

namespace {

// A page that keeps the console's errors and answers every JavaScript dialog at once.
class WatchedPage : public QWebEnginePage {
public:
    QStringList errors;
    QStringList alerts;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &) override
    {
        if (level == ErrorMessageLevel)
            errors.append(u"%1 (line %2)"_s.arg(message).arg(line));
    }
    void javaScriptAlert(const QUrl &, const QString &msg) override { alerts.append(msg); }
};

QVariant evaluate(QWebEnginePage &page, const QString &script)
{
    QVariant result;
    bool done = false;
    page.runJavaScript(script, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired())
        QTest::qWait(20);
    return result;
}

} // namespace

class TestBuiltinScriptsRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsWithoutErrors_data();
    void runsWithoutErrors();
};

void TestBuiltinScriptsRun::runsWithoutErrors_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<PageValues>("values");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<QString>("probe");    // JavaScript giving a text that shows the effect
    QTest::addColumn<QString>("expected"); // a regular expression the text matches

    PageValues statusScroll = Catalogue::valuesFor(1);
    statusScroll.checks[u"CHK_Scr1"_s] = true;
    statusScroll.texts[u"LST_Scroll1_Speed"_s] = u"bardzo szybko"_s;
    PageValues fade = Catalogue::valuesFor(4);
    fade.colors[u"Przycisk_Tlo_Kolor1"_s] = 0xFF0000;
    fade.colors[u"Przycisk_Tlo_Kolor2"_s] = 0x0000FF;
    fade.startColourChosen = fade.endColourChosen = true;

    QTest::newRow("jump list") << 0 << Catalogue::valuesFor(0) << 0
        << u"[...document.selecter.select1.options].map(o => o.value + '=' + o.text).join('|')"_s
        << u"^none=Wybierz stronę \\.\\.\\.\\|none=--------\\|https://notarion\\.velmora\\.example/=Velmora Software\\|"_s;
    QTest::newRow("scroll in a field") << 1 << Catalogue::valuesFor(1) << 500
        << u"document.marqueeform.marquee.value"_s << u"Wprowadź tutaj swój tekst"_s;
    QTest::newRow("scroll in the status line") << 1 << statusScroll << 500 << u"String(window.status)"_s
        << u"^ {20,} *Wprowadź"_s;
    QTest::newRow("typewriter") << 2 << Catalogue::valuesFor(2) << 300
        << u"document.tickform.tickfield.value"_s << u"^Wpr.*_$"_s;
    QTest::newRow("navigator") << 3 << Catalogue::valuesFor(3) << 0
        << u"[...document.History.elements].map(e => e.value).join('|')"_s << u"^<<\\|Strona główna\\|>>$"_s;
    QTest::newRow("background fade") << 4 << fade << 0 << u"document.bgColor"_s << u"^#0000ff$"_s;
    QTest::newRow("smart button") << 9 << Catalogue::valuesFor(9) << 600
        << u"document.formDisplay.buttonFace.value"_s << u"^Velm"_s;
    QTest::newRow("random quotes") << 12 << Catalogue::valuesFor(12) << 0
        << u"document.querySelector('dd').textContent"_s << u"^-- \\w+"_s;
    QTest::newRow("headliner") << 34 << Catalogue::valuesFor(34) << 2600
        << u"document.formDisplay.buttonFace.value"_s << u"^Velmora"_s;
}

void TestBuiltinScriptsRun::runsWithoutErrors()
{
    QFETCH(int, index);
    QFETCH(PageValues, values);
    QFETCH(int, waitMs);
    QFETCH(QString, probe);
    QFETCH(QString, expected);

    const GenerateResult generated = GenerateBuiltinFragments(index, values);
    QVERIFY(generated.ok);
    const QString html = u"<HTML><HEAD>"_s + generated.fragments.head + u"</HEAD><BODY>"_s
                         + generated.fragments.body + u"</BODY></HTML>"_s;
    WatchedPage page;
    page.setVisible(true); // hidden pages get their timers throttled
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.setHtml(html, QUrl(u"http://localhost/"_s));
    QVERIFY(loaded.wait(20000));
    // Timed effects are given their time, with room for a slow machine.
    QString shown = evaluate(page, probe).toString();
    QDeadlineTimer deadline(waitMs * 10);
    while (!QRegularExpression(expected).match(shown).hasMatch() && !deadline.hasExpired()) {
        QTest::qWait(50);
        shown = evaluate(page, probe).toString();
    }
    QVERIFY2(page.errors.isEmpty(), qPrintable(page.errors.join(u'\n')));
    QVERIFY2(QRegularExpression(expected).match(shown).hasMatch(), qPrintable(shown));
}

QTEST_MAIN(TestBuiltinScriptsRun)
#include "tst_builtin_scripts_run.moc"
