// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for reading a script file: the bytes go to a real file and through the same
// reader Open uses (encoding detection, line ends, markers). Any bytes must read without a crash;
// the fragments hold no NUL and are what the text reader's text splits into, and what the program
// writes of them reads back the same.
#include "document/ScriptFile.h"
#include "platform/TextCodec.h"

#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryFile *scratch()
{
    static QTemporaryFile *file = [] {
        auto *f = new QTemporaryFile;
        if (!f->open())
            std::abort();
        return f;
    }();
    return file;
}

void putBytes(QTemporaryFile *file, const QByteArray &bytes)
{
    if (!file->resize(0) || !file->seek(0) || file->write(bytes) != bytes.size() || !file->flush())
        std::abort();
}

// Written apart from the input file: the writer replaces the file it writes, and the input file
// must stay the one the scratch handle points at.
QString roundTripPath()
{
    static QTemporaryDir *dir = [] {
        auto *d = new QTemporaryDir;
        if (!d->isValid())
            std::abort();
        return d;
    }();
    return dir->filePath(QStringLiteral("back.js"));
}

bool onlyCrLfBreaks(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n' && (i == 0 || text.at(i - 1) != u'\r'))
            return false;
        if (text.at(i) == u'\r' && (i + 1 == text.size() || text.at(i + 1) != u'\n'))
            return false;
    }
    return true;
}

ScriptFragments writtenAndRead(const ScriptFragments &f)
{
    QString error;
    ScriptFragments back;
    if (!WriteScriptFile(roundTripPath(), f, &error) || !ReadScriptFile(roundTripPath(), back, &error))
        std::abort();
    return back;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTemporaryFile *file = scratch();
    putBytes(file, bytes);

    ScriptFragments read;
    QString error;
    if (!ReadScriptFile(file->fileName(), read, &error))
        std::abort();
    if (read.head.contains(QChar(0)) || read.body.contains(QChar(0)))
        std::abort();
    const ScriptFragments parsed = ParseScriptFileText(TextCodec::decode(bytes));
    if (parsed.head != read.head || parsed.body != read.body)
        std::abort();
    const qsizetype decoded = TextCodec::decode(bytes).size();
    // Joining lines can at most double the text (a lone CR or LF per character becomes CR LF).
    if (read.head.size() + read.body.size() > 2 * decoded + 2)
        std::abort();

    // A head whose line breaks are all CR LF (as every pane's text is) comes back exactly. A lone CR
    // is read as a line break, the body of a file without markers is the whole text and the body
    // rule drops the last character after a marker, so beyond that the fragments are stable from
    // the first write on: what the program wrote reads back to what it wrote.
    const ScriptFragments once = writtenAndRead(read);
    if (onlyCrLfBreaks(read.head) && once.head != read.head)
        std::abort();
    const ScriptFragments twice = writtenAndRead(once);
    if (twice.head != once.head || twice.body != once.body)
        std::abort();
    return 0;
}
