// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDate>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "document/EditingCommands.h"
#include "document/PrintCommands.h"
#include "highlight/JScriptParser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestWindow.h"
#include "workbench/CommandTable.h"

// Printing follows the print options of the editor settings; the PDF it makes is read back as
// text (pdftotext) and as a picture (pdftoppm), both from poppler-utils.
class TestPrintOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // Holds queued dialog answers; its confirmAnswers queue is filled before printing is
    // triggered.
    std::unique_ptr<ScriptedDialogs> dialogs;
    // Set by the installer inside TestWindow::open, and used to replace the printer choice.
    EditingCommands *commands = nullptr;
    // Shared by all rows. Each row writes its own PDF named after the data tag, while the page
    // picture reuses one name and is overwritten.
    QTemporaryDir dir;

    // A missing tool stops the whole run with qFatal instead of failing one row.
    static QString tool(const QString &name)
    {
        const QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            qFatal("%s (poppler-utils) is needed to read the printed PDF", qPrintable(name));
        return path;
    }
    // Gives the tool 30 seconds. A timeout or a non-zero exit code is fatal; otherwise standard
    // output is returned.
    static QByteArray run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(tool(program), args);
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            qFatal("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
        return p.readAllStandardOutput();
    }
    // Any pixel clearly coloured (not a grey) on the first page.
    static bool hasColour(const QString &pdf, const QString &prefix)
    {
        // Only page 1 is rendered, at 150 dpi; -singlefile names the file as the prefix plus
        // ".png", with no page number added.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix});
        const QImage page(prefix + QStringLiteral(".png"));
        if (page.isNull())
            qFatal("no page picture");
        // Saturation runs from 0 to 255 and is 0 for greys, so black text and its grey edges never
        // pass 100.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (QColor(page.pixel(x, y)).hsvSaturation() > 100)
                    return true;
        return false;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(dir.isValid());
        dialogs = std::make_unique<ScriptedDialogs>();
        TestWindow::open(window, [this](MainWindow &w) { commands = InstallEditingCommands(w); });
        QVERIFY(window->panes().hasPanes());
    }
    // Changes are dropped before the window is destroyed, and the dialogs are released only after
    // it.
    void cleanup()
    {
        TestWindow::dropChanges(*window);
        window.reset();
        dialogs.reset();
    }

    void printFollowsOptions_data()
    {
        // At most one print option is off per row; the other columns say what the PDF should then
        // show.
        QTest::addColumn<int>("off"); // the option turned off, -1 for none
        QTest::addColumn<bool>("colour");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<bool>("lineNumbers");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("pageNumbers");
        using namespace EditorOption;
        QTest::newRow("all on") << -1 << true << true << true << true << true << true;
        QTest::newRow("black on white") << int(PrintColor) << false << true << true << true << true << true;
        QTest::newRow("long lines cut") << int(PrintWrap) << true << false << true << true << true << true;
        QTest::newRow("no line numbers") << int(PrintLineNumbers) << true << true << false << true << true << true;
        QTest::newRow("no title") << int(PrintTitle) << true << true << true << false << true << true;
        QTest::newRow("no date") << int(PrintDate) << true << true << true << true << false << true;
        QTest::newRow("no page numbers") << int(PrintPageNumbers) << true << true << true << true << true << false;
    }
    void printFollowsOptions()
    {
        QFETCH(int, off);
        QFETCH(bool, colour);
        QFETCH(bool, wrapped);
        QFETCH(bool, lineNumbers);
        QFETCH(bool, title);
        QFETCH(bool, date);
        QFETCH(bool, pageNumbers);

        EditorSettings settings = window->scheme().settings();
        // Starting from Defaults keeps one row's option from carrying into the next. The "all on"
        // row expects Defaults to include all six options.
        settings.options = EditorOption::Defaults;
        if (off >= 0)
            settings.setOption(off, false);
        window->scheme().setSettings(settings);

        // Spaces in the tag become underscores, e.g. "no_title.pdf".
        const QString pdf = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + ".pdf");
        // Replaces the printer dialog: output goes to the PDF file, and returning true lets
        // printing go on.
        commands->print().setPrinterChoice([&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QStringList lines{QStringLiteral("<b>pierwszy</b> wiersz")};
        for (int i = 0; i < 90; ++i)
            lines << QStringLiteral("<i>dalszy</i> tekst");
        lines << QStringLiteral("dlugi ").repeated(60) + QStringLiteral("OSTATNIE");
        TestWindow::setPanes(*window, QString(), lines.join(QStringLiteral("\r\n")));
        window->panes().body()->setFocus();
        // The header's title is the window's caption, which follows the panes: set once they hold the text.
        window->setWindowTitle(QStringLiteral("Próbny tytuł"));
        dialogs->confirmAnswers.enqueue(DialogService::Answer::Yes);
        QAction *print = window->commands().action(QStringLiteral("MMNU_P_Print"));
        QVERIFY(print && print->isEnabled());
        print->trigger();
        QVERIFY(QFile::exists(pdf));

        // -layout keeps each line number at the start of its line; "-" sends the text to standard
        // output.
        const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
        const auto has = [&](const QString &pattern) {
            return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).hasMatch();
        };
        QVERIFY(has(QStringLiteral("pierwszy</b> wiersz")));
        QCOMPARE(has(QStringLiteral("^\\s*1\\s+<b>pierwszy")), lineNumbers);
        // Line numbers are checked on the first line and on the last, long line.
        QCOMPARE(has(QStringLiteral("^\\s*92\\s+dlugi")), lineNumbers);
        QCOMPARE(has(QStringLiteral("OSTATNIE")), wrapped);
        QCOMPARE(text.contains(QStringLiteral("Próbny tytuł")), title);
        QCOMPARE(text.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))), date);
        QCOMPARE(text.contains(QStringLiteral("Strona 1")), pageNumbers);
        QCOMPARE(text.contains(QStringLiteral("Strona 2")), pageNumbers);
        // Colour means any clearly saturated pixel on page 1; with colour printing off, none may
        // appear.
        QCOMPARE(hasColour(pdf, dir.filePath(QStringLiteral("page"))), colour);
    }
};

QTEST_MAIN(TestPrintOptions)
#include "tst_printoptions.moc"
