// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/TJSAlarmDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds three kind buttons in a group box above a two-column grid of labels and fields, then
// checks the alert button and calls kindChosen so the default field starts in the state that
// matches the checked kind.
TJSAlarmDlg::TJSAlarmDlg(QWidget *parent)
    : WizardDialog(parent, QStringLiteral("TJSAlarmDlg"), QStringLiteral("Okienko dialogowe"), 140,
                   Keys::EscAndEnter)
{
    auto *kinds = new QGroupBox(this);
    // Each button's toggled signal reaches kindChosen, so one click calls it twice: once for the
    // button turning off and once for the one turning on. Both calls read the current state and
    // end the same way.
    auto radio = [&](const char *name, const QString &caption, int help) {
        auto *r = new QRadioButton(caption, kinds);
        r->setObjectName(QString::fromLatin1(name));
        setControlHelp(r, help);
        connect(r, &QRadioButton::toggled, this, &TJSAlarmDlg::kindChosen);
        return r;
    };
    // The ampersand in each caption marks its keyboard shortcut letter. The third argument is
    // passed unchanged to setControlHelp.
    m_alert = radio("Radio_Alarm", QStringLiteral("&Ostrzeżenie"), 150);
    m_confirm = radio("Radio_Confirm", QStringLiteral("I&nformacja"), 160);
    m_prompt = radio("RAD_Prompt", QStringLiteral("Za&pytanie"), 165);
    auto *kindsLayout = new QVBoxLayout(kinds);
    kindsLayout->addWidget(m_alert);
    kindsLayout->addWidget(m_confirm);
    kindsLayout->addWidget(m_prompt);

    m_message = new QLineEdit(this);
    m_message->setObjectName(QStringLiteral("Edit_Message"));
    m_message->setToolTip(QStringLiteral("Wiadomość"));
    m_message->setMinimumWidth(260);
    setControlHelp(m_message, 170);
    m_default = new QLineEdit(this);
    m_default->setObjectName(QStringLiteral("EDT_DEfault"));
    m_default->setToolTip(QStringLiteral("Wiadomość"));
    setControlHelp(m_default, 175);

    // The buddy link makes the label's shortcut letter move the focus to its field; the default
    // label is kept as a member so kindChosen can grey it out too.
    auto *messageLabel = new QLabel(QStringLiteral("&Informacja:"), this);
    messageLabel->setBuddy(m_message);
    m_defaultLabel = new QLabel(QStringLiteral("&Domyślny:"), this);
    m_defaultLabel->setBuddy(m_default);

    auto *grid = new QGridLayout;
    grid->addWidget(kinds, 0, 0, 1, 2);
    grid->addWidget(messageLabel, 1, 0);
    grid->addWidget(m_message, 1, 1);
    grid->addWidget(m_defaultLabel, 2, 0);
    grid->addWidget(m_default, 2, 1);

    m_alert->setChecked(true);
    kindChosen();
    finish(grid);
}

// Only a prompt takes a default text, so its label and field are enabled only while the prompt
// button is checked.
void TJSAlarmDlg::kindChosen()
{
    const bool prompt = m_prompt->isChecked();
    m_defaultLabel->setEnabled(prompt);
    m_default->setEnabled(prompt);
}

// The kind is tested prompt first, then confirm, and falls back to Alert. The default text is
// copied for every kind, so text typed before switching away from prompt is still returned.
DialogBoxValues TJSAlarmDlg::values() const
{
    DialogBoxValues v;
    v.kind = m_prompt->isChecked()    ? DialogBoxValues::Kind::Prompt
             : m_confirm->isChecked() ? DialogBoxValues::Kind::Confirm
                                      : DialogBoxValues::Kind::Alert;
    v.message = m_message->text();
    v.defaultText = m_default->text();
    return v;
}

// Any result but Accepted gives nullopt; the values are read while the dialog still exists.
std::optional<DialogBoxValues> TJSAlarmDlg::ask(QWidget *parent)
{
    TJSAlarmDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}
