// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/BlockCodec.h"

#include <QtEndian>

#include <array>
#include <vector>

namespace {

constexpr char Magic[4] = {'W', 'R', 'Z', 'L'};
// The first byte of each block: StoredBlock marks the input copied as it is, PackedBlock a
// sequence of literals, references and runs.
constexpr quint8 StoredBlock = 128;
constexpr quint8 PackedBlock = 0;
// A reference holds a 12-bit distance and a 4-bit length minus MinMatch, so lengths go from 3 to
// 18; distance 0 is left for runs.
constexpr int MaxDistance = 4095;
constexpr int MinMatch = 3;
constexpr int MaxMatch = 18;
constexpr int MinRun = 16;
// A run's count minus MinRun must stay below 4096 so the decoder reads distance 0; 15 * 256 + 255
// + 16 gives 4111.
constexpr int MaxRun = 15 * 256 + 255 + MinRun;

// Items are gathered sixteen at a time behind a control word, most significant bit first.
class BlockWriter
{
public:
    QByteArray out;

    void literal(char c)
    {
        flag(false);
        out.append(c);
    }
    void reference(int distance, int length)
    {
        flag(true);
        out.append(char(distance >> 4));
        // Example: distance 300 and length 5 give the bytes 18 and 0xC2, which decode as 18 * 16 +
        // 12 = 300 and 2 + 3 = 5.
        out.append(char(((distance & 15) << 4) | (length - MinMatch)));
    }
    void run(int count, char c)
    {
        flag(true);
        const int n = count - MinRun;
        // The zero byte, with n below 4096, makes the decoded distance 0; a run of 100 bytes
        // becomes 0, 0, 84 and the byte.
        out.append(char(0));
        out.append(char(n >> 8));
        out.append(char(n & 255));
        out.append(c);
    }

private:
    // Every sixteen items a two-byte control word is reserved in place, m_bits starting at 16 so
    // the first item reserves one; bits fill from the top, which the decoder reads as one
    // big-endian word.
    void flag(bool set)
    {
        if (m_bits == 16) {
            m_control = out.size();
            out.append(2, char(0));
            m_bits = 0;
        }
        if (set)
            out[m_control + (m_bits < 8 ? 0 : 1)] = char(out[m_control + (m_bits < 8 ? 0 : 1)] | (0x80 >> (m_bits & 7)));
        ++m_bits;
    }
    qsizetype m_control = 0;
    int m_bits = 16;
};

QByteArray packBlock(QByteArrayView in)
{
    BlockWriter w;
    w.out.append(char(PackedBlock));
    constexpr int HashSize = 1 << 13;
    std::array<int, HashSize> head;
    head.fill(-1);
    // head holds the newest position for each 3-byte hash and prev links each position to the
    // previous one with that hash, so a chain runs from near to far.
    std::vector<int> prev(size_t(in.size()), -1);
    auto hashAt = [&](qsizetype i) {
        return ((quint8(in[i]) << 10) ^ (quint8(in[i + 1]) << 5) ^ quint8(in[i + 2])) & (HashSize - 1);
    };
    auto insert = [&](qsizetype i) {
        if (i + 2 < in.size()) {
            const int h = hashAt(i);
            prev[size_t(i)] = head[size_t(h)];
            head[size_t(h)] = int(i);
        }
    };

    qsizetype i = 0;
    while (i < in.size()) {
        qsizetype same = 1;
        while (i + same < in.size() && same < MaxRun && in[i + same] == in[i])
            ++same;
        // Sixteen or more equal bytes go out as one run; its positions are still hashed so later
        // matches can refer into it.
        if (same >= MinRun) {
            w.run(int(same), in[i]);
            for (qsizetype k = 0; k < same; ++k)
                insert(i + k);
            i += same;
            continue;
        }
        int bestLength = 0, bestDistance = 0;
        if (i + 2 < in.size()) {
            int tries = 64;
            // At most 64 candidates are tried, and the first one beyond MaxDistance ends the
            // search; a match may run past i, which the decoder's byte-by-byte copy allows.
            for (int cand = head[size_t(hashAt(i))]; cand >= 0 && tries-- > 0; cand = prev[size_t(cand)]) {
                const int distance = int(i - cand);
                if (distance > MaxDistance)
                    break;
                int len = 0;
                while (len < MaxMatch && i + len < in.size() && in[cand + len] == in[i + len])
                    ++len;
                if (len > bestLength) {
                    bestLength = len;
                    bestDistance = distance;
                }
            }
        }
        if (bestLength >= MinMatch) {
            w.reference(bestDistance, bestLength);
            for (int k = 0; k < bestLength; ++k)
                insert(i + k);
            i += bestLength;
        } else {
            w.literal(in[i]);
            insert(i);
            ++i;
        }
    }
    // When packing saves nothing the block is stored raw, one byte longer than its input, which
    // keeps it within the 16-bit size field.
    if (w.out.size() >= in.size() + 1) {
        QByteArray stored(1, char(StoredBlock));
        stored.append(in.data(), in.size());
        return stored;
    }
    return w.out;
}

bool unpackBlock(QByteArrayView block, QByteArray &out, qsizetype limit)
{
    if (block.isEmpty())
        return false;
    if (quint8(block[0]) == StoredBlock) {
        if (out.size() + block.size() - 1 > limit)
            return false;
        out.append(block.data() + 1, block.size() - 1);
        return true;
    }
    qsizetype p = 1;
    while (p < block.size()) {
        if (p + 2 > block.size())
            return false;
        const quint16 control = quint16((quint8(block[p]) << 8) | quint8(block[p + 1]));
        p += 2;
        for (int bit = 0; bit < 16 && p < block.size(); ++bit) {
            if (!(control & (0x8000 >> bit))) {
                if (out.size() >= limit)
                    return false;
                out.append(block[p++]);
                continue;
            }
            if (p + 2 > block.size())
                return false;
            const quint8 b0 = quint8(block[p]), b1 = quint8(block[p + 1]);
            const int distance = b0 * 16 + b1 / 16;
            if (distance == 0) {
                if (p + 4 > block.size())
                    return false;
                const int count = b1 * 256 + quint8(block[p + 2]) + MinRun;
                if (out.size() + count > limit)
                    return false;
                out.append(count, block[p + 3]);
                p += 4;
                continue;
            }
            const int length = (b1 % 16) + MinMatch;
            // A reference may reach no further back than the output already written, and the limit
            // bounds the output at every step.
            if (distance > out.size() || out.size() + length > limit)
                return false;
            // Copying one byte at a time lets a reference overlap its own output: distance 1 and
            // length 5 repeat the last byte five times.
            for (int k = 0; k < length; ++k)
                out.append(out[out.size() - distance]);
            p += 2;
        }
    }
    return true;
}

} // namespace

namespace BlockCodec {

QByteArray compress(QByteArrayView data)
{
    QByteArray out(Magic, 4);
    char length[4];
    qToLittleEndian(quint32(data.size()), length);
    out.append(length, 4);
    // Each block covers at most BlockSize input bytes: 70000 bytes make blocks of 32768, 32768 and
    // 4464.
    for (qsizetype at = 0; at < data.size(); at += BlockSize) {
        const QByteArray block = packBlock(data.sliced(at, qMin(BlockSize, data.size() - at)));
        char size[2];
        qToLittleEndian(quint16(block.size()), size);
        out.append(size, 2);
        out.append(block);
    }
    return out;
}

std::optional<QByteArray> decompress(QByteArrayView stream)
{
    if (stream.size() < 8 || !stream.startsWith(QByteArrayView(Magic, 4)))
        return std::nullopt;
    const quint32 total = qFromLittleEndian<quint32>(stream.data() + 4);
    if (total > quint32(MaxOutput))
        return std::nullopt;
    QByteArray out;
    out.reserve(qsizetype(total));
    qsizetype p = 8;
    while (out.size() < qsizetype(total)) {
        if (p + 2 > stream.size())
            return std::nullopt;
        const quint16 size = qFromLittleEndian<quint16>(stream.data() + p);
        p += 2;
        if (p + size > stream.size())
            return std::nullopt;
        const qsizetype before = out.size();
        // A block may not yield more than BlockSize bytes nor go past the announced total.
        const qsizetype limit = qMin(qsizetype(total), before + BlockSize);
        // A block that produces nothing is refused so the loop always advances; decoding ends once
        // the total is reached, whatever bytes follow.
        if (!unpackBlock(stream.sliced(p, size), out, limit) || out.size() == before)
            return std::nullopt;
        p += size;
    }
    return out;
}

} // namespace BlockCodec
