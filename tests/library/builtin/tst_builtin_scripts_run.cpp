// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>

#include <functional>

#include "library/builtin/Catalogue.h"
#include "library/builtin/GenerateBuiltin.h"

using namespace Qt::StringLiterals;

// Registering PageValues as a metatype lets it serve as a QTest data column and go through QFETCH.
Q_DECLARE_METATYPE(PageValues)

namespace {

// A page that keeps the console's errors and answers every JavaScript dialog at once.
class WatchedPage : public QWebEnginePage {
public:
    // Only error-level console messages are kept, each with the line it came from, so every test
    // can require the list to be empty.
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
    // Every confirm is answered No at once, so a script that asks for one carries on without
    // waiting for a user.
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
};

// runJavaScript reports its result asynchronously. This spins the event loop in 20 ms steps until
// the callback has run or 10 seconds pass. On timeout the QVariant stays invalid, and its
// toString() is empty.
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

// Builds the preview page of a generated script and waits until it has loaded.
bool load(WatchedPage &page, const GenerateResult &generated)
{
    // Wraps the two fragments into a minimal document, in the same head-then-body order a page
    // author would use.
    const QString html = u"<HTML><HEAD>"_s + generated.fragments.head + u"</HEAD><BODY>"_s
                         + generated.fragments.body + u"</BODY></HTML>"_s;
    page.setVisible(true); // hidden pages get their timers throttled
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    // The base URL gives the page an http origin, which relative URLs and location lookups resolve
    // against.
    page.setHtml(html, QUrl(u"http://localhost/"_s));
    // Returns true once loadFinished is emitted within 20 seconds, whatever its ok flag says.
    return loaded.wait(20000);
}

// One script that takes text: how to put a value into every text control of its page, and
// JavaScript that lists what the page shows from them. Each entry of the list is either the
// shown text, which must equal the value V, or a pair [shown, wanted].
struct TextScript {
    // Used as the row label, combined with the name of the hostile value.
    const char *name;
    // This is the catalogue index passed to GenerateBuiltinFragments and Catalogue::valuesFor.
    int index;
    std::function<void(PageValues &, const QString &)> fill;
    // The probe is an expression yielding an array. It may use V and VV, which showsValuesAsTyped
    // defines around it.
    QString probe;
};

// Writes the same value into each named control, replacing the catalogue default.
void setTexts(PageValues &values, const QStringList &controls, const QString &value)
{
    for (const QString &control : controls)
        values.texts[control] = value;
}

// Captures the control list by value, so the returned function stays valid after the argument is
// gone.
std::function<void(PageValues &, const QString &)> texts(const QStringList &controls)
{
    return [controls](PageValues &values, const QString &value) { setTexts(values, controls, value); };
}

// These five control names are shared by several scripts' pages, so one list fills all of them.
const QStringList timeOfDayEdits{u"EDT_Przed5"_s, u"EDT_PRzed8"_s, u"EDT_Przed12"_s, u"EDT_Przed18"_s,
                                 u"EDT_Po18"_s};

QList<TextScript> textScripts()
{
    // Several probes restart a timer-driven effect by hand. They clear the timer, reset the
    // position, call the step function once and clear the timer again, so a single fixed frame is
    // read. The navigator and mail-button probes rebuild a button's onclick as a Function with a
    // local location object, and read the target without leaving the page. The message-box probe
    // swaps out window.alert to capture the text. The cool-scroll probe pulls the string literal
    // passed to confirm out of animate's source and evaluates it.
    return {
        {"jump list", 0,
         [](PageValues &v, const QString &t) {
             // The jump list takes the value both as its two edits and as a single link whose text
             // and address are the same.
             setTexts(v, {u"Edit_Lista_Opis"_s, u"Edit_Lista_Przycisk"_s}, t);
             v.links = {{t, t}};
         },
         uR"((o => [o[0].text, o[2].text, o[2].value, document.selecter.elements[1].value])(document.selecter.select1.options))"_s},
        {"scroll in a field", 1, texts({u"EDT_Scroll2"_s}),
         uR"((clearTimeout(id), position = 0, marquee(), clearTimeout(id), [document.marqueeform.marquee.value.substr(21, VV.length)]))"_s},
        {"scroll in the status line", 1,
         [](PageValues &v, const QString &t) {
             setTexts(v, {u"EDT_Scroll1"_s}, t);
             // The status-line variant is chosen by this checkbox; without it, the field variant
             // of entry 1 is generated.
             v.checks[u"CHK_Scr1"_s] = true;
         },
         u"[MESSAGE]"_s},
        {"typewriter", 2, texts({u"EDT_Drukarz"_s}), u"[tl[0]]"_s},
        {"navigator", 3, texts({u"Przycisk1"_s, u"Przycisk2"_s, u"Przycisk3"_s, u"LST_URLe"_s}),
         uR"((e => [e[0].value, e[1].value, e[2].value, new Function('var location; ' + e[1].getAttribute('onclick') + '; return location')()])(document.History.elements))"_s},
        {"smart button", 9, [](PageValues &v, const QString &t) { v.links = {{t, t}}; }, u"[lineArr[1], urlArr[1]]"_s},
        {"random quotes", 12, [](PageValues &v, const QString &t) { v.links = {{t, t}}; },
         uR"([document.querySelector('dt i').textContent, document.querySelector('dd').textContent.replace(/^-- /, '').replace(/\n$/, '')])"_s},
        {"headliner", 34,
         [](PageValues &v, const QString &t) {
             // The headliner takes the value as its button name and as every text field of one
             // headline, with a fixed mode and a delay of 1000.
             setTexts(v, {u"EDT_HeadL_Name"_s}, t);
             v.headlines = {{t, t, u"Static"_s, t, u"1000"_s}};
         },
         u"[document.formDisplay.buttonFace.defaultValue, lines[1].text, lines[1].url, lines[1].frame]"_s},
        {"animated text", 5, texts({u"EDT_AnimTekst"_s}), u"[[a[1], V.toLowerCase()], [a[2], V.toUpperCase()]]"_s},
        {"status arrows", 7, texts({u"EDT_AnimTekst"_s}), u"[hellotext]"_s},
        {"time of day", 10, texts(timeOfDayEdits), u"[document.body.innerText.trim()]"_s},
        {"controlled scroll", 11, texts(timeOfDayEdits),
         uR"((clearTimeout(banner_id), b_position = 0, banner_main(), clearTimeout(banner_id), [...[...document.forms[0].elements].slice(1).map(e => e.value), document.forms[0].substring.value.substr(1, VV.length)]))"_s},
        {"ping-pong", 20, texts({u"EDT_AnimTekst"_s}), u"[yourwords]"_s},
        {"message box", 21, texts(timeOfDayEdits),
         uR"((b => { let said; window.alert = m => said = m; b.click(); return [b.value.slice(1, -1), said.slice(1, -1)]; })(document.forms[0].elements[0]))"_s},
        {"weekday", 22,
         texts({u"EDT_Poniedzialek"_s, u"EDT_Wtorek"_s, u"EDT_Sroda"_s, u"EDT_Czwartek"_s, u"EDT_Piatek"_s,
                u"EDT_Weekend"_s}),
         u"[document.body.innerText.trim()]"_s},
        {"last modified", 23, texts({u"EDT_AnimTekst"_s}),
         // Without a server the page's date is the time of asking, which may have moved on.
         u"[document.body.innerText.replace(/\\d\\d\\/\\d\\d\\/\\d{4} \\d\\d:\\d\\d:\\d\\d/, '').trim()]"_s},
        {"mail button", 25, texts(timeOfDayEdits),
         uR"((b => [b.value, [new Function('var parent = {location: {}}; ' + b.getAttribute('onclick') + '; return parent.location.href')(), 'mailto:' + V]])(document.forms[0].elements[0]))"_s},
        {"cool text", 30, texts({u"EDT_AnimTekst"_s}), u"[document.getElementById('napis').textContent]"_s},
        {"cool scroll", 31, texts(timeOfDayEdits),
         uR"([...[...document.getElementById('textw').childNodes].filter(n => n.nodeType == 3).map(n => n.textContent.trim()), eval(String(animate).match(/confirm\(("(?:[^"\\]|\\.)*")\)/)[1])])"_s},
        {"days left", 33, texts({u"EDT_AnimTekst"_s}),
         u"[document.body.innerText.trim().replace('January 1, 2000 - ', '')]"_s},
    };
}

// Values that used to end a string, an attribute or the script element itself.
QList<std::pair<const char *, QString>> hostileValues()
{
    // Every value is tried against every text script. The first element is the row label, and the
    // second is the text put into the controls.
    return {
        {"double quote", u"a\"b"_s},
        {"apostrophe", u"it's me"_s},
        {"backslash", u"C:\\new\\table"_s},
        {"trailing backslash", u"end\\"_s},
        {"script end tag", u"x</SCRIPT>y"_s},
        {"markup", u"a <b>bold</b> word"_s},
        {"entity", u"&amp;"_s},
        {"line break", u"one\ntwo"_s},
        {"Polish letters", u"Zażółć gęślą jaźń"_s},
    };
}

} // namespace

class TestBuiltinScriptsRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsWithoutErrors_data();
    void runsWithoutErrors();
    void showsValuesAsTyped_data();
    void showsValuesAsTyped();
};

void TestBuiltinScriptsRun::runsWithoutErrors_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<PageValues>("values");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<QString>("probe");    // JavaScript giving a text that shows the effect
    QTest::addColumn<QString>("expected"); // a regular expression the text matches

    // Starts from the catalogue defaults of entry 1 and turns on the status-line variant at the
    // fastest speed, so its text moves within the short wait.
    PageValues statusScroll = Catalogue::valuesFor(1);
    statusScroll.checks[u"CHK_Scr1"_s] = true;
    statusScroll.texts[u"LST_Scroll1_Speed"_s] = u"bardzo szybko"_s;
    // Both colours are set and marked as chosen so the generator uses them. The fade then ends on
    // 0x0000FF, which the row expects as #0000ff.
    PageValues fade = Catalogue::valuesFor(4);
    fade.colors[u"Przycisk_Tlo_Kolor1"_s] = 0xFF0000;
    fade.colors[u"Przycisk_Tlo_Kolor2"_s] = 0x0000FF;
    fade.startColourChosen = fade.endColourChosen = true;

    QTest::newRow("jump list") << 0 << Catalogue::valuesFor(0) << 0
        << u"[...document.selecter.select1.options].map(o => o.value + '=' + o.text).join('|')"_s
        << u"^none=Wybierz stronę \\.\\.\\.\\|none=--------\\|https://notarion\\.velmora\\.example/=Velmora Software\\|"_s;
    QTest::newRow("scroll in a field") << 1 << Catalogue::valuesFor(1) << 500
        << u"document.marqueeform.marquee.value"_s << u"Wprowadź tutaj swój tekst"_s;
    // The status line starts with at least 20 spaces of padding before the text scrolls in.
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
    // Setting selectedIndex fires no change event in the DOM, so the probe calls onchange itself.
    // The colour is matched without regard to case, with or without a leading #.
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
    // The button is pushed twice, and the row expects the text the second push shows.
    QTest::newRow("funny button") << 13 << Catalogue::valuesFor(13) << 0
        << u"(f => (f.pushme.click(), f.pushme.click(), f.myoutxt.value))(document.buttons)"_s
        << u"^Raz wystarczy!!$"_s;
    QTest::newRow("browser exit") << 14 << Catalogue::valuesFor(14) << 0
        << u"typeof clickclose"_s
        << u"^function$"_s;
    // Each key sequence is pressed by value. "2 * 3 + 4 =" gives 10, ", 5" gives 0.5, "1 6 sqrt"
    // gives 4, and "5 + * 2 =" gives 10, so a second operator replaces the first.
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
    // The negative lookahead requires a top other than 60px, so it passes only once the text has
    // moved.
    QTest::newRow("cool text") << 30 << Catalogue::valuesFor(30) << 500
        << u"document.getElementById('napis').style.top"_s
        << u"^(?!60px)\\d+px$"_s;
    QTest::newRow("cool scroll") << 31 << Catalogue::valuesFor(31) << 300
        << u"document.getElementById('textw').style.top"_s
        << u"^-?\\d+px$"_s;
    // Passes once exactly eight elements of class clock are visible.
    QTest::newRow("css clock") << 32 << Catalogue::valuesFor(32) << 1500
        << u"[...document.querySelectorAll('.clock')].filter(e => e.style.visibility == 'visible').length"_s
        << u"^8$"_s;
    QTest::newRow("days left") << 33 << Catalogue::valuesFor(33) << 0
        << u"document.body.innerText.trim()"_s
        << u"^January 1, 2000 - roku 2000$"_s;
}

// Each row generates one entry, loads it, and polls the probe until its text matches the
// expression. Console errors are checked only after that, so errors thrown by timers during the
// wait also fail the row.
void TestBuiltinScriptsRun::runsWithoutErrors()
{
    QFETCH(int, index);
    QFETCH(PageValues, values);
    QFETCH(int, waitMs);
    QFETCH(QString, probe);
    QFETCH(QString, expected);

    const GenerateResult generated = GenerateBuiltinFragments(index, values);
    QVERIFY(generated.ok);
    WatchedPage page;
    QVERIFY(load(page, generated));
    // Timed effects are given their time, with room for a slow machine.
    QString shown = evaluate(page, probe).toString();
    // The wait is ten times the row's delay but at least 5 seconds. A delay of 500 gets 5000 ms,
    // and the headliner's 2600 gets 26000 ms.
    QDeadlineTimer deadline(qMax(waitMs * 10, 5000));
    while (!QRegularExpression(expected).match(shown).hasMatch() && !deadline.hasExpired()) {
        QTest::qWait(50);
        shown = evaluate(page, probe).toString();
    }
    QVERIFY2(page.errors.isEmpty(), qPrintable(page.errors.join(u'\n')));
    QVERIFY2(QRegularExpression(expected).match(shown).hasMatch(), qPrintable(shown));
}

// Builds the cross product of the text scripts and the hostile values. With 20 scripts and 9
// values that is 180 rows, each starting from catalogue defaults with only the filled controls
// changed.
void TestBuiltinScriptsRun::showsValuesAsTyped_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<PageValues>("values");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("probe");

    for (const TextScript &script : textScripts()) {
        for (const auto &[valueName, value] : hostileValues()) {
            PageValues values = Catalogue::valuesFor(script.index);
            script.fill(values, value);
            QTest::addRow("%s, %s", script.name, valueName) << script.index << values << value << script.probe;
        }
    }
}

void TestBuiltinScriptsRun::showsValuesAsTyped()
{
    QFETCH(int, index);
    QFETCH(PageValues, values);
    QFETCH(QString, value);
    QFETCH(QString, probe);

    const GenerateResult generated = GenerateBuiltinFragments(index, values);
    QVERIFY(generated.ok);
    WatchedPage page;
    QVERIFY(load(page, generated));
    // The value is encoded as a one-element JSON array, so every character enters the JavaScript
    // source as a valid literal. Taking [0] gives back the exact string.
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    // V is the value itself, and VV is the value without CR and LF. Any entry that is not already
    // an array is paired with V, so every entry becomes [shown, wanted].
    const QString wrapped = u"(() => { const V = %1[0]; const VV = V.replace(/[\\r\\n]/g, ''); "
                            u"return JSON.stringify((%2).map(s => Array.isArray(s) ? s : [s, V])); })()"_s
                                .arg(quoted, probe);
    const QString result = evaluate(page, wrapped).toString();
    QVERIFY2(page.errors.isEmpty(), qPrintable(page.errors.join(u'\n')));
    const QJsonArray shown = QJsonDocument::fromJson(result.toUtf8()).array();
    // An empty array also covers a failed or timed-out evaluation, since the empty text parses to
    // no array.
    QVERIFY2(!shown.isEmpty(), qPrintable(u"nothing shown: "_s + result));
    // A line break cannot survive every place (form fields drop it, markup folds it to a space).
    const auto comparable = [&](QString text) {
        if (value.contains(u'\n'))
            text.remove(QRegularExpression(u"\\s"_s));
        return text;
    };
    for (const QJsonValue &entry : shown) {
        const QJsonArray pair = entry.toArray();
        // Each shown text must equal its wanted text after that folding.
        QCOMPARE(comparable(pair.at(0).toString()), comparable(pair.at(1).toString()));
    }
}

QTEST_MAIN(TestBuiltinScriptsRun)
#include "tst_builtin_scripts_run.moc"
