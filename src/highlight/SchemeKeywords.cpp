// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/SchemeKeywords.h"

#include <QFile>

QByteArray SchemeKeywords::resourceText()
{
    // A resource that cannot be opened gives an empty text, which parse turns into empty word
    // lists.
    QFile file(QStringLiteral(":/highlight/keywords.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

SchemeKeywords SchemeKeywords::parse(const QByteArray &text)
{
    SchemeKeywords k;
    KeywordSet *current = nullptr;
    const struct {
        const char *name;
        KeywordSet SchemeKeywords::*set;
    } sections[] = {
        {"tags", &SchemeKeywords::tags},
        {"attributes", &SchemeKeywords::attributes},
        {"values", &SchemeKeywords::values},
        {"entities", &SchemeKeywords::entities},
        {"urls", &SchemeKeywords::urls},
        {"js-reserved", &SchemeKeywords::jsReserved},
        {"js-methods", &SchemeKeywords::jsMethods},
        {"vb-functions", &SchemeKeywords::vbFunctions},
        {"vb-methods", &SchemeKeywords::vbMethods},
        {"vb-keywords", &SchemeKeywords::vbKeywords},
    };
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // The heading name is the text after '[' up to the first blank or ']'. So
            // "[js-reserved]" gives js-reserved and "[tags html]" gives tags.
            const QByteArray name = line.mid(1).split(' ').value(0).split(']').value(0);
            // This is cleared before the lookup, so words under an unknown heading are dropped
            // until the next known heading. Words before any heading are dropped the same way.
            current = nullptr;
            for (const auto &s : sections)
                if (name == s.name)
                    current = &(k.*(s.set));
            continue;
        }
        if (!current)
            continue;
        // simplified() collapses runs of blanks, so the split yields no empty words. A heading
        // that appears twice adds to the same list.
        for (const QByteArray &word : line.simplified().split(' '))
            current->insert(word);
    }
    return k;
}

const SchemeKeywords &SchemeKeywords::instance()
{
    // The lists are parsed on the first call only. The language initialises this static once, even
    // when several threads make that first call.
    static const SchemeKeywords keywords = parse(resourceText());
    return keywords;
}
