// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/KeywordSet.h"

namespace {
// Lowers only ASCII 'A' to 'Z', adding 32; for example, 'Q' (81) becomes 'q' (113). Every other
// byte, including non-ASCII bytes, is returned unchanged.
inline char fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}
} // namespace

KeywordSet::KeywordSet(bool ignoreCase)
    : m_ignoreCase(ignoreCase)
{
    rehash(64);
}

// A 32-bit FNV-1a hash over the bytes. When case is ignored, each byte is folded first, so "DIV"
// and "div" land in the same bucket.
quint32 KeywordSet::hash(QByteArrayView word) const
{
    quint32 h = 2166136261u;
    for (char c : word)
        h = (h ^ quint8(m_ignoreCase ? fold(c) : c)) * 16777619u;
    return h;
}

// Words are stored already lower-cased in a set that ignores case, so only the probed word needs
// folding.
bool KeywordSet::equal(const QByteArray &stored, QByteArrayView word) const
{
    if (stored.size() != word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char c = m_ignoreCase ? fold(word[i]) : word[i];
        if (stored[i] != c)
            return false;
    }
    return true;
}

// Uses open addressing with linear probing. The bucket count must be a power of two for the mask
// to work; starting at 64 and doubling keeps it one. Each slot holds the word index plus one, so 0
// means an empty slot.
void KeywordSet::rehash(int buckets)
{
    m_table.fill(0, buckets);
    const quint32 mask = quint32(buckets - 1);
    for (int i = 0; i < m_words.size(); ++i) {
        quint32 b = hash(m_words[i]) & mask;
        while (m_table[b] != 0)
            b = (b + 1) & mask;
        m_table[b] = i + 1;
    }
}

void KeywordSet::insert(QByteArrayView word)
{
    if (word.isEmpty() || contains(word))
        return;
    QByteArray stored = word.toByteArray();
    if (m_ignoreCase)
        stored = stored.toLower();
    m_words.append(stored);
    m_maxLength = qMax(m_maxLength, int(stored.size()));
    // Keeps the table at most half full. For example, the 33rd word in 64 buckets gives 66 > 64,
    // so the table grows to 128 buckets. A free slot therefore always exists, which ends every
    // probe loop in contains().
    if (m_words.size() * 2 > m_table.size())
        rehash(int(m_table.size()) * 2);
    else {
        const quint32 mask = quint32(m_table.size() - 1);
        quint32 b = hash(stored) & mask;
        while (m_table[b] != 0)
            b = (b + 1) & mask;
        m_table[b] = int(m_words.size());
    }
}

bool KeywordSet::contains(QByteArrayView word) const
{
    // Words longer than any stored word are rejected before hashing.
    if (word.isEmpty() || word.size() > m_maxLength)
        return false;
    const quint32 mask = quint32(m_table.size() - 1);
    for (quint32 b = hash(word) & mask;; b = (b + 1) & mask) {
        const int index = m_table[b];
        if (index == 0)
            return false;
        if (equal(m_words[index - 1], word))
            return true;
    }
}
