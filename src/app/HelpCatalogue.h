// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The help pages' three lists: topics by context number ("<number> <target> <title>" lines),
// index keywords ("keyword<TAB>file" lines) and the contents, read from the headings and links
// of the contents page.
struct HelpCatalogue {
    struct Topic {
        int number = 0;
        QString target; // "page.html" or "page.html#anchor"
        QString title;
    };
    struct Keyword {
        QString keyword;
        QString file;
    };
    struct Link {
        QString title;
        QString file;
    };
    struct Section {
        QString heading;
        QList<Link> links;
    };

    QList<Topic> topics;
    QList<Keyword> keywords; // sorted for the index, Polish order, ignoring case
    QList<Section> contents;

    // Empty for an unknown number.
    QString targetOf(int topic) const;
    // The first keyword starting with `key`, ignoring case; -1 when none does.
    int firstKeywordStartingWith(const QString &key) const;

    static HelpCatalogue parse(const QString &topicsTxt, const QString &keywordsTxt, const QString &contentsHtml);
    // The <title> of a page, entities decoded.
    static QString pageTitle(const QString &html);
};
