// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One token of a template and the value that replaces it.
struct Substitution {
    QString token;
    QString value;
    Qt::CaseSensitivity cs = Qt::CaseSensitive;
};

// Replaces the tokens one after the other, in the order given. Every occurrence of a token is
// replaced; the text inserted for a token is not searched again for that token, but later tokens
// are looked for in the whole text, values already inserted included. Values go in verbatim.
QString SubstitutePlaceholders(QString text, const QList<Substitution> &inOrder);

// Fills the tokens of a template in one left-to-right pass, so no inserted value is ever searched
// for a token: for lines assembled from fixed pieces and values.
QString FillTemplate(const QString &text, const QHash<QString, QString> &values);
