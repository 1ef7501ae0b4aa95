// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/FixedScripts.h"

#include "library/builtin/Placeholder.h"
#include "library/builtin/TemplateLoader.h"

namespace {

// index is the catalogue position of the script; when hasHead is false, the head fragment stays
// default-constructed.
struct FixedScript {
    int index;
    const char *name; // templates/fixed/<name>.head.html and .body.html
    bool hasHead;
};

// Indices missing from this table are not fixed scripts, so find returns nullptr for them.
constexpr FixedScript kFixedScripts[] = {
    {6, "wybor_koloru_tla_1", false},
    {8, "animowany_przycisk", true},
    {13, "zabawny_przycisk", true},
    {14, "wyjscie_z_przegladarki", true},
    {15, "kalkulator_profesjonalny", true},
    {16, "prosty_kalkulator", true},
    {17, "zmiana_koloru_tla", false},
    {18, "losowe_kolory_tla_1", true},
    {19, "losowe_kolory_tla_2", true},
    {24, "biezaca_data", true},
    {26, "wybor_koloru_tla_2", true},
    {27, "zegarek_pasek_stanu", true},
    {28, "zegarek_i_data", true},
    {29, "bannermania", true},
    {32, "zegarek_css", true},
};

// A linear scan that returns the first entry whose index matches.
const FixedScript *find(int index)
{
    for (const FixedScript &s : kFixedScripts) {
        if (s.index == index)
            return &s;
    }
    return nullptr;
}

// The two twelve-hour clocks share their time keeping through this token.
QString load(const QString &name)
{
    // The shared clock code is loaded once, on the first call, and then substituted into every
    // template that load reads.
    static const QList<Substitution> shared = {
        {QStringLiteral("[zegar_12h]"), LoadTemplate(QStringLiteral("fixed/zegar_12h.js"))}};
    return SubstitutePlaceholders(LoadTemplate(name), shared);
}

} // namespace

bool IsFixedScript(int index)
{
    return find(index) != nullptr;
}

ScriptFragments GenerateFixedScript(int index)
{
    const FixedScript *script = find(index);
    // An index that is not a fixed script gives an empty fragment pair.
    if (!script)
        return {};
    // For example, index 8 gives "fixed/animowany_przycisk", which is read as ".head.html" and
    // ".body.html".
    const QString base = QStringLiteral("fixed/") + QLatin1String(script->name);
    ScriptFragments out;
    if (script->hasHead)
        out.head = load(base + QStringLiteral(".head.html"));
    out.body = load(base + QStringLiteral(".body.html"));
    return out;
}
