// SPDX-License-Identifier: GPL-3.0-or-later
// Scans a generated 100 000-line script for navigator components and prints the time relative
// to splitting the same text into lines, the least any line-based scan must do.
#include <QStringList>
#include <QTextStream>

#include "BenchRun.h"
#include "navigation/ScriptComponents.h"


namespace {

QString generateScript(int lines)
{
    static const char *const kinds[] = {
        "function handler%1(event, data) {",
        "\tvar total%1 = 0;",
        "\tfor (var i = 0; i < count; i++) if (a[i] > %1) total++;",
        "\t// plain comment line %1 without any component",
        "\twhile (queue.length > %1) queue.shift();",
        "\tdocument.write(\"<P>line %1</P>\");",
        "\tIf x%1 > 0 Then",
        "}  // end of block %1",
    };
    QString text;
    text.reserve(qsizetype(lines) * 48);
    for (int i = 0; i < lines; ++i) {
        text += QString::fromLatin1(kinds[i % 8]).arg(i);
        text += QLatin1StringView("\r\n");
    }
    return text;
}

} // namespace

int main()
{
    const QString script = generateScript(100000);
    qsizetype sink = 0;
    const bench::Pair p = bench::interleaved(
        9, bench::whole([&] { sink += ScanScriptComponents(QString(), script).size(); }),
        bench::whole([&] { sink += script.split(QStringLiteral("\r\n")).size(); }));

    QTextStream out(stdout);
    out << "navigator scan of 100000 lines: " << p.ms << " ms, " << p.ratio() << "x a plain line split ("
        << p.baselineMs << " ms)" << (sink < 0 ? " " : "") << Qt::endl;
    bench::report("navigator scan of 100 000 lines, with its sort", p, "plain line split", "<= 2x");
    return 0;
}
