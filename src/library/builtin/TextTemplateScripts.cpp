// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/TextTemplateScripts.h"

#include <QLocale>

#include <vector>

#include "library/builtin/Placeholder.h"
#include "library/builtin/TemplateLoader.h"
#include "library/builtin/ValueEscaping.h"

namespace {

// How a token's value is made from its control.
enum class Take {
    Text,      // the text as typed
    Lower,     // lower case by the locale's rules
    Upper,     // upper case by the locale's rules
    Length,    // the length of the text as typed, decimal
    EventDate, // "<month> <day>, <year>" from the date controls; the control is unused
};

// One substitution: the literal token in the template, the page control whose text feeds it, how
// that text is escaped, and how it is transformed.
struct Token {
    const char *token;
    const char *control;
    QList<Nest> lands; // the literals around the token, innermost first
    Take take = Take::Text;
};

struct TextTemplate {
    // The number IsTextTemplateScript and GenerateTextTemplateScript are called with.
    int index;
    const char *name; // templates/text/<name>.head.html and .body.html
    // When false, no head template is loaded and the head is left as ScriptFragments
    // default-constructs it.
    bool hasHead;
    std::vector<Token> head; // in substitution order
    std::vector<Token> body; // in substitution order
};

// The places the tokens stand in.
const QList<Nest> inScriptString{Nest::js()};                      // "..." in a script
// Escaped as markup first, then as a JavaScript string: a"b becomes a\"b, and a<b becomes a&lt;b.
const QList<Nest> writtenText{Nest::text(), Nest::js()};           // document.write("...")
const QList<Nest> markupText{Nest::text()};                        // text between tags
const QList<Nest> markupAttribute{Nest::attribute()};              // VALUE="..."
// A single-quoted string inside a double-quoted attribute. The value a"b'c becomes a"b\'c, then
// a&quot;b\'c.
const QList<Nest> handlerString{Nest::js(u'\''), Nest::attribute()}; // onClick="f('...')"
// With no layer, EscapeValue returns the value unchanged, which suits the digits from
// Take::Length.
const QList<Nest> number{};                                        // digits only

const std::vector<TextTemplate> &textTemplates()
{
    // Built once on first use, and find hands out pointers into it. Tokens of one template may
    // share a control with different Takes, as in index 5, and the same token may appear in both
    // head and body.
    static const std::vector<TextTemplate> all = {
        {5, "animowany_tekst", true,
         {{"[anim_tekst_male]", "EDT_AnimTekst", inScriptString, Take::Lower},
          {"[anim_tekst_duze]", "EDT_AnimTekst", inScriptString, Take::Upper},
          {"[dlugosc]", "EDT_AnimTekst", number, Take::Length}},
         {{"[dlugosc]", "EDT_AnimTekst", number, Take::Length}}},
        {7, "animowany_pasek_stanu", true, {{"[animowany_tekst]", "EDT_AnimTekst", inScriptString}}, {}},
        {10, "jaka_to_pora_dnia", false, {},
         {{"[przed_5]", "EDT_Przed5", writtenText},
          {"[przed_8]", "EDT_PRzed8", writtenText},
          {"[przed_12]", "EDT_Przed12", writtenText},
          {"[przed_18]", "EDT_Przed18", writtenText},
          {"[po_18]", "EDT_Po18", writtenText}}},
        {11, "sterowany_scroll", true, {{"[tekst_wiadomosci]", "EDT_Przed5", inScriptString}},
         {{"[start_btn]", "EDT_PRzed8", markupAttribute},
          {"[slow_btn]", "EDT_Przed12", markupAttribute},
          {"[fast_btn]", "EDT_Przed18", markupAttribute},
          {"[pause_btn]", "EDT_Po18", markupAttribute}}},
        {20, "ping_pong_tekst", true, {{"[tekst]", "EDT_AnimTekst", inScriptString}}, {}},
        {21, "okienko_informacyjne", false, {},
         {{"[info]", "EDT_Przed5", handlerString}, {"[przycisk]", "EDT_PRzed8", markupAttribute}}},
        {22, "dzien_tygodnia", false, {},
         {{"[poniedzialek]", "EDT_Poniedzialek", writtenText},
          {"[wtorek]", "EDT_Wtorek", writtenText},
          {"[sroda]", "EDT_Sroda", writtenText},
          {"[czwartek]", "EDT_Czwartek", writtenText},
          {"[piatek]", "EDT_Piatek", writtenText},
          {"[weekend]", "EDT_Weekend", writtenText}}},
        {23, "ostatnia_aktualizacja", false, {}, {{"[tekst]", "EDT_AnimTekst", writtenText}}},
        {25, "napisz_do_mnie", false, {},
         {{"[tekst]", "EDT_PRzed8", markupAttribute}, {"[e_mail]", "EDT_Przed5", handlerString}}},
        {30, "cool_text", true, {}, {{"[tekst]", "EDT_AnimTekst", markupText}}},
        {31, "cool_scroll", true, {{"[pytanie]", "EDT_Przed18", inScriptString}},
         {{"[tekst1]", "EDT_Przed5", markupText},
          {"[tekst2]", "EDT_PRzed8", markupText},
          {"[tekst3]", "EDT_Przed12", markupText}}},
        // The date also stands in new Date("..."), where it needs the same string escaping and
        // holds no markup characters.
        {33, "ile_dni_zostalo", false, {},
         {{"[data_urodzin]", "", writtenText, Take::EventDate}, {"[zdarzenie]", "EDT_AnimTekst", writtenText}}},
    };
    return all;
}

// Linear search. The first entry with the index wins, and nullptr means the index is not a
// text-template script.
const TextTemplate *find(int index)
{
    for (const TextTemplate &t : textTemplates()) {
        if (t.index == index)
            return &t;
    }
    return nullptr;
}

QString valueOf(const Token &token, const PageValues &values)
{
    // Read once, even for EventDate, which ignores it and reads the three date controls instead.
    const QString text = values.text(QLatin1String(token.control));
    switch (token.take) {
    case Take::Text:
        return text;
    case Take::Lower:
        // The case rules come from the system locale, so the same text can come out differently on
        // machines with different locales.
        return QLocale::system().toLower(text);
    case Take::Upper:
        return QLocale::system().toUpper(text);
    case Take::Length:
        // QString::size counts UTF-16 units, so a character outside the Basic Multilingual Plane
        // counts as two.
        return QString::number(text.size());
    case Take::EventDate:
        // Month, day and year are joined as typed, with a space after the month and a comma and
        // space after the day.
        return values.text(QStringLiteral("Date_Month")) + QLatin1Char(' ')
               + values.text(QStringLiteral("UP_Day")) + QStringLiteral(", ")
               + values.text(QStringLiteral("Up_Year"));
    }
    // Reached only for a Take value outside the enumerators, which gets the text as typed.
    return text;
}

// Each value is escaped for its own landing place before any replacement. Tokens are then replaced
// in table order, so a value that contains the text of a later token in the list is replaced
// again.
QString fill(const QString &templateName, const std::vector<Token> &tokens,
             const PageValues &values)
{
    QList<Substitution> inOrder;
    for (const Token &token : tokens)
        inOrder.append({QLatin1String(token.token), EscapeValue(valueOf(token, values), token.lands)});
    // A template missing from the resources loads as empty text, so its fragment comes out empty
    // rather than failing.
    return SubstitutePlaceholders(LoadTemplate(templateName), inOrder);
}

} // namespace

bool IsTextTemplateScript(int index)
{
    return find(index) != nullptr;
}

ScriptFragments GenerateTextTemplateScript(int index, const PageValues &values)
{
    const TextTemplate *script = find(index);
    // An unknown index gives a default-constructed ScriptFragments with no template read.
    if (!script)
        return {};
    // For index 30 this reads text/cool_text.head.html and text/cool_text.body.html. The head has
    // no tokens, so it goes in exactly as loaded.
    const QString base = QStringLiteral("text/") + QLatin1String(script->name);
    ScriptFragments out;
    if (script->hasHead)
        out.head = fill(base + QStringLiteral(".head.html"), script->head, values);
    out.body = fill(base + QStringLiteral(".body.html"), script->body, values);
    return out;
}
