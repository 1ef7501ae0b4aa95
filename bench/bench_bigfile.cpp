// SPDX-License-Identifier: GPL-3.0-or-later
// Big files in the panes: a 12 MB script of 400 000 lines and a script whose body is one 10 MB
// line. Each is opened into the panes and shown (the first paint lays out what is visible),
// converted back for the preview page (what F11 writes) and saved; every row is timed against
// a raw read of the same file.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "BenchRun.h"
#include "document/EditorPane.h"
#include "document/ScriptFile.h"
#include "highlight/JScriptParser.h"
#include "preview/PreviewPage.h"

namespace {

ScriptFragments manyLines()
{
    const QString line = QStringLiteral("  if (n > 10) x = \"żółć\";  \r\n"); // 29 bytes
    ScriptFragments s;
    s.head = QStringLiteral("<SCRIPT>\r\n");
    QString body;
    body.reserve(400000 * line.size());
    for (int i = 0; i < 400000; ++i)
        body += line;
    s.body = body;
    return s;
}

ScriptFragments oneLongLine()
{
    const QString piece = QStringLiteral("<B>zażółć</B> gęślą jaźń, ");
    ScriptFragments s;
    s.head = QStringLiteral("<SCRIPT>\r\n");
    QString body;
    body.reserve(10 * 1024 * 1024 + piece.size());
    while (body.size() < 10 * 1024 * 1024)
        body += piece;
    s.body = body;
    return s;
}

void measure(const char *name, const ScriptFragments &script, const QString &path, EditorPane &head,
             EditorPane &body)
{
    if (!WriteScriptFile(path, script))
        qFatal("cannot write the sample file");
    const auto rawRead = bench::whole([&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read the sample file");
        volatile qsizetype n = f.readAll().size();
        (void)n;
    });
    const auto open = bench::whole([&] {
        ScriptFragments read;
        if (!ReadScriptFile(path, read))
            qFatal("cannot read the sample file");
        head.setContractText(read.head);
        body.setContractText(read.body);
        body.repaint();
    });
    open(); // the panes hold the file for the next rows
    const auto preview = bench::whole([&] {
        if (PreviewPage::WriteFile({head.contractText(), body.contractText()}).isEmpty())
            qFatal("cannot write the preview page");
    });
    const auto save = bench::whole([&] {
        if (!WriteScriptFile(path, {head.contractText(), body.contractText()}))
            qFatal("cannot save the sample file");
    });
    QTextStream out(stdout);
    const struct {
        const char *what;
        std::function<double()> work;
    } rows[] = {{"open and show", open}, {"preview page (F11)", preview}, {"save", save}};
    for (const auto &row : rows) {
        const bench::Pair p = bench::interleaved(5, row.work, rawRead);
        const QByteArray label = QByteArray(name) + ": " + row.what;
        out << label << ": " << p.ms << " ms, raw read " << p.baselineMs << " ms" << Qt::endl;
        bench::report(label.constData(), p, "raw read of the file", "a few seconds");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path())); // prev.html goes there
    QApplication app(argc, argv);
    QTemporaryDir dir;
    JScriptParser parser;
    EditorPane head;
    EditorPane body;
    parser.attach(&head);
    parser.attach(&body);
    head.resize(900, 300);
    body.resize(900, 500);
    head.show();
    body.show();
    measure("12 MB, 400 000 lines", manyLines(), dir.filePath(QStringLiteral("lines.js")), head, body);
    measure("one 10 MB line", oneLongLine(), dir.filePath(QStringLiteral("long.js")), head, body);
    parser.detach(&head);
    parser.detach(&body);
    return 0;
}
