// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PrintCommands.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "workbench/Workbench.h"
#include "document/EditorPane.h"
#include "document/PanePrinter.h"
#include "document/PaneRules.h"
#include "platform/DialogService.h"

// Default dialogs and options are installed here; the setters can replace each of them later.
PrintCommands::PrintCommands(Workbench &window)
    : QObject(window.dialogParent())
    , m_window(window)
{
    m_pageSetup = [](QPrinter &printer, QWidget *parent) {
        QPageSetupDialog dialog(&printer, parent);
        dialog.exec();
    };
    m_choice = [](QPrinter &printer, QWidget *parent) {
        // Prints without asking when the system has a default printer and this printer already has
        // a name; otherwise the print dialog decides.
        if (!QPrinterInfo::defaultPrinter().isNull() && !printer.printerName().isEmpty())
            return true;
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    // The struct's defaults: everything on, with an empty title.
    m_options = [] { return PrintOptions{}; };
}

PrintCommands::~PrintCommands() = default;

PanePrinter &PrintCommands::printer()
{
    // Made on first use and then kept, so a set-up made by printerSetup still applies when
    // printing.
    if (!m_printer)
        m_printer = std::make_unique<PanePrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void PrintCommands::printerSetup()
{
    m_pageSetup(printer(), m_window.dialogParent());
}

void PrintCommands::MMNU_P_PrintClick()
{
    if (!m_window.panes().hasPanes())
        return;
    // The pane is chosen before the box opens, because rule B reads the keyboard focus at that
    // moment.
    EditorPane *pane = m_window.panes().ruleB();
    if (Confirm(QStringLiteral("Konieczne potwierdzenie!"), QStringLiteral("Wydrukować bieżący skrypt?"))
        != DialogService::Answer::Yes)
        return;
    if (m_background)
        m_background(qRgb(255, 255, 255));
    if (!m_choice(printer(), m_window.dialogParent()))
        return;
    // The options are read at printing time, and the date is the current date.
    printer().setOptions(m_options());
    if (!printer().printPane(pane))
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"),
                   QStringLiteral("Nie można wydrukować skryptu."));
}
