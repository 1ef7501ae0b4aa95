#include "navigation/ScriptComponents.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>

namespace {

using Keywords = std::array<QStringView, 7>;

const Keywords kHeadKeywords = {
    QStringView(u"function "), QStringView(u"for "),  QStringView(u"if "),
    QStringView(u"while "),    QStringView(u"with "), QStringView(u"switch "),
    QStringView(u"sub "),
};
const Keywords kBodyKeywords = {
    QStringView(u"function "), QStringView(u"for "),  QStringView(u"if "),
    QStringView(u"sub "),      QStringView(u"while "), QStringView(u"with "),
    QStringView(u"switch "),
};

// Only ASCII letters are lowered, so no other character can turn into a keyword letter.
void lowerAscii(QStringView line, QString &out)
{
    out.resize(line.size());
    QChar *dst = out.data();
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        dst[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
}

QString caption(QStringView line, qsizetype closeParen)
{
    QString text;
    text.reserve(closeParen + 1);
    for (QChar c : line.first(closeParen + 1)) {
        if (c != u'\t')
            text += c;
    }
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].unicode() <= u' ')
        ++start;
    while (end > start && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(start, end - start);
}

QCollator captionCollator()
{
    // An unset (C) locale would sort by code point, putting every capital before "a".
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::Polish, QLocale::Poland);
    return QCollator(locale);
}

} // namespace

QString ScriptSectionName(int section)
{
    return section == HeadSection ? QStringLiteral("Head") : QStringLiteral("Body");
}

QList<ScriptComponent> ScanScriptSection(QStringView text, int section)
{
    const Keywords &keywords = section == HeadSection ? kHeadKeywords : kBodyKeywords;
    QList<ScriptComponent> found;
    QString lowered;
    int index = 0;
    qsizetype pos = 0;
    while (pos <= text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.sliced(pos, end - pos);
        // Without a ")" no keyword can give an entry, so most lines skip the lowering.
        const qsizetype closeParen = line.indexOf(u')');
        if (closeParen >= 0) {
            lowerAscii(line, lowered);
            QString shown;
            for (QStringView keyword : keywords) {
                if (!QStringView(lowered).contains(keyword))
                    continue;
                if (shown.isNull())
                    shown = caption(line, closeParen);
                found.append({shown, section, index});
            }
        }
        if (end >= text.size())
            break;
        pos = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
        ++index;
    }
    return found;
}

QList<ScriptComponent> ScanScriptComponents(const QString &head, const QString &body)
{
    QList<ScriptComponent> all = ScanScriptSection(head, HeadSection);
    all.append(ScanScriptSection(body, BodySection));
    const QCollator collator = captionCollator();
    std::stable_sort(all.begin(), all.end(), [&](const ScriptComponent &a, const ScriptComponent &b) {
        return collator.compare(a.caption, b.caption) < 0;
    });
    return all;
}
