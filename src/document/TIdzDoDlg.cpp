// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TIdzDoDlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/DialogButtons.h"

TIdzDoDlg::TIdzDoDlg(int lineCount, int currentLine, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TIdzDoDlg"));
    // The title gives the highest line allowed, e.g. "Max. 120" for 120 lines.
    setWindowTitle(QStringLiteral("Max. %1").arg(lineCount));
    setModal(true);

    auto *label = new QLabel(QStringLiteral("Skok do linii numer:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_spin = new QSpinBox(this);
    m_spin->setObjectName(QStringLiteral("Spin_Linia"));
    // qMax(1, …) keeps the range valid when lineCount is zero or negative. The start value is
    // clamped into it: with 120 lines, a caret line of 500 shows 120 and a caret line of 0 shows
    // 1.
    m_spin->setRange(1, qMax(1, lineCount));
    m_spin->setValue(qBound(1, currentLine, qMax(1, lineCount)));
    m_spin->setMinimumWidth(90);
    label->setBuddy(m_spin);

    auto *fields = new QHBoxLayout;
    fields->addWidget(label);
    fields->addWidget(m_spin, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DialogButtons::ok(this));
    buttons->addWidget(DialogButtons::cancel(this));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    DialogButtons::applyCursor(this);

    // Esc and Enter are the dialog's before any control sees them.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // Only the children present at this point get the filter; a widget added later would not.
    installEventFilter(this);
    // The selected number is replaced by whatever the user types.
    m_spin->selectAll();
}

int TIdzDoDlg::line() const
{
    return m_spin->value();
}

bool TIdzDoDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool plain = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    // Esc with Shift, Ctrl or Alt is not taken here and goes on as usual.
    if (key->key() == Qt::Key_Escape && plain) {
        reject();
        return true;
    }
    // Enter in the number field counts with any modifier; elsewhere only on its own.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (plain || watched == m_spin)) {
        // Commits text still being typed, so line() returns the typed number and not the spin
        // box's last committed value.
        m_spin->interpretText();
        accept();
        return true;
    }
    // Other keys are not consumed, so the controls still get them.
    return false;
}

void TIdzDoDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Repeated on show because the focus and selection set in the constructor do not last until
    // the dialog appears.
    m_spin->setFocus();
    m_spin->selectAll();
}
