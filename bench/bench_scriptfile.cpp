// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving a 20 MB script file, timed against a raw read or write of the same bytes.
#include "BenchRun.h"
#include "document/ScriptFile.h"
#include "platform/TextCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>


using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype TargetSize = 20 * 1024 * 1024;

QString scriptText(const QString &lineEnd, const QString &extra)
{
    const QString line = u"  napis = \"Zażółć gęślą jaźń – "_s + extra + u"\"; i++;"_s + lineEnd;
    QString body;
    body.reserve(TargetSize + line.size());
    while (body.size() < TargetSize)
        body += line;
    return BuildScriptFileText(u"<SCRIPT>"_s + lineEnd + u"</SCRIPT>"_s, body);
}

void measure(QTextStream &out, const QString &name, const QString &path, const QString &text)
{
    // The bytes written here are both what ReadScriptFile parses and what the raw baseline reads
    // and writes back, so both sides of each pair handle the same file size.
    const QByteArray bytes = TextCodec::encode(text);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the sample file");
    }
    // Parsed once, outside the timing, so the save side measures only WriteScriptFile turning
    // fragments into the file.
    const ScriptFragments fragments = ParseScriptFileText(text);
    const bench::Pair open = bench::interleaved(
        5,
        bench::whole([&] {
            ScriptFragments f;
            if (!ReadScriptFile(path, f))
                qFatal("cannot read the sample file");
        }),
        bench::whole([&] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            // volatile keeps the read size from being optimized away, so the raw read is always
            // performed.
            volatile qsizetype n = file.readAll().size();
            (void)n;
        }));
    const bench::Pair save = bench::interleaved(
        5,
        bench::whole([&] {
            if (!WriteScriptFile(path, fragments))
                qFatal("cannot write the sample file");
        }),
        bench::whole([&] {
            QFile file(path);
            // The raw write truncates and rewrites the file with the same bytes, so the next open
            // round reads identical contents.
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }));
    // Integer division: a file of 20.4 MB prints as 20.
    out << name << u": "_s << bytes.size() / (1024 * 1024) << u" MB; open "_s << open.ms << u" ms = "_s
        << open.ratio() << u"x raw read ("_s << open.baselineMs << u" ms); save "_s << save.ms << u" ms = "_s
        << save.ratio() << u"x raw write ("_s << save.baselineMs << u" ms)"_s << Qt::endl;
    bench::report(qPrintable(u"read a 20 MB script file ("_s + name + u")"_s), open, "raw read");
    bench::report(qPrintable(u"write a 20 MB script file ("_s + name + u")"_s), save, "raw write");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QTextStream out(stdout);
    // Three significant digits for every number printed, e.g. a ratio of 1.23456 shows as 1.23.
    out.setRealNumberPrecision(3);
    // Each call builds its own text and file, so the two encodings and line ends are measured
    // separately.
    measure(out, u"Windows-1250, CR LF"_s, dir.filePath(u"cp1250.js"_s), scriptText(u"\r\n"_s, u"„€”"_s));
    measure(out, u"UTF-8, LF"_s, dir.filePath(u"utf8.js"_s), scriptText(u"\n"_s, u"→ ☺"_s));
    return 0;
}
