// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>

#include "FileWriter.h"
#include "TextCodec.h"

// The file's lines (ended by CR LF, lone LF or lone CR) joined with CR LF after every line,
// the last included.
QString JoinLinesCrLf(const QString &raw);

// A CR LF pair or a lone CR becomes LF, in place, in one pass; returns the new length. The text
// between line ends moves as whole blocks.
inline char *FindCr(char *from, char *end)
{
    // memchr scans many bytes at a time; std::find goes one by one.
    void *cr = std::memchr(from, '\r', size_t(end - from));
    return cr ? static_cast<char *>(cr) : end;
}

template<typename Char>
Char *FindCr(Char *from, Char *end)
{
    return std::find(from, end, Char(u'\r'));
}

template<typename Char>
qsizetype JoinLineEndsLf(Char *data, qsizetype size)
{
    Char *const end = data + size;
    Char *in = FindCr(data, end);
    Char *out = in;
    while (in != end) {
        *out++ = Char(u'\n');
        ++in;
        if (in != end && *in == Char(u'\n'))
            ++in;
        Char *const next = FindCr(in, end);
        std::memmove(static_cast<void *>(out), in, size_t(next - in) * sizeof(Char));
        out += next - in;
        in = next;
    }
    return out - data;
}

// The text as UTF-8 with LF line ends, the form the editor panes hold.
QByteArray Utf8WithLf(const QString &text);

// The file's bytes. Returns false and sets *error as ReadTextFile does.
bool ReadFileBytes(const QString &path, QByteArray &bytes, QString *error = nullptr);

// Reads the whole file by the rules of TextCodec::decode and JoinLinesCrLf. Returns false and
// sets *error to a clear Polish message naming the file when it cannot be read. When the file
// was read but not whole (a NUL ended the text), *notice names the file and says so; else it is
// emptied. *encoding says how the bytes were read.
bool ReadTextFile(const QString &path, QString &text, QString *error = nullptr, QString *notice = nullptr,
                  TextCodec::Encoding *encoding = nullptr);

// The message of a text cut at a NUL character.
QString NulNotice(const QString &path);

// Creates or replaces the file atomically with the text unchanged (no added line ends),
// encoded by TextCodec::encode. Returns false and sets *error when it cannot be written; the old
// file is then whole. A symbolic link at the path is refused unless links says otherwise.
bool WriteTextFile(const QString &path, const QString &text, QString *error = nullptr,
                   FileWriter::Links links = FileWriter::Links::Refuse);
