// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NameDialog.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/DialogButtons.h"

// Builds an icon beside a framed label and edit field, with OK and Cancel below; setup() must then
// be called to fill in the caption, label and text.
NameDialog::NameDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TDlg_Rename"));
    setWindowTitle(QStringLiteral("Zmiana nazwy pliku"));

    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    m_label = new QLabel(QStringLiteral("&Nowa nazwa pliku:"), frame);
    m_label->setObjectName(QStringLiteral("Label_Etykieta"));
    m_edit = new QLineEdit(frame);
    m_edit->setObjectName(QStringLiteral("Edit_Nazwa"));
    // With the buddy set, the "&N" mnemonic in the label moves focus to the edit field.
    m_label->setBuddy(m_edit);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_label);
    frameLayout->addWidget(m_edit);

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(frame, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DialogButtons::ok(this));
    buttons->addWidget(DialogButtons::cancel(this));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The size is fixed at the larger of 280×113 and the layout's size hint, so the user cannot
    // resize the dialog, and long content still fits.
    setFixedSize(qMax(280, sizeHint().width()), qMax(113, sizeHint().height()));
    // Called last, once the OK and Cancel buttons exist, so the cursor rule reaches them.
    DialogButtons::applyCursor(this);
}

void NameDialog::setup(const QString &caption, const QString &label, const QString &text)
{
    setWindowTitle(caption);
    m_label->setText(label);
    m_edit->setText(text);
    // With the whole text selected and focused, typing replaces the old name at once.
    m_edit->selectAll();
    m_edit->setFocus();
}

QString NameDialog::text() const
{
    return m_edit->text();
}
