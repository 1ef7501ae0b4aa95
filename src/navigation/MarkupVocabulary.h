// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One HTML element offered while typing markup, with the attributes it takes as they are
// inserted (".." where the caret lands).
struct MarkupElement {
    QString name;
    QStringList attributes;

    bool operator==(const MarkupElement &) const = default;
};

struct MarkupVocabulary {
    QStringList common; // attributes every element takes
    QList<MarkupElement> elements;

    bool operator==(const MarkupVocabulary &) const = default;

    // The element named so (any case), or nullptr.
    const MarkupElement *element(const QString &name) const;
};

// Reads the element list format (see markup.txt): one element a line, its name then its
// attributes separated by blanks; "*" names the common attributes; "#" starts a comment line.
MarkupVocabulary ParseMarkupVocabulary(const QString &source);

// The built-in list, parsed once from the compiled-in resource.
const MarkupVocabulary &BuiltinMarkupVocabulary();
