// Opening and saving a 20 MB script file, timed against a raw read or write of the same bytes.
#include "document/ScriptFile.h"
#include "platform/TextCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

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

double bestMs(const std::function<void()> &run)
{
    double best = 1e12;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void measure(QTextStream &out, const QString &name, const QString &path, const QString &text)
{
    const QByteArray bytes = TextCodec::encode(text);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the sample file");
    }
    const double rawRead = bestMs([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        volatile qsizetype n = file.readAll().size();
        (void)n;
    });
    const double open = bestMs([&] {
        ScriptFragments f;
        if (!ReadScriptFile(path, f))
            qFatal("cannot read the sample file");
    });
    const ScriptFragments fragments = ParseScriptFileText(text);
    const double rawWrite = bestMs([&] {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    });
    const double save = bestMs([&] {
        if (!WriteScriptFile(path, fragments))
            qFatal("cannot write the sample file");
    });
    out << name << u": "_s << bytes.size() / (1024 * 1024) << u" MB; open "_s << open << u" ms = "_s
        << open / rawRead << u"x raw read ("_s << rawRead << u" ms); save "_s << save << u" ms = "_s
        << save / rawWrite << u"x raw write ("_s << rawWrite << u" ms)"_s << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QTextStream out(stdout);
    out.setRealNumberPrecision(3);
    measure(out, u"Windows-1250, CR LF"_s, dir.filePath(u"cp1250.js"_s), scriptText(u"\r\n"_s, u"„€”"_s));
    measure(out, u"UTF-8, LF"_s, dir.filePath(u"utf8.js"_s), scriptText(u"\n"_s, u"→ ☺"_s));
    return 0;
}
