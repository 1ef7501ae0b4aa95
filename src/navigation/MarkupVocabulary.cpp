// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/MarkupVocabulary.h"

#include <QFile>

// A linear scan in list order. The first case-insensitive match wins, so a later line for the same
// element is never returned.
const MarkupElement *MarkupVocabulary::element(const QString &name) const
{
    for (const MarkupElement &e : elements) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

MarkupVocabulary ParseMarkupVocabulary(const QString &source)
{
    MarkupVocabulary vocabulary;
    // Trimming also drops a trailing CR, so CR LF text parses like LF text.
    for (QStringView line : QStringView(source).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList words;
        for (QStringView word : line.split(u' ', Qt::SkipEmptyParts))
            words.append(word.toString());
        // A line that is non-empty after trimming has at least one word, so the list is never
        // empty here.
        const QString name = words.takeFirst();
        // Every "*" line appends to the same common list, so common attributes may be spread over
        // several lines.
        if (name == QLatin1StringView("*"))
            vocabulary.common.append(words);
        else
            vocabulary.elements.append({name, words});
    }
    return vocabulary;
}

const MarkupVocabulary &BuiltinMarkupVocabulary()
{
    // Parsed on the first call only. A resource that cannot be opened yields an empty vocabulary
    // and no error.
    static const MarkupVocabulary vocabulary = [] {
        QFile file(QStringLiteral(":/navigation/markup.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return MarkupVocabulary();
        return ParseMarkupVocabulary(QString::fromUtf8(file.readAll()));
    }();
    return vocabulary;
}
