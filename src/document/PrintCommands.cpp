#include "document/PrintCommands.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciprinter.h>

#include "workbench/Workbench.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "platform/DialogService.h"

PrintCommands::PrintCommands(Workbench &window)
    : QObject(window.dialogParent())
    , m_window(window)
{
    m_pageSetup = [](QPrinter &printer, QWidget *parent) {
        QPageSetupDialog dialog(&printer, parent);
        dialog.exec();
    };
    m_choice = [](QPrinter &printer, QWidget *parent) {
        if (!QPrinterInfo::defaultPrinter().isNull() && !printer.printerName().isEmpty())
            return true;
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    m_background = [this](QRgb color) { whitenPanes(color); };
}

PrintCommands::~PrintCommands() = default;

void PrintCommands::printerSetup()
{
    if (!m_printer)
        m_printer = std::make_unique<QsciPrinter>(QPrinter::HighResolution);
    m_pageSetup(*m_printer, m_window.dialogParent());
}

void PrintCommands::whitenPanes(QRgb color)
{
    if (!m_window.panes().hasPanes())
        return;
    for (EditorPane *pane : {m_window.panes().head(), m_window.panes().body()}) {
        pane->setPaper(QColor(color));
        if (QsciLexer *lexer = pane->lexer()) {
            lexer->setDefaultPaper(QColor(color));
            lexer->setPaper(QColor(color));
        }
    }
}

void PrintCommands::MMNU_P_PrintClick()
{
    if (!m_window.panes().hasPanes())
        return;
    EditorPane *pane = m_window.panes().ruleB();
    if (Confirm(QStringLiteral("Konieczne potwierdzenie!"), QStringLiteral("Wydrukować bieżący skrypt?"))
        != DialogService::Answer::Yes)
        return;
    m_background(qRgb(255, 255, 255));
    if (!m_printer)
        m_printer = std::make_unique<QsciPrinter>(QPrinter::HighResolution);
    if (!m_choice(*m_printer, m_window.dialogParent()))
        return;
    if (!m_printer->printRange(pane))
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"),
                   QStringLiteral("Nie można wydrukować skryptu."));
}
