// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/GenerateBuiltin.h"

#include "library/builtin/Catalogue.h"
#include "library/builtin/FixedScripts.h"
#include "library/builtin/ParameterisedScripts.h"
#include "library/builtin/TextTemplateScripts.h"

namespace {

// An empty optional means a generator found its required page values missing. That becomes an
// information refusal asking the user to define the settings.
GenerateResult fromOptional(const std::optional<ScriptFragments> &fragments)
{
    if (fragments)
        return GenerateResult::success(*fragments);
    return GenerateResult::refusal(GenerateResult::Icon::Information, QStringLiteral("Informacja"),
                                   QStringLiteral("Brak ustawień skryptu! Proszę zdefiniować ustawienia!"));
}

} // namespace

GenerateResult GenerateBuiltinFragments(int index, const PageValues &values)
{
    // The catalogue bounds are checked before the switch. -1 (nothing selected) and any other
    // out-of-range index get the "choose a script" refusal.
    if (index < 0 || index >= Catalogue::count())
        return GenerateResult::refusal(GenerateResult::Icon::Information, QStringLiteral("Informacja!"),
                                       QStringLiteral("Proszę wybrać skrypt!"));
    // The first five generators can refuse through an empty optional. Indices 9, 12 and 34 always
    // produce a pair.
    switch (index) {
    case 0: return fromOptional(GenerateJumpList(values));
    case 1: return fromOptional(GenerateScroll(values));
    case 2: return fromOptional(GenerateTypewriter(values));
    case 3: return fromOptional(GenerateNavigator(values));
    case 4: return fromOptional(GenerateBackgroundFade(values));
    case 9: return GenerateResult::success(GenerateSmartButton(values));
    case 12: return GenerateResult::success(GenerateRandomQuotes(values));
    case 34: return GenerateResult::success(GenerateHeadliner(values));
    default:
        break;
    }
    // Every remaining index is a text-template script or a fixed script. An index that is neither
    // still succeeds, with the empty pair from GenerateFixedScript.
    if (IsTextTemplateScript(index))
        return GenerateResult::success(GenerateTextTemplateScript(index, values));
    return GenerateResult::success(GenerateFixedScript(index));
}
