// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/LibraryScriptText.h"

QString ClipboardText(const ScriptFragments &fragments)
{
    // The lines are joined with CRLF: a marker comment, the head, a CRLF, a second marker, then
    // the body.
    return QStringLiteral("<!-- Ten fragment powinien być wstawiony w część <HEAD> strony WWW -->\r\n")
           + fragments.head
           + QStringLiteral("\r\n<!-- Ten fragment powinien być wstawiony w część <BODY> strony WWW -->\r\n")
           + fragments.body;
}

bool NeedsExternalBrowser(int index, const ScriptFragments &fragments)
{
    // Index 14 is also the catalogue slot of the fixed script "wyjscie_z_przegladarki".
    constexpr int browserExitScript = 14;
    const QString closing = QStringLiteral("close(");
    // The search ignores case, so "window.CLOSE(" in either fragment also counts.
    return index == browserExitScript || fragments.head.contains(closing, Qt::CaseInsensitive)
           || fragments.body.contains(closing, Qt::CaseInsensitive);
}
