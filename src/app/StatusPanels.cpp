// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusPanels.h"

#include <QLabel>

StatusPanels::StatusPanels(QWidget *parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(true);
    const struct {
        const char *text;
        int width;
        Qt::Alignment align;
    } design[5] = {
        {"brak zmian", 90, Qt::AlignCenter},
        {"linia ", 55, Qt::AlignLeft | Qt::AlignVCenter},
        {"kol.", 55, Qt::AlignLeft | Qt::AlignVCenter},
        {"wstawianie", 75, Qt::AlignCenter},
        {"Podpowiedź: ", 50, Qt::AlignLeft | Qt::AlignVCenter},
    };
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(QString::fromUtf8(design[i].text), this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setAlignment(design[i].align);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // The design widths are the least a panel gets; a text that needs more widens it.
        label->setMinimumWidth(design[i].width);
        // addPermanentWidget keeps the panels visible while Qt shows transient messages
        addPermanentWidget(label, i == 4 ? 1 : 0);
        m_panels[i] = label;
    }
    m_encoding = new QLabel(this);
    m_encoding->setObjectName(QStringLiteral("StatusEncoding"));
    m_encoding->setAlignment(Qt::AlignCenter);
    m_encoding->setFrameShape(QFrame::Panel);
    m_encoding->setFrameShadow(QFrame::Sunken);
    m_encoding->setStatusTip(QStringLiteral("Kodowanie znaków pliku skryptu"));
    m_encoding->setToolTip(m_encoding->statusTip());
    addPermanentWidget(m_encoding);
    m_encoding->hide();
    // The two texts the first and fourth panels alternate between fit from the start, so
    // the panels do not jump when the text changes.
    fitText(0, QStringLiteral("zmodyfikowany"));
    fitText(3, QStringLiteral("nadpisywanie"));
}

void StatusPanels::fitText(int index, const QString &text)
{
    QLabel *label = m_panels[index];
    const QMargins m = label->contentsMargins();
    const int needed = label->fontMetrics().horizontalAdvance(text) + m.left() + m.right()
                       + 2 * label->margin() + label->fontMetrics().averageCharWidth();
    if (needed > label->minimumWidth())
        label->setMinimumWidth(needed);
}

QString StatusPanels::panelText(int index) const
{
    return m_panels[index]->text();
}

void StatusPanels::setPanelText(int index, const QString &text)
{
    if (index < 4)
        fitText(index, text); // panels only widen: a line count that shrinks does not jitter
    m_panels[index]->setText(text);
}

void StatusPanels::showHint(const QString &hint)
{
    QString line = hint;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    m_panels[4]->setText(QStringLiteral("Podpowiedź: ") + line);
}

void StatusPanels::setEncodingText(const QString &text)
{
    m_encoding->setText(text);
    m_encoding->setVisible(!text.isEmpty());
}

QString StatusPanels::encodingText() const
{
    return m_encoding->text();
}
