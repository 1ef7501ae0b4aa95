// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/TFTextDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

TFTextDlg::TFTextDlg(QWidget *parent)
    : WizardDialog(parent, QStringLiteral("TFTextDlg"), QStringLiteral("Textarea"), 890,
                   Keys::EscOnly)
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Edit_Nazwa"));
    setControlHelp(m_name, 900);
    // Both spin boxes share help topic 910, range from 0 to 2048 and step by 2.
    auto spin = [this](const char *name) {
        auto *s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, 2048);
        s->setSingleStep(2);
        setControlHelp(s, 910);
        return s;
    };
    m_columns = spin("Spin_Cols");
    m_rows = spin("Spin_Rows");
    m_wrap = new QComboBox(this);
    m_wrap->setObjectName(QStringLiteral("Lista_Zawijanie"));
    m_wrap->addItems({QStringLiteral("wyłączone"), QStringLiteral("wirtualne"),
                      QStringLiteral("fizyczne")});
    // No wrapping mode is chosen at first.
    m_wrap->setCurrentIndex(-1);
    setControlHelp(m_wrap, 920);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("MEM_Text"));
    // The default-text box keeps a fixed height of 100 pixels.
    m_text->setFixedHeight(100);
    setControlHelp(m_text, 930);

    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto *grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("&Nazwa:"), m_name), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Kol&umn:"), m_columns), 1, 0);
    grid->addWidget(m_columns, 1, 1);
    grid->addWidget(label(QStringLiteral("Wie&rszy:"), m_rows), 1, 2);
    grid->addWidget(m_rows, 1, 3);
    grid->addWidget(label(QStringLiteral("Za&wijanie:"), m_wrap), 2, 0);
    grid->addWidget(m_wrap, 2, 1, 1, 3);
    // The label spans all four columns above the text box, which spans them too.
    grid->addWidget(label(QStringLiteral("Domyślny &tekst:"), m_text), 3, 0, 1, 4);
    grid->addWidget(m_text, 4, 0, 1, 4);
    // Minimum widths for the two spin-box columns.
    grid->setColumnMinimumWidth(1, 90);
    grid->setColumnMinimumWidth(3, 90);
    finish(grid);
}

TextAreaValues TFTextDlg::values() const
{
    TextAreaValues v;
    v.name = m_name->text();
    v.columns = m_columns->value();
    v.rows = m_rows->value();
    // The combo index is shifted by one: no choice gives None, and indices 0, 1, 2 give Wrap(1),
    // Wrap(2), Wrap(3).
    v.wrap = m_wrap->currentIndex() < 0 ? TextAreaValues::Wrap::None
                                        : TextAreaValues::Wrap(m_wrap->currentIndex() + 1);
    // The default text as typed, with LF line breaks.
    v.text = m_text->toPlainText();
    return v;
}

std::optional<TextAreaValues> TFTextDlg::ask(QWidget *parent)
{
    // The dialog lives on the stack; values are read only when it is accepted.
    TFTextDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}
