// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "navigation/CompletionPlace.h"
#include "navigation/MarkupVocabulary.h"
#include "navigation/ReferenceCatalogue.h"
#include "navigation/ScriptNames.h"

#include <QList>
#include <QString>

// One line of the completion list: the text inserted as a double click on the reference tree
// inserts it (".." marks the caret), and the reference image shown beside it.
struct CompletionEntry {
    QString text;
    int image = 0;

    bool operator==(const CompletionEntry &) const = default;
};

struct CompletionList {
    QList<CompletionEntry> entries; // in alphabetical order, any case, each text once
    int typed = 0;                  // characters before the caret that the chosen entry replaces

    bool operator==(const CompletionList &) const = default;
};

struct CompletionSources {
    const ReferenceTree &reference;
    const MarkupVocabulary &markup;
    const QList<ScriptName> &own;
};

// The entries that fit the place and start with what was typed (any case). In a script:
// that language's reference entries (window's members also without "window.", as scripts
// call them) and the script's own names; after a dot, when nothing starts with the whole
// dotted name, the members that follow any object ("x.getD" offers getDate). In a tag: its
// element's attributes, the common ones and the event attributes; at a tag's name: the elements.
CompletionList CompletionEntries(const CompletionPlace &place, const CompletionSources &sources);

// The call tip for `callee(`, the name before the bracket: the script's own definition, then
// the reference functions of that name in the place's language, ".." shown as "…", one a
// line. Empty when nothing of that name is known.
QString CallTipText(const CompletionPlace &callee, const CompletionSources &sources);
