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
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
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
    QTest::newRow("animated text") << 5 << Catalogue::valuesFor(5) << 600
        << u"document.wow.display.value"_s
        << u"[A-Z]"_s;
    QTest::newRow("colour list") << 6 << Catalogue::valuesFor(6) << 0
        << u"(s => (s.selectedIndex = 3, s.onchange(), document.bgColor))(document.Kolory.schemesel)"_s
        << u"(?i)^#?e9e900$"_s;
    QTest::newRow("status arrows") << 7 << Catalogue::valuesFor(7) << 500
        << u"String(window.status)"_s
        << u"^[=<>]{4}Wpisz tutaj swój tekst \\.\\.\\.[=<>]{4}$"_s;
    QTest::newRow("flashing button") << 8 << Catalogue::valuesFor(8) << 500
        << u"document.forms[0].abutton.value"_s
        << u"^(Przedstawiamy|ciekawy|przycisk|Animowany przycisk!)$"_s;
    QTest::newRow("time of day") << 10 << Catalogue::valuesFor(10) << 0
        << u"document.body.innerText"_s
        << u"Surfujemy późną nocą\\?|Wcześnie dziś wstałeś!|Co za miły poranek!|Odłącz się - nadchodzi szef!|Zapowiada się miły wieczór!"_s;
    QTest::newRow("controlled scroll") << 11 << Catalogue::valuesFor(11) << 500
        << u"document.forms[0].substring.value"_s
        << u"Czyż skrypty"_s;
    QTest::newRow("funny button") << 13 << Catalogue::valuesFor(13) << 0
        << u"(f => (f.pushme.click(), f.pushme.click(), f.myoutxt.value))(document.buttons)"_s
        << u"^Raz wystarczy!!$"_s;
    QTest::newRow("browser exit") << 14 << Catalogue::valuesFor(14) << 0
        << u"typeof clickclose"_s
        << u"^function$"_s;
    QTest::newRow("pocket calculator") << 15 << Catalogue::valuesFor(15) << 0
        << u"(() => { const k = [...document.form1.elements]; const press = s => { for (const v of s.split(' ')) k.find(e => e.value == v).click(); return document.form1.ekran.value; }; return [press('C 2 * 3 + 4 ='), press('C , 5'), press('C 1 6 sqrt'), press('C 5 + * 2 =')].join('|'); })()"_s
        << u"^10\\|0\\.5\\|4\\|10$"_s;
    QTest::newRow("expression calculator") << 16 << Catalogue::valuesFor(16) << 0
        << u"(f => (f.expr.value = '6*7', f.Licz.click(), f.Wynik.value))(document.Kalkulator)"_s
        << u"^42$"_s;
    QTest::newRow("mouse-over colours") << 17 << Catalogue::valuesFor(17) << 0
        << u"(a => (a[2].onmouseover(), document.bgColor))(document.links)"_s
        << u"^white$"_s;
    QTest::newRow("clock colours") << 18 << Catalogue::valuesFor(18) << 0
        << u"(document.forms[0].elements[0].click(), document.bgColor)"_s
        << u"^(olive|teal|red|blue|maroon|navy|lime|fuchsia|green|purple|gray|yellow|aqua|black|white|silver)$"_s;
    QTest::newRow("timed colours") << 19 << Catalogue::valuesFor(19) << 0
        << u"document.bgColor"_s
        << u"^#(FFFFFF|FFCCCC|CCAFFF|A6BEFF|99FFFF|D5CCBB|99FF99|FFFF99|FFCC99|CCCCCC)$"_s;
    QTest::newRow("ping-pong") << 20 << Catalogue::valuesFor(20) << 300
        << u"String(window.status)"_s
        << u"\\*.*Wpisz tutaj swój tekst \\.\\.\\..*\\*"_s;
    QTest::newRow("message box") << 21 << Catalogue::valuesFor(21) << 0
        << u"String(document.forms[0].elements[0].onclick)"_s
        << u"alert\\(' Witam serdecznie! '\\)"_s;
    QTest::newRow("weekday") << 22 << Catalogue::valuesFor(22) << 0
        << u"document.body.innerText.trim()"_s
        << u"^(Dzisiaj jest poniedziałek|Jest wtorek|Środa|To już czwartek|Wspaniale|Hurra)"_s;
    QTest::newRow("last modified") << 23 << Catalogue::valuesFor(23) << 0
        << u"document.body.innerText.trim()"_s
        << u"^Data ostatniej modyfikacji \\d\\d/\\d\\d/\\d{4}"_s;
    QTest::newRow("current date") << 24 << Catalogue::valuesFor(24) << 0
        << u"document.body.innerText.trim()"_s
        << u"^\\d\\d/\\d{1,2}/\\d{4}$"_s;
    QTest::newRow("mail button") << 25 << Catalogue::valuesFor(25) << 0
        << u"String(document.forms[0].elements[0].onclick)"_s
        << u"parent\\.location\\.href='mailto:[^']+'"_s;
    QTest::newRow("colour buttons") << 26 << Catalogue::valuesFor(26) << 0
        << u"(document.background.elements[5].click(), document.bgColor)"_s
        << u"(?i)^#ff8000$"_s;
    QTest::newRow("status clock") << 27 << Catalogue::valuesFor(27) << 1500
        << u"String(window.status)"_s
        << u"^\\d{1,2}:\\d\\d:\\d\\d [AP]\\.M\\.$"_s;
    QTest::newRow("field clock") << 28 << Catalogue::valuesFor(28) << 0
        << u"document.clock.date.value + '|' + document.clock.face.value"_s
        << u"^\\d{1,2} / \\d{1,2} / \\d{4}\\|\\d{1,2}:\\d\\d:\\d\\d [AP]\\.M\\.$"_s;
    QTest::newRow("banner") << 29 << Catalogue::valuesFor(29) << 0
        << u"document.images.length + ' ' + document.images[0].getAttribute('src')"_s
        << u"^1 Image[1-5]\\.gif$"_s;
    QTest::newRow("cool text") << 30 << Catalogue::valuesFor(30) << 500
        << u"document.getElementById('napis').style.top"_s
        << u"^(?!60px)\\d+px$"_s;
    QTest::newRow("cool scroll") << 31 << Catalogue::valuesFor(31) << 300
        << u"document.getElementById('textw').style.top"_s
        << u"^-?\\d+px$"_s;
    QTest::newRow("css clock") << 32 << Catalogue::valuesFor(32) << 1500
        << u"[...document.querySelectorAll('.clock')].filter(e => e.style.visibility == 'visible').length"_s
        << u"^8$"_s;
    QTest::newRow("days left") << 33 << Catalogue::valuesFor(33) << 0
        << u"document.body.innerText.trim()"_s
        << u"^January 1, 2000 - roku 2000$"_s;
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
