// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpCatalogue.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Tags are removed before entities are decoded, so "&lt;b&gt;" stays as the text "<b>". "&amp;" is
// decoded last, so "&amp;lt;" becomes "&lt;" and not "<". simplified() then collapses the
// remaining whitespace.
QString decodeEntities(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.simplified();
}

QStringList lines(const QString &text)
{
    QStringList result;
    // Every kind of line ending splits the text. Blank lines and lines whose first character is
    // '#' are dropped; a '#' after leading spaces is kept.
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            result.append(line);
    }
    return result;
}

} // namespace

QString HelpCatalogue::targetOf(int topic) const
{
    // This is a linear search. When numbers repeat, the first topic in file order wins.
    for (const Topic &t : topics)
        if (t.number == topic)
            return t.target;
    return {};
}

int HelpCatalogue::firstKeywordStartingWith(const QString &key) const
{
    // The search runs over the keywords sorted by parse(), so the result is the first match in
    // index order. That is also the row in HelpViewer's index list.
    for (int i = 0; i < keywords.size(); ++i)
        if (keywords.at(i).keyword.startsWith(key, Qt::CaseInsensitive))
            return i;
    return -1;
}

HelpCatalogue HelpCatalogue::parse(const QString &topicsTxt, const QString &keywordsTxt, const QString &contentsHtml)
{
    HelpCatalogue c;
    // The line gives a number, a target without spaces, and the rest as the title; for example,
    // "12 a.html#b Some title" gives 12, "a.html#b", "Some title". Since the number is only
    // digits, toInt fails only when it is too large for an int.
    static const QRegularExpression topicLine(QStringLiteral("^\\s*(\\d+)\\s+(\\S+)\\s*(.*)$"));
    for (const QString &line : lines(topicsTxt)) {
        const QRegularExpressionMatch m = topicLine.match(line);
        if (!m.hasMatch())
            continue;
        bool ok = false;
        const int number = m.captured(1).toInt(&ok);
        if (ok)
            c.topics.append({number, m.captured(2), m.captured(3).trimmed()});
    }

    for (const QString &line : lines(keywordsTxt)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A line with no tab, or whose tab is its first character and so leaves no keyword, is
        // skipped.
        if (tab <= 0)
            continue;
        const QString keyword = line.left(tab).trimmed();
        const QString file = line.mid(tab + 1).trimmed();
        if (!keyword.isEmpty() && !file.isEmpty())
            c.keywords.append({keyword, file});
    }
    // The sort uses Polish collation and ignores case. Because it is stable, entries with the same
    // keyword keep their file order.
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(c.keywords.begin(), c.keywords.end(), [&collator](const Keyword &a, const Keyword &b) {
        return collator.compare(a.keyword, b.keyword) < 0;
    });

    // Headings open sections; links before the first heading (navigation) are not contents.
    static const QRegularExpression item(
        QStringLiteral("<h2[^>]*>(.*?)</h2>|<a\\s+href=\"([^\"#:]+)\"[^>]*>(.*?)</a>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Each <h2> starts a new section with no links, and each later link goes into the last
    // section. The href pattern excludes '#' and ':', so anchor links and links with a scheme are
    // skipped. Links before the first heading are dropped.
    for (auto it = item.globalMatch(contentsHtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0)
            c.contents.append({decodeEntities(m.captured(1)), {}});
        else if (m.capturedLength(2) > 0 && !c.contents.isEmpty())
            c.contents.last().links.append({decodeEntities(m.captured(3)), m.captured(2)});
    }
    return c;
}

QString HelpCatalogue::pageTitle(const QString &html)
{
    // The lazy match takes the first <title> only, and it may span lines.
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = title.match(html);
    return m.hasMatch() ? decodeEntities(m.captured(1)) : QString();
}
