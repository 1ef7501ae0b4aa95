// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PanePrinter.h"

#include <QFontMetrics>
#include <QPainter>
#include <Qsci/qsciscintilla.h>

// Keeps the options and date for formatPage; the wrap mode is set here, so printRange lays out the
// text with wrapping as options.wrap says.
void PanePrinter::setOptions(const PrintOptions &options, QDate date)
{
    m_options = options;
    m_date = date;
    setWrapMode(options.wrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
}

QString PanePrinter::dateText(QDate date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString PanePrinter::pageText(int pageNumber)
{
    // The footer text: page 3 gives "Strona 3".
    return QStringLiteral("Strona %1").arg(pageNumber);
}

bool PanePrinter::printPane(QsciScintilla *editor)
{
    // Scintilla prints only a line-number margin, and only one that is shown.
    const int numbersWidth = editor->marginWidth(0);
    const bool numbers = editor->marginLineNumbers(0);
    editor->setMarginLineNumbers(0, m_options.lineNumbers);
    // A hidden margin gets the width of "9999", so numbers up to four digits fit; with numbers
    // off, the margin is shrunk to nothing.
    if (m_options.lineNumbers && numbersWidth == 0)
        editor->setMarginWidth(0, QStringLiteral("9999"));
    else if (!m_options.lineNumbers)
        editor->setMarginWidth(0, 0);
    // Colour mode keeps the highlighting colours on a white page; otherwise every character prints
    // black on white.
    editor->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                          m_options.color ? QsciScintillaBase::SC_PRINT_COLOURONWHITE
                                          : QsciScintillaBase::SC_PRINT_BLACKONWHITE);
    // A zero result from printRange counts as a failed print.
    const bool printed = printRange(editor) != 0;
    editor->setMarginLineNumbers(0, numbers);
    editor->setMarginWidth(0, numbersWidth);
    return printed;
}

void PanePrinter::formatPage(QPainter &painter, bool drawing, QRect &area, int pageNumber)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    painter.save();
    painter.setFont(font);
    // Measured on the painter's device, so the height is in the printer's own units.
    const int line = QFontMetrics(font, painter.device()).height();
    const int gap = line / 2;
    painter.setPen(Qt::black);

    QString left, right;
    if (m_options.titleInHeader)
        left = m_options.title;
    if (m_options.dateInHeader)
        right = dateText(m_date);
    if (m_options.titleInHeader || m_options.dateInHeader) {
        const QRect header(area.left(), area.top(), area.width(), line);
        if (drawing) {
            painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, left);
            painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, right);
            painter.drawLine(header.bottomLeft() + QPoint(0, gap / 2), header.bottomRight() + QPoint(0, gap / 2));
        }
        area.setTop(header.bottom() + gap);
    }
    if (m_options.pageNumbers) {
        const QRect footer(area.left(), area.bottom() - line, area.width(), line);
        if (drawing)
            painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter, pageText(pageNumber));
        area.setBottom(footer.top() - gap);
    }
    // Puts back the font and pen so Scintilla's own drawing of the text is not affected.
    painter.restore();
}
