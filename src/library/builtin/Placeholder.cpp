// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/Placeholder.h"

QString SubstitutePlaceholders(QString text, const QList<Substitution> &inOrder)
{
    // Each substitution works on the text left by the one before it. A value holding a later token
    // is therefore replaced as well: with [a]→"[b]" and then [b]→"x", "[a]" ends as "x".
    for (const Substitution &s : inOrder) {
        // Empty tokens are skipped, so a Substitution without a token leaves the text unchanged.
        if (!s.token.isEmpty())
            text.replace(s.token, s.value, s.cs);
    }
    return text;
}

QString FillTemplate(const QString &text, const QHash<QString, QString> &values)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        // The longest token that starts here wins, so the result never depends on hash order.
        const QString *best = nullptr;
        qsizetype bestSize = 0;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const QString &token = it.key();
            // Every token is tried at every position. With tokens "[x]" and "[x]]" over "[x]]",
            // both match, and "[x]]" wins by size.
            if (token.size() > bestSize && QStringView(text).sliced(i).startsWith(token)) {
                best = &it.value();
                bestSize = token.size();
            }
        }
        if (best) {
            out += *best;
            i += bestSize;
        } else {
            // No token starts here, so the character is copied and the scan moves on by one.
            out += text.at(i++);
        }
    }
    return out;
}
