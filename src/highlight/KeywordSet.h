// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// A fixed set of ASCII words looked up straight from a byte range, without building a string,
// so the recognizer can test every word of a large page cheaply.
class KeywordSet
{
public:
    explicit KeywordSet(bool ignoreCase = false);

    void insert(QByteArrayView word);
    bool contains(QByteArrayView word) const;
    bool ignoresCase() const { return m_ignoreCase; }
    int size() const { return int(m_words.size()); }
    // The words as inserted (folded to lower case in a set that ignores case).
    const QList<QByteArray> &words() const { return m_words; }

private:
    quint32 hash(QByteArrayView word) const;
    bool equal(const QByteArray &stored, QByteArrayView word) const;
    void rehash(int buckets);

    bool m_ignoreCase;
    int m_maxLength = 0;
    QList<QByteArray> m_words;
    QList<int> m_table; // word index + 1 per bucket, 0 for empty
};
