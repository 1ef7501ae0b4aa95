// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/HeadlinerDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "library/builtin/Catalogue.h"
#include "platform/DialogButtons.h"

namespace {

// Used when a row's wait text is not a whole number, which includes the empty row.
constexpr int defaultWait = 1000;

// Sets the objectName and returns the same pointer, so widgets can be created and named in the
// member initialiser list.
template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

HeadlinerDialog::HeadlinerDialog(QWidget *parent)
    : QDialog(parent),
      m_text(named(new QLineEdit, "EDT_HL_Text")),
      m_url(named(new QLineEdit, "EDT_HL_URL")),
      m_window(named(new QComboBox, "LST_Window")),
      m_effect(named(new QComboBox, "LST_Effect")),
      m_wait(named(new QSpinBox, "SPN_Time"))
{
    setObjectName(QStringLiteral("THeadLinDlg"));
    setWindowTitle(QStringLiteral("Ustawienia Headlinera"));
    // Editable, so a frame name that is not among the list items can be typed in.
    m_window->setEditable(true);
    m_window->addItems(Catalogue::choices(QStringLiteral("LST_Window")));
    m_effect->addItems(Catalogue::choices(QStringLiteral("LST_Effect")));
    // A value outside 10 to 10000 is clamped by the spinner, including one coming from setRow.
    m_wait->setRange(10, 10000);
    m_wait->setSingleStep(50);
    m_wait->setGroupSeparatorShown(false);

    // Room for a typical address without scrolling the field.
    const int fieldWidth = m_url->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 52;
    m_text->setMinimumWidth(fieldWidth);
    m_url->setMinimumWidth(fieldWidth);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Tekst:"), m_text);
    form->addRow(QStringLiteral("&URL (lub mailto):"), m_url);
    form->addRow(QStringLiteral("Okno docelowe (nazwa ramki):"), m_window);
    form->addRow(QStringLiteral("&Efekt:"), m_effect);
    form->addRow(QStringLiteral("Czas oczeki&wania:"), m_wait);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DialogButtons::ok(this));
    buttons->addWidget(DialogButtons::cancel(this));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // An empty row clears the fields and puts the default wait in before the size is measured. The
    // dialog is then fixed at that size.
    setRow({});
    setFixedSize(sizeHint());
    DialogButtons::applyCursor(this);
}

void HeadlinerDialog::setRow(const HeadlinerRow &row)
{
    m_text->setText(row.text);
    m_url->setText(row.url);
    // findText returns -1 for text that is not an item, which leaves the combo with no selection.
    m_effect->setCurrentIndex(m_effect->findText(row.effect));
    m_window->setCurrentIndex(m_window->findText(row.window));
    // A window name that is not a list item is not restored: the edit text is cleared instead.
    if (m_window->currentIndex() < 0)
        m_window->setEditText(QString());
    bool ok = false;
    // The wait is trimmed before parsing, so " 500 " gives 500 while "" or "abc" gives 1000.
    const int wait = row.wait.trimmed().toInt(&ok);
    m_wait->setValue(ok ? wait : defaultWait);
}

HeadlinerRow HeadlinerDialog::row() const
{
    // With no effect selected, the first LST_Effect item from the catalogue is used instead.
    const QString effect = m_effect->currentIndex() < 0 ? Catalogue::choices(QStringLiteral("LST_Effect")).value(0)
                                                        : m_effect->currentText();
    // The window is the current text, so a typed frame name counts. The wait is written back as a
    // decimal string.
    return {m_text->text(), m_url->text(), effect, m_window->currentText(), QString::number(m_wait->value())};
}
