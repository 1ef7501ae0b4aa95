// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ScriptComponents.h"

#include "navigation/AsciiCollation.h"

#include <QCollator>
#include <QMutex>
#include <QLocale>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The keywords, each with its blank; a section lists them in its own order (indexes into this).
constexpr std::array<std::u16string_view, 7> kKeywords = {
    u"function ", u"for ", u"if ", u"while ", u"with ", u"switch ", u"sub ",
};
using Order = std::array<int, 7>;
constexpr Order kHeadOrder = {0, 1, 2, 3, 4, 5, 6};
constexpr Order kBodyOrder = {0, 1, 2, 6, 3, 4, 5};

// Only ASCII letters are lowered, so no other character can turn into a keyword letter.
constexpr char16_t lowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

bool keywordAt(QStringView line, qsizetype at, std::u16string_view keyword)
{
    if (line.size() - at < qsizetype(keyword.size()))
        return false;
    for (size_t k = 1; k < keyword.size(); ++k) {
        if (lowerAscii(line[at + qsizetype(k)].unicode()) != keyword[k])
            return false;
    }
    return true;
}

// One pass over the line: bit k is set when keyword k occurs anywhere in it.
unsigned keywordsIn(QStringView line)
{
    unsigned found = 0;
    const auto test = [&](qsizetype at, int k) {
        if (!(found & (1u << k)) && keywordAt(line, at, kKeywords[size_t(k)]))
            found |= 1u << k;
    };
    for (qsizetype at = 0; at < line.size(); ++at) {
        switch (lowerAscii(line[at].unicode())) {
        case u'f': test(at, 0); test(at, 1); break;
        case u'i': test(at, 2); break;
        case u'w': test(at, 3); test(at, 4); break;
        case u's': test(at, 5); test(at, 6); break;
        default: break;
        }
    }
    return found;
}

QString caption(QStringView line, qsizetype closeParen)
{
    QString text(closeParen + 1, Qt::Uninitialized);
    QChar *out = text.data();
    for (QChar c : line.first(closeParen + 1)) {
        if (c != u'\t')
            *out++ = c;
    }
    text.truncate(out - text.constData());
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].unicode() <= u' ')
        ++start;
    while (end > start && text[end - 1].unicode() <= u' ')
        --end;
    return start == 0 && end == text.size() ? text : text.mid(start, end - start);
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
    const Order &order = section == HeadSection ? kHeadOrder : kBodyOrder;
    QList<ScriptComponent> found;
    int index = 0;
    qsizetype pos = 0;
    while (pos <= text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.sliced(pos, end - pos);
        // Without a ")" no keyword can give an entry, so most lines skip the lowering.
        const qsizetype closeParen = line.indexOf(u')');
        const unsigned keywords = closeParen >= 0 ? keywordsIn(line) : 0;
        if (keywords) {
            const QString shown = caption(line, closeParen);
            for (int k : order) {
                if (keywords & (1u << k))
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
    // Most captions are plain ASCII: those compare through a table read from the collator once
    // per locale, in the collator's own order; only the others need a collation each time.
    const QCollator collator = captionCollator();
    static QMutex cacheLock;
    static QString cachedLocale;
    static std::optional<AsciiCollation> cached;
    std::optional<AsciiCollation> ascii;
    {
        const QMutexLocker lock(&cacheLock);
        if (!cached || cachedLocale != collator.locale().name()) {
            cached.emplace(collator);
            cachedLocale = collator.locale().name();
        }
        ascii = cached;
    }
    // An ASCII caption's key is built once; -1 marks a caption the collator itself compares.
    std::string keyBytes;
    keyBytes.reserve(size_t(all.size()) * 64);
    std::vector<qsizetype> keyStart(size_t(all.size()) + 1, -1);
    std::vector<bool> plain(size_t(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i) {
        plain[size_t(i)] = ascii->usable() && AsciiCollation::covers(all[i].caption);
        keyStart[size_t(i)] = qsizetype(keyBytes.size());
        if (plain[size_t(i)])
            ascii->appendKey(all[i].caption, keyBytes);
    }
    keyStart.back() = qsizetype(keyBytes.size());
    const auto key = [&](int i) {
        return std::string_view(keyBytes).substr(size_t(keyStart[size_t(i)]),
                                                 size_t(keyStart[size_t(i) + 1] - keyStart[size_t(i)]));
    };
    std::vector<int> order(size_t(all.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (plain[size_t(a)] && plain[size_t(b)])
            return key(a) < key(b);
        return collator.compare(all[a].caption, all[b].caption) < 0;
    });
    QList<ScriptComponent> sorted;
    sorted.reserve(all.size());
    for (int i : order)
        sorted.append(std::move(all[i]));
    return sorted;
}
