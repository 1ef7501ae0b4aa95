// libFuzzer target for reading a script file: the bytes go to a real file and through the same
// reader Open uses (encoding detection, line ends, markers). Any bytes must read without a crash;
// the fragments hold no NUL and are what the text reader's text splits into.
// With FUZZ_SCRIPTFILE_ROUNDTRIP=1 it also checks that what the program writes reads back to the
// same fragments.
#include "document/ScriptFile.h"
#include "platform/TextCodec.h"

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

bool roundTripChecked()
{
    static const bool on = qEnvironmentVariableIntValue("FUZZ_SCRIPTFILE_ROUNDTRIP") == 1;
    return on;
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

    if (roundTripChecked()) {
        if (!WriteScriptFile(file->fileName(), read, &error))
            std::abort();
        ScriptFragments back;
        if (!ReadScriptFile(file->fileName(), back, &error) || back.head != read.head || back.body != read.body)
            std::abort();
    }
    return 0;
}
