// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <Qsci/qsciprinter.h>

#include "document/PrintOptions.h"

class QsciScintilla;

// A printer that lays the pages out as the print options say: a header with the title and the
// date, a footer with the page number, wrapping, colours and line numbers.
class PanePrinter : public QsciPrinter
{
public:
    explicit PanePrinter(PrinterMode mode = HighResolution) : QsciPrinter(mode) {}

    void setOptions(const PrintOptions &options, QDate date = QDate::currentDate());
    // Prints the editor's whole text; the editor's margins and print mode are put back after.
    bool printPane(QsciScintilla *editor);

    void formatPage(QPainter &painter, bool drawing, QRect &area, int pageNumber) override;

    static QString dateText(QDate date);
    static QString pageText(int pageNumber);

private:
    PrintOptions m_options;
    QDate m_date;
};
