// Scans a generated 100 000-line script for navigator components and prints the time relative
// to splitting the same text into lines, the least any line-based scan must do.
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

#include "navigation/ScriptComponents.h"

#include <algorithm>
#include <limits>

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

template<typename F>
qint64 bestOf(int runs, F &&work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

} // namespace

int main()
{
    const QString script = generateScript(100000);
    qsizetype sink = 0;
    const qint64 split = bestOf(7, [&] { sink += script.split(QStringLiteral("\r\n")).size(); });
    const qint64 scan = bestOf(7, [&] { sink += ScanScriptComponents(QString(), script).size(); });

    QTextStream out(stdout);
    out << "navigator scan of 100000 lines: " << double(scan) / 1e6 << " ms, "
        << double(scan) / double(split) << "x a plain line split (" << double(split) / 1e6
        << " ms)" << (sink < 0 ? " " : "") << Qt::endl;
    return 0;
}
