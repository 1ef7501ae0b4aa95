// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/TFInneDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

namespace {
// Icon names in the order of InputElement::kinds(); the constructor indexes this array by each
// kind's position, so the two lists must keep the same order.
const char *const kindIcons[] = {"ftext", "ftextarea", "fpassword", "fhidden", "fcheckbox",
                                 "fradio", "fbutton", "freset", "fsubmit", "fimage"};
}

TFInneDlg::TFInneDlg(QWidget *parent)
    : WizardDialog(parent, QStringLiteral("TFInneDlg"), QStringLiteral("Elementy formularza"), 940,
                   Keys::EscAndEnter)
{
    using namespace InputElement;
    m_kinds = new QTreeWidget(this);
    m_kinds->setObjectName(QStringLiteral("Lista_El"));
    m_kinds->setHeaderHidden(true);
    m_kinds->setRootIsDecorated(false);
    m_kinds->setMinimumWidth(200);
    setControlHelp(m_kinds, 950);
    // One top-level item per kind, so an item's row equals its kind index, which kind() relies on.
    for (int i = 0; i < kinds().size(); ++i) {
        auto *item = new QTreeWidgetItem(m_kinds, {kinds()[i].caption});
        item->setIcon(0, QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1StringView(kindIcons[i]))));
    }

    auto line = [this](const char *name, int help) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        setControlHelp(e, help);
        return e;
    };
    auto spin = [this](const char *name, int help) {
        auto *s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, 2048);
        setControlHelp(s, help);
        return s;
    };
    auto check = [this](const char *name, const QString &caption, int help) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        setControlHelp(c, help);
        return c;
    };
    m_name = line("Edit_Name", 960);
    m_value = line("Edit_Value", 970);
    m_maxLength = spin("Spin_Maxlength", 980);
    m_size = spin("Spin_Rozmiar", 990);
    m_checked = check("Check_Checked", QStringLiteral("&Zaznaczona ?"), 1000);
    m_tab = check("Check_Tab", QStringLiteral("Obsługa &TAB ?"), 1010);
    // TAB handling starts checked.
    m_tab->setChecked(true);
    m_align = new QComboBox(this);
    m_align->setObjectName(QStringLiteral("Lista_Align"));
    m_align->addItems(alignCaptions());
    // No alignment is chosen at first, and values() then reports -1.
    m_align->setCurrentIndex(-1);
    setControlHelp(m_align, 1020);
    m_hotkey = check("CHK_Keys", QStringLiteral("&Hotkey"), 1030);
    m_keys = new QComboBox(this);
    m_keys->setObjectName(QStringLiteral("LST_keys"));
    m_keys->addItems(hotkeys());
    // The key list starts with nothing chosen and disabled; the Hotkey check box enables and
    // disables it.
    m_keys->setCurrentIndex(-1);
    m_keys->setEnabled(false);
    setControlHelp(m_keys, 1030);
    connect(m_hotkey, &QCheckBox::toggled, m_keys, &QWidget::setEnabled);
    m_image = line("Edit_Obrazek", 1040);

    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto *grid = new QGridLayout;
    int row = 0;
    // Records each field flag with both its label and its widget, so kindChosen shows or hides
    // them together.
    auto addRow = [&](int field, const QString &caption, QWidget *w) {
        QLabel *l = label(caption, w);
        grid->addWidget(l, row, 0);
        grid->addWidget(w, row, 1);
        ++row;
        m_fieldWidgets.append({field, {l, w}});
    };
    addRow(Name, QStringLiteral("&Nazwa"), m_name);
    addRow(Value, QStringLiteral("War&tość:"), m_value);
    addRow(Image, QStringLiteral("&URL obrazka:"), m_image);
    addRow(MaxLength, QStringLiteral("Max dł&ugość:"), m_maxLength);
    addRow(Size, QStringLiteral("&Rozmiar:"), m_size);
    addRow(Align, QStringLiteral("&Wyrównanie:"), m_align);
    // The two check boxes sit in the field column without labels, so each flag maps to the box
    // alone.
    grid->addWidget(m_checked, row++, 1);
    m_fieldWidgets.append({Checked, {m_checked}});
    grid->addWidget(m_tab, row++, 1);
    m_fieldWidgets.append({Tab, {m_tab}});
    auto *hotkeyRow = new QHBoxLayout;
    hotkeyRow->addWidget(m_hotkey);
    hotkeyRow->addWidget(m_keys);
    hotkeyRow->addStretch();
    // The hotkey row is not in m_fieldWidgets, so it stays visible whatever the kind.
    grid->addLayout(hotkeyRow, row++, 1);
    grid->setRowStretch(row, 1);
    // Hidden fields keep their place so the dialog does not jump between kinds.
    for (const auto &entry : std::as_const(m_fieldWidgets)) {
        for (QWidget *w : entry.second) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
    }
    grid->setColumnMinimumWidth(1, 200);

    auto *content = new QHBoxLayout;
    content->addWidget(m_kinds);
    content->addLayout(grid, 1);

    connect(m_kinds, &QTreeWidget::currentItemChanged, this, &TFInneDlg::kindChosen);
    // The signal is already connected when the first kind is made current; the direct call that
    // follows also sets the shown fields for that first kind before the dialog opens.
    m_kinds->setCurrentItem(m_kinds->topLevelItem(0));
    kindChosen();
    finish(content);
}

int TFInneDlg::kind() const
{
    QTreeWidgetItem *item = m_kinds->currentItem();
    // -1 when no kind is current.
    return item ? m_kinds->indexOfTopLevelItem(item) : -1;
}

void TFInneDlg::kindChosen()
{
    // fieldsShown gives a set of flag bits; a group is visible when `shown & field` is non-zero.
    const int shown = InputElement::fieldsShown(kind());
    for (const auto &[field, widgets] : m_fieldWidgets) {
        for (QWidget *w : widgets)
            w->setVisible(shown & field);
    }
    // Each change of kind clears the alignment choice.
    m_align->setCurrentIndex(-1);
}

InputElement::Values TFInneDlg::values() const
{
    InputElement::Values v;
    v.kind = kind();
    v.name = m_name->text();
    v.value = m_value->text();
    v.maxLength = m_maxLength->value();
    v.size = m_size->value();
    v.checked = m_checked->isChecked();
    v.tab = m_tab->isChecked();
    v.align = m_align->currentIndex();
    v.hotkey = m_hotkey->isChecked();
    v.key = m_keys->currentText();
    v.imageUrl = m_image->text();
    return v;
}

std::optional<InputElement::Values> TFInneDlg::ask(QWidget *parent)
{
    // The dialog lives on the stack; its values are read after exec and before it is destroyed,
    // and a cancelled dialog gives nothing.
    TFInneDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}
