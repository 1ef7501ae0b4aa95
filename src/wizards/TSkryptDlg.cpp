// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/TSkryptDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

// Editable language and type boxes sit above a comments box. Changes to the language text update
// the type through Lista_JezykChange.
TSkryptDlg::TSkryptDlg(QWidget *parent)
    : WizardDialog(parent, QStringLiteral("TSkryptDlg"), QStringLiteral("Nagłówek skryptu"), 395,
                   Keys::EscAndEnter)
{
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("Lista_Jezyk"));
    // Editable, so any language may be typed; the list only offers suggestions.
    m_language->setEditable(true);
    m_language->addItems({QStringLiteral("JavaScript"), QStringLiteral("JavaScript1.1"),
                          QStringLiteral("JavaScript1.2"), QStringLiteral("JScript"),
                          QStringLiteral("LiveScript"), QStringLiteral("VBScript")});
    // This runs before the change signal is connected, so choosing JavaScript here does not call
    // Lista_JezykChange; the type starts from its own index 0.
    m_language->setCurrentIndex(0);
    // The type follows the language as typed: completing "J" to "JavaScript" would change it.
    m_language->setCompleter(nullptr);
    setControlHelp(m_language, 397);

    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("LST_TYP"));
    // Also editable, so a type outside the list can be typed or kept.
    m_type->setEditable(true);
    m_type->addItems({QStringLiteral("text/javascript"), QStringLiteral("text/tcl"),
                      QStringLiteral("text/vbscript")});
    m_type->setCurrentIndex(0);
    setControlHelp(m_type, 399);

    m_comments = new QPlainTextEdit(this);
    m_comments->setObjectName(QStringLiteral("MEM_Comments"));
    // Tab moves to the next control instead of inserting a tab character into the comments.
    m_comments->setTabChangesFocus(true);
    m_comments->setFixedHeight(110);
    setControlHelp(m_comments, 398);

    auto *languageLabel = new QLabel(QStringLiteral("&Język:"), this);
    languageLabel->setBuddy(m_language);
    auto *typeLabel = new QLabel(QStringLiteral("&Typ:"), this);
    typeLabel->setBuddy(m_type);
    auto *commentsLabel =
        new QLabel(QStringLiteral("Ko&mentarze (użyj tego pola do wprowadzenia np. opisu)"), this);
    commentsLabel->setBuddy(m_comments);

    auto *grid = new QGridLayout;
    grid->addWidget(languageLabel, 0, 0);
    grid->addWidget(m_language, 0, 1);
    grid->addWidget(typeLabel, 1, 0);
    grid->addWidget(m_type, 1, 1);
    grid->addWidget(commentsLabel, 2, 0, 1, 2);
    grid->addWidget(m_comments, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 220);

    // currentTextChanged fires on each edit of the editable text as well as on picks from the
    // list, so the type follows the language as it is typed.
    connect(m_language, &QComboBox::currentTextChanged, this, &TSkryptDlg::Lista_JezykChange);
    finish(grid);
}

// When ScriptBlock::typeForLanguage has no type for the text, the type box keeps whatever it held,
// including a type typed by hand.
void TSkryptDlg::Lista_JezykChange(const QString &language)
{
    if (const auto type = ScriptBlock::typeForLanguage(language))
        m_type->setCurrentText(*type);
}

// All three texts are returned as shown, including a language or type not in the lists.
ScriptBlock::HeaderValues TSkryptDlg::values() const
{
    return {m_language->currentText(), m_type->currentText(), m_comments->toPlainText()};
}

// Gives nullopt unless the dialog is accepted.
std::optional<ScriptBlock::HeaderValues> TSkryptDlg::ask(QWidget *parent)
{
    TSkryptDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}
