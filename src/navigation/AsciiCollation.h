// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QStringView>

#include <array>
#include <cstdint>
#include <string>

// Compares texts of printable ASCII (blank to "~") in exactly the order a collator gives them,
// without asking the collator: each character's primary rank and case rank are read from the
// collator once, and a text's key is its primary ranks, then its case ranks; keys compare as
// byte strings (primary ranks first, a shorter text first, then case), as a collation without
// contractions does. Before use the result is checked against the
// collator on every text of one and two characters; a locale whose order differs there (a
// contraction such as Czech "ch") leaves it unusable, and callers use the collator instead.
class AsciiCollation
{
public:
    explicit AsciiCollation(const QCollator &collator);

    bool usable() const { return m_usable; }
    static bool covers(QStringView text);
    void appendKey(QStringView text, std::string &out) const; // text covered
    int compare(QStringView a, QStringView b) const;          // both covered

private:
    static constexpr char16_t First = u' ';
    static constexpr int Count = 95; // ' ' .. '~'
    std::array<std::uint8_t, Count> m_primary{};
    std::array<std::uint8_t, Count> m_case{};
    bool m_usable = false;
};
