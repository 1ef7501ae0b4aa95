// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/TFSelectDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Calls a callback on every key release of the object it watches; returning false lets the event
// carry on to that object.
class KeyReleaseWatcher final : public QObject
{
public:
    KeyReleaseWatcher(QObject *parent, std::function<void()> onRelease)
        : QObject(parent), m_onRelease(std::move(onRelease)) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Any key release, e.g. after an arrow key moves the current row, brings the option field
        // in line with the list.
        if (event->type() == QEvent::KeyRelease)
            m_onRelease();
        return false;
    }

private:
    std::function<void()> m_onRelease;
};
} // namespace

// Return in the option and value fields is connected to add, and Keys::EscOnly is passed here.
TFSelectDlg::TFSelectDlg(QWidget *parent)
    : WizardDialog(parent, QStringLiteral("TFSelectDlg"), QStringLiteral("Lista wyboru"), 820,
                   Keys::EscOnly)
{
    auto field = [this](const char *name, int help) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        setControlHelp(e, help);
        return e;
    };
    m_name = field("Edit_Nazwa", 830);
    m_option = field("EDT_Elem", 860);
    m_value = field("EDT_Value", 870);
    connect(m_option, &QLineEdit::returnPressed, this, &TFSelectDlg::add);
    connect(m_value, &QLineEdit::returnPressed, this, &TFSelectDlg::add);

    m_size = new QSpinBox(this);
    m_size->setObjectName(QStringLiteral("Spin_Rozmiar"));
    // Size ranges from 1 to 100 and starts at 8, as SelectList::Values does.
    m_size->setRange(1, 100);
    m_size->setValue(8);
    setControlHelp(m_size, 840);
    m_multiple = new QCheckBox(QStringLiteral("Wybiera&nie wielu"), this);
    m_multiple->setObjectName(QStringLiteral("Check_Multiple"));
    setControlHelp(m_multiple, 850);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Lista_Elementy"));
    m_list->setMinimumSize(220, 150);
    setControlHelp(m_list, 880);
    connect(m_list, &QListWidget::itemClicked, this, &TFSelectDlg::showChosen);
    // The watcher's parent is the list, so it is deleted along with the list.
    m_list->installEventFilter(new KeyReleaseWatcher(m_list, [this] { showChosen(); }));

    auto button = [this](const char *name, const QString &text, const QString &hint) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hint);
        b->setMinimumWidth(32);
        return b;
    };
    QToolButton *addButton = button("Przycisk_Dodaj", QStringLiteral("+"),
                                    QStringLiteral("Dodanie opcji do listy"));
    QToolButton *removeButton = button("Przycisk_Usun", QStringLiteral("−"),
                                       QStringLiteral("Usunięcie opcji z listy"));
    QToolButton *clearButton = button("Przycisk_Wyczysc", QStringLiteral("×"),
                                      QStringLiteral("Skasowanie listy opcji"));
    QToolButton *sortButton = button("BTN_Sort", QStringLiteral("A-Z"), QStringLiteral("Sortuj"));
    QToolButton *upButton = button("MoveUpButton", QStringLiteral("↑"),
                                   QStringLiteral("Przesuń w górę"));
    QToolButton *downButton = button("MoveDownButton", QStringLiteral("↓"),
                                     QStringLiteral("Przesuń w dół"));
    connect(addButton, &QToolButton::clicked, this, &TFSelectDlg::add);
    // Removal and both moves share the signature int(QStringList &, int) and go through edit.
    connect(removeButton, &QToolButton::clicked, this, [this] { edit(&SelectList::remove); });
    // Clearing leaves an empty list with no entry chosen.
    connect(clearButton, &QToolButton::clicked, this, [this] { setEntries({}, -1); });
    connect(sortButton, &QToolButton::clicked, this, [this] {
        // Sorting rebuilds the list and leaves no entry chosen.
        QStringList list = entries();
        SelectList::sort(list);
        setEntries(list, -1);
    });
    connect(upButton, &QToolButton::clicked, this, [this] { edit(&SelectList::moveUp); });
    connect(downButton, &QToolButton::clicked, this, [this] { edit(&SelectList::moveDown); });

    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto *grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("&Nazwa"), m_name), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("&Rozmiar:"), m_size), 1, 0);
    grid->addWidget(m_size, 1, 1);
    grid->addWidget(m_multiple, 1, 2);
    grid->addWidget(label(QStringLiteral("Op&cja:"), m_option), 2, 0);
    grid->addWidget(m_option, 2, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("War&tość:"), m_value), 3, 0);
    grid->addWidget(m_value, 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    auto *tools = new QVBoxLayout;
    for (QToolButton *b : {addButton, removeButton, clearButton, sortButton, upButton, downButton})
        tools->addWidget(b);
    tools->addStretch();
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    listRow->addLayout(tools);

    auto *column = new QVBoxLayout;
    column->addLayout(grid);
    column->addLayout(listRow);
    finish(column);
}

void TFSelectDlg::add()
{
    // An empty option gives an empty entry; nothing is added, and both fields keep their text.
    const QString entry = SelectList::entry(m_option->text(), m_value->text());
    if (entry.isEmpty())
        return;
    m_list->addItem(entry);
    // Both fields are emptied and the focus goes back to the option field, ready for the next
    // entry.
    m_option->clear();
    m_value->clear();
    m_option->setFocus();
    showChosen();
}

void TFSelectDlg::edit(int (*operation)(QStringList &, int))
{
    // Works on a copy: the entries are read, the operation edits them and returns the chosen
    // index, and the list is rebuilt with that row current (-1 leaves none).
    QStringList list = entries();
    const int chosen = operation(list, m_list->currentRow());
    setEntries(list, chosen);
    showChosen();
}

void TFSelectDlg::setEntries(const QStringList &list, int chosen)
{
    m_list->clear();
    m_list->addItems(list);
    m_list->setCurrentRow(chosen);
}

void TFSelectDlg::showChosen()
{
    const QListWidgetItem *item = m_list->currentItem();
    // Only a current item that is also selected fills the option field, with its whole text, "
    // :V=" part included; otherwise the field is cleared.
    m_option->setText(item && item->isSelected() ? item->text() : QString());
}

QStringList TFSelectDlg::entries() const
{
    QStringList list;
    for (int i = 0; i < m_list->count(); ++i)
        list.append(m_list->item(i)->text());
    return list;
}

SelectList::Values TFSelectDlg::values() const
{
    // The order follows the members of SelectList::Values: name, size, multiple, entries.
    return {m_name->text(), m_size->value(), m_multiple->isChecked(), entries()};
}

std::optional<SelectList::Values> TFSelectDlg::ask(QWidget *parent)
{
    // The dialog lives on the stack; a cancelled dialog gives nothing.
    TFSelectDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}
