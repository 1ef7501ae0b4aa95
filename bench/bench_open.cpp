// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a 20 MB script file into both editor panes (read, decode, split, hand each fragment to
// its pane), against the floor any editor must pay: read and decode the same file, then load
// ready UTF-8 into two bare QScintilla editors with undo recording off.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "BenchRun.h"
#include "document/EditorPane.h"
#include "document/ScriptFile.h"
#include "highlight/JScriptParser.h"
#include "platform/TextCodec.h"

namespace {

constexpr qsizetype TargetSize = 20 * 1024 * 1024;

void loadBare(QsciScintilla &editor, const QByteArray &utf8)
{
    editor.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0ul);
    editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, utf8.constData());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.js"));

    const QString line = QStringLiteral("  napis = \"Zażółć gęślą jaźń\"; licznik++; // komentarz\r\n");
    QString half;
    half.reserve(TargetSize / 2 + line.size());
    while (half.size() < TargetSize / 2)
        half += line;
    if (!WriteScriptFile(path, {half, half}))
        qFatal("cannot write the sample file");
    // What the floor's editors get: each fragment already in the editor's own form.
    const QByteArray ready = QString(half).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8();

    JScriptParser parser;
    EditorPane head;
    EditorPane body;
    parser.attach(&head);
    parser.attach(&body);
    QsciScintilla bareHead;
    QsciScintilla bareBody;
    bareHead.setUtf8(true);
    bareBody.setUtf8(true);

    const bench::Pair p = bench::interleaved(
        7,
        bench::whole([&] {
            ScriptFragments fragments;
            if (!ReadScriptFile(path, fragments))
                qFatal("cannot read the sample file");
            head.setContractText(fragments.head);
            body.setContractText(fragments.body);
        }),
        bench::whole([&] {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                qFatal("cannot read the sample file");
            volatile qsizetype decoded = TextCodec::decode(f.readAll()).size();
            (void)decoded;
            loadBare(bareHead, ready);
            loadBare(bareBody, ready);
        }));
    if (!head.contractText().startsWith(half) || body.contractText() != half)
        qFatal("the panes do not hold the file's fragments");
    out << "open 20 MB script into both panes: " << p.ms << " ms, floor " << p.baselineMs << " ms, ratio "
        << p.ratio() << Qt::endl;
    bench::report("open a 20 MB script into both panes", p, "read+decode+load ready UTF-8 (bare editors)",
                  "<= 1.5x");
    parser.detach(&head);
    parser.detach(&body);
    return 0;
}
