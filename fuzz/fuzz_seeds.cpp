// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzz targets from real data: the default settings stream and
// the compressed defaults shipped with the program.
#include "highlight/BlockCodec.h"
#include "highlight/CompiledScheme.h"
#include "highlight/SettingsStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Makes the folder, then writes the bytes. On a failed open or a short write it names the file on
// stderr and returns false.
bool put(const QString &dir, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(dir);
    QFile file(dir + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

// Gives an empty array when the resource cannot be opened, and main counts that as a failure.
QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Exits with 2 on a wrong argument count, before any folder is made.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString settings = root + QStringLiteral("/settingsstream");
    const QString codec = root + QStringLiteral("/blockcodec");

    const EditorSettings defaults = EditorSettings::defaults();
    // A copy of the defaults without the sample text, holding one entry each of templates,
    // autocorrections and keyword definitions, some with non-ASCII text.
    EditorSettings bare = defaults;
    bare.sampleText.clear();
    bare.codeTemplates = {{QStringLiteral("pętla"), QStringLiteral("for"), QStringLiteral("f"),
                           QStringLiteral("for (i = 0; i < n; i++) {\r\n}")}};
    bare.autoCorrect = {{QStringLiteral("teh"), QStringLiteral("the")}};
    bare.keywordDefinitions = {{QStringLiteral("Własne"), QStringLiteral("alfa beta"), 3}};

    const QByteArray scheme = resource(QStringLiteral(":/highlight/html.scheme"));
    const QByteArray sample = resource(QStringLiteral(":/highlight/sample.html"));
    bool ok = !scheme.isEmpty() && !sample.isEmpty();
    // put comes before && ok, so every seed is still written after an earlier failure.
    ok = put(settings, QStringLiteral("defaults.dat"), SettingsStream::write(defaults)) && ok;
    ok = put(settings, QStringLiteral("bare.dat"), SettingsStream::write(bare)) && ok;
    // Drops six bytes, as many as the header fuzz_blockcodec puts in front of a scheme body.
    ok = put(codec, QStringLiteral("html.wrzl"), scheme.mid(6)) && ok;
    ok = put(codec, QStringLiteral("sample.wrzl"), BlockCodec::compress(sample)) && ok;
    // A 40000-byte run of one letter, then a short repeated pattern.
    ok = put(codec, QStringLiteral("runs.wrzl"), BlockCodec::compress(QByteArray(40000, 'a') + "abcabcabc")) && ok;
    ok = put(codec, QStringLiteral("empty.wrzl"), BlockCodec::compress({})) && ok;
    // Exits with 1 if a resource was missing or any write failed.
    return ok ? 0 : 1;
}
