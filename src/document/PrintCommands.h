// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRgb>
#include <functional>
#include <memory>

#include "document/PrintOptions.h"

class Workbench;
class QPrinter;
class QWidget;
class PanePrinter;

// Printer set-up and printing of the pane of rule B. One printer object keeps the set-up
// between the two commands.
class PrintCommands : public QObject
{
    Q_OBJECT
public:
    explicit PrintCommands(Workbench &window);
    ~PrintCommands() override;

    // The set-up dialog; by default the platform's page set-up dialog.
    using PageSetup = std::function<void(QPrinter &printer, QWidget *parent)>;
    // Where the printout goes, just before printing; false cancels. By default the system's
    // default printer, or the print dialog when the system has none.
    using PrinterChoice = std::function<bool(QPrinter &printer, QWidget *parent)>;
    // Turns the default background of the shared editor settings white.
    using Background = std::function<void(QRgb color)>;
    // The print options at the moment of printing; by default everything on.
    using Options = std::function<PrintOptions()>;

    void setPageSetup(PageSetup f) { m_pageSetup = std::move(f); }
    void setPrinterChoice(PrinterChoice f) { m_choice = std::move(f); }
    void setBackground(Background f) { m_background = std::move(f); }
    void setOptions(Options f) { m_options = std::move(f); }

    void printerSetup();       // MMNU_P_PrintSettings
    void MMNU_P_PrintClick();  // MMNU_P_Print, BTN_Drukuj

private:
    PanePrinter &printer();

    Workbench &m_window;
    std::unique_ptr<PanePrinter> m_printer;
    PageSetup m_pageSetup;
    PrinterChoice m_choice;
    Background m_background;
    Options m_options;
};
