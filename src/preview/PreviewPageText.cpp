// SPDX-License-Identifier: GPL-3.0-or-later
// The page text alone, apart from the file and the refusal, so that the console's line map
// needs nothing more.
#include "preview/PreviewPage.h"

namespace PreviewPage {

namespace {

const QLatin1String HeadOpen("<HTML><HEAD>");
const QLatin1String BodyOpen("</HEAD><BODY>");
const QLatin1String PageClose("</BODY></HTML>");

// Past blanks and HTML comments; an unclosed comment hides the rest.
qsizetype firstMarkup(const QString &text)
{
    qsizetype at = 0;
    for (;;) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        if (!QStringView(text).sliced(at).startsWith(u"<!--"))
            return at;
        const qsizetype end = text.indexOf(QLatin1String("-->"), at + 4);
        if (end < 0)
            return text.size();
        at = end + 3;
    }
}

} // namespace

bool IsWholeDocument(const ScriptFragments &script)
{
    if (!script.head.trimmed().isEmpty())
        return false;
    const QStringView rest = QStringView(script.body).sliced(firstMarkup(script.body));
    if (rest.startsWith(u"<!DOCTYPE", Qt::CaseInsensitive))
        return true;
    return rest.startsWith(u"<HTML", Qt::CaseInsensitive) && rest.size() > 5
           && (rest.at(5) == u'>' || rest.at(5).isSpace());
}

PageParts Assemble(const ScriptFragments &script)
{
    if (IsWholeDocument(script))
        return {script.body, 0, 0};
    PageParts page;
    page.text.reserve(HeadOpen.size() + script.head.size() + BodyOpen.size() + script.body.size() + PageClose.size());
    page.text.append(HeadOpen).append(script.head).append(BodyOpen);
    page.headStart = HeadOpen.size();
    page.bodyStart = page.text.size();
    page.text.append(script.body).append(PageClose);
    return page;
}

QString PageText(const ScriptFragments &script)
{
    return Assemble(script).text;
}

} // namespace PreviewPage
