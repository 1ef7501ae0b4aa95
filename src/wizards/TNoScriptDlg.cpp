// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/TNoScriptDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// The NOSCRIPT layout is built first. Comment mode then changes the title, label and help, and
// clears the text. NoScript mode hides the two script buttons, so there values() always reports
// JavaScript.
TNoScriptDlg::TNoScriptDlg(Mode mode, QWidget *parent)
    : WizardDialog(parent, QStringLiteral("TNoScriptDlg"), QStringLiteral("Znacznik <NOSCRIPT>"),
                   391, Keys::EscOnly)
{
    m_title = new QLabel(
        QStringLiteral("Informacja, wyświetlana w &przeglądarkach bez obsługi skryptów"), this);
    m_title->setObjectName(QStringLiteral("LBL_Title"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("MEM_NoScript"));
    // The default message is only kept in NoScript mode; Comment mode clears it below.
    m_text->setPlainText(
        QStringLiteral("Ta strona używa skryptów. Jeśli chcesz zobaczyć ją w działaniu \n"
                       "ściągnij sobie najnowszą wersję Netscape Navigator lub Microsoft \n"
                       "Internet Explorer."));
    m_text->setMinimumWidth(420);
    m_title->setBuddy(m_text);
    setControlHelp(m_text, 392);

    m_js = new QRadioButton(QStringLiteral("Tryb JavaScript"), this);
    m_js->setObjectName(QStringLiteral("RAD_JS"));
    // Both buttons share this dialog as parent, so they exclude each other. JavaScript starts
    // checked.
    m_js->setChecked(true);
    m_vb = new QRadioButton(QStringLiteral("Tryb VBScript"), this);
    m_vb->setObjectName(QStringLiteral("RAD_VB"));
    setControlHelp(m_js, 387);
    setControlHelp(m_vb, 387);

    auto *radios = new QHBoxLayout;
    radios->addWidget(m_js);
    radios->addWidget(m_vb);
    radios->addStretch();

    auto *column = new QVBoxLayout;
    column->addWidget(m_title);
    column->addWidget(m_text);
    column->addLayout(radios);

    if (mode == Mode::Comment) {
        setWindowTitle(QStringLiteral("Komentarz"));
        m_title->setText(QStringLiteral("Dodaj swój komentarz poniżej"));
        setHelpTopic(380);
        setControlHelp(m_text, 385);
        m_text->clear();
        // The fixed height differs by mode: 110 for a comment and 140 for NOSCRIPT text.
        m_text->setFixedHeight(110);
    } else {
        m_js->hide();
        m_vb->hide();
        m_text->setFixedHeight(140);
    }
    finish(column);
}

// The mode is VBScript only when that button is checked, otherwise JavaScript.
TNoScriptDlg::Values TNoScriptDlg::values() const
{
    return {m_text->toPlainText(), m_vb->isChecked() ? ScriptBlock::CommentMode::VBScript
                                                     : ScriptBlock::CommentMode::JavaScript};
}

// Gives nullopt unless the dialog is accepted; the mode only picks the layout.
std::optional<TNoScriptDlg::Values> TNoScriptDlg::ask(Mode mode, QWidget *parent)
{
    TNoScriptDlg dialog(mode, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}
