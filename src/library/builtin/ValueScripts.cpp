// SPDX-License-Identifier: GPL-3.0-or-later
// The scripts built from single page values: scroll, typewriter, navigator, background fade.
#include "library/builtin/ParameterisedScripts.h"

#include <array>

#include "library/builtin/Catalogue.h"
#include "library/builtin/Placeholder.h"
#include "library/builtin/TemplateLoader.h"
#include "library/builtin/ValueEscaping.h"

namespace {

// Step delays in milliseconds for the speed items, slowest first; no choice is medium speed.
constexpr std::array<int, 5> scrollDelays{90, 70, 50, 30, 10};
constexpr int defaultScrollDelay = 50;

int scrollDelay(const QString &speed)
{
    // The speed's position among the catalogue choices of LST_Scroll1_Speed picks the delay.
    const qsizetype item = Catalogue::choices(QStringLiteral("LST_Scroll1_Speed")).indexOf(speed);
    // indexOf gives -1 for a speed not among the choices, which falls back to 50 ms. The third
    // item also gives 50.
    return item >= 0 && item < qsizetype(scrollDelays.size()) ? scrollDelays[item] : defaultScrollDelay;
}

// A spinner's value as a plain decimal; text that is not a number gives the form default.
QString spinnerValue(const PageValues &values, const QString &spinner)
{
    return QString::number(values.number(spinner, Catalogue::formDefaults().number(spinner)));
}

// The head template is filled from headValues and the body template from bodyValues. FillTemplate
// never rescans inserted text, so an escaped value containing "[tekst]" stays literal.
ScriptFragments fromTemplates(const QString &folder, const QHash<QString, QString> &headValues,
                              const QHash<QString, QString> &bodyValues)
{
    return {FillTemplate(LoadTemplate(folder + QStringLiteral("/head.txt")), headValues),
            FillTemplate(LoadTemplate(folder + QStringLiteral("/body.txt")), bodyValues)};
}

} // namespace

std::optional<ScriptFragments> GenerateScroll(const PageValues &values)
{
    const QString statusText = values.text(QStringLiteral("EDT_Scroll1"));
    const QString fieldText = values.text(QStringLiteral("EDT_Scroll2"));
    // The status-line variant wins when CHK_Scr1 is checked and EDT_Scroll1 has text. Otherwise
    // the field variant needs EDT_Scroll2, and with neither there is no script.
    if (values.checked(QStringLiteral("CHK_Scr1")) && !statusText.isEmpty()) {
        // The speed is matched by the list's current text, not by an item number.
        const QString delay = QString::number(scrollDelay(values.text(QStringLiteral("LST_Scroll1_Speed"))));
        return fromTemplates(QStringLiteral("scroll_status"),
                             {{QStringLiteral("[opoznienie]"), delay},
                              {QStringLiteral("[tekst]"), EscapeValue(statusText, {Nest::js()})}},
                             {});
    }
    if (fieldText.isEmpty())
        return std::nullopt;
    // In the field variant the text goes into the head template and the width into the body.
    return fromTemplates(QStringLiteral("scroll_pole"), {{QStringLiteral("[tekst]"), EscapeValue(fieldText, {Nest::js()})}},
                         {{QStringLiteral("[szerokosc]"), spinnerValue(values, QStringLiteral("Spin_Scroll_Szer"))}});
}

std::optional<ScriptFragments> GenerateTypewriter(const PageValues &values)
{
    const QString text = values.text(QStringLiteral("EDT_Drukarz"));
    if (text.isEmpty())
        return std::nullopt;
    // When checked, the width is the text's length in UTF-16 units, so "Hello" gives 5. Otherwise
    // it comes from Spin_Drukarz_Szer.
    const QString width = values.checked(QStringLiteral("Check_Drukarz"))
                              ? QString::number(text.size())
                              : spinnerValue(values, QStringLiteral("Spin_Drukarz_Szer"));
    return fromTemplates(QStringLiteral("drukarz"), {{QStringLiteral("[tekst]"), EscapeValue(text, {Nest::js()})}},
                         {{QStringLiteral("[szerokosc]"), width}});
}

std::optional<ScriptFragments> GenerateNavigator(const PageValues &values)
{
    // The URL list's current text is the one required setting. The captions may be empty.
    const QString url = values.text(QStringLiteral("LST_URLe"));
    if (url.isEmpty())
        return std::nullopt;
    // Captions are attribute values of markup written from double-quoted strings; the URL is
    // a single-quoted string inside the onClick attribute of that markup.
    const auto caption = [&](const QString &button) {
        // "Tom & "Jerry"" becomes Tom &amp; &quot;Jerry&quot;, which contains no backslash or
        // double quote for the string layer to change.
        return EscapeValue(values.text(button), {Nest::attribute(), Nest::js()});
    };
    const QString body = FillTemplate(
        LoadTemplate(QStringLiteral("nawigator/body.txt")),
        {{QStringLiteral("[przycisk1]"), caption(QStringLiteral("Przycisk1"))},
         {QStringLiteral("[przycisk2]"), caption(QStringLiteral("Przycisk2"))},
         {QStringLiteral("[przycisk3]"), caption(QStringLiteral("Przycisk3"))},
         {QStringLiteral("[url]"), EscapeValue(url, {Nest::js(u'\''), Nest::attribute(), Nest::js()})}});
    // The navigator has no head fragment; all its code is in the body.
    return ScriptFragments{QString(), body};
}

std::optional<ScriptFragments> GenerateBackgroundFade(const PageValues &values)
{
    // Both colours must have been chosen, or no script is made.
    if (!values.startColourChosen || !values.endColourChosen)
        return std::nullopt;
    const quint32 start = values.color(QStringLiteral("Przycisk_Tlo_Kolor1"));
    const quint32 end = values.color(QStringLiteral("Przycisk_Tlo_Kolor2"));
    // Bits 16–23 fill [r], 8–15 fill [g] and 0–7 fill [b]. For example, 0x336699 gives 51, 102 and
    // 153.
    const auto channel = [](quint32 rgb, int shift) { return QString::number((rgb >> shift) & 0xFF); };
    return fromTemplates(QStringLiteral("rozblysk_tla"),
                         {{QStringLiteral("[r1]"), channel(start, 16)},
                          {QStringLiteral("[g1]"), channel(start, 8)},
                          {QStringLiteral("[b1]"), channel(start, 0)},
                          {QStringLiteral("[r2]"), channel(end, 16)},
                          {QStringLiteral("[g2]"), channel(end, 8)},
                          {QStringLiteral("[b2]"), channel(end, 0)},
                          {QStringLiteral("[kroki]"), spinnerValue(values, QStringLiteral("Spin_Speed"))}},
                         {});
}
