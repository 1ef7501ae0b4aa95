// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/TJSOknoDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Width and height use the same range of 0 to 2048 in steps of 5, starting at 0. windowOpenCall
// leaves a dimension of 0 out of the call.
QSpinBox *sizeSpin(QWidget *parent, const QString &name)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(0, 2048);
    spin->setSingleStep(5);
    spin->setValue(0);
    WizardDialog::setControlHelp(spin, 90);
    return spin;
}
} // namespace

TJSOknoDlg::TJSOknoDlg(QWidget *parent)
    : WizardDialog(parent, QStringLiteral("TJSOknoDlg"), QStringLiteral("Ustawienia nowego okna"),
                   91, Keys::EscAndEnter)
{
    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("Edit_URL"));
    setControlHelp(m_url, 101);
    // A double click in the field and the button beside it both open the document chooser for
    // m_url.
    WizardFiles::chooseOnDoubleClick(m_url);
    auto *choose = new QToolButton(this);
    choose->setObjectName(QStringLiteral("Przycisk_URL"));
    choose->setIcon(QIcon(QStringLiteral(":/icons/otworz.svg")));
    choose->setText(QStringLiteral("..."));
    choose->setToolTip(QStringLiteral("Kliknij tutaj aby wybrać dokument"));
    connect(choose, &QToolButton::clicked, this, [this] { WizardFiles::chooseDocument(m_url); });

    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("Edit_Title"));
    m_title->setToolTip(QStringLiteral("Tytuł nowego okna"));
    setControlHelp(m_title, 80);

    m_width = sizeSpin(this, QStringLiteral("Spin_Width"));
    m_height = sizeSpin(this, QStringLiteral("Spin_Height"));

    // Each pair is an object name and a caption. Their order must match the flags array in
    // values(), because the boxes are mapped to fields by index alone.
    const std::pair<const char *, const char *> boxes[] = {
        {"Check_Toolbar", "paski narzędzi"}, {"Check_menu", "menu"},
        {"Check_scrollbars", "paski przesuwu"}, {"Check_resize", "zmiana rozmiaru"},
        {"Check_statusbar", "linia statusowa"}, {"Check_location", "pole lokalizacji"},
        {"Check_dir", "katalogi"}, {"Check_historia", "historia"},
    };
    auto *settings = new QGroupBox(QStringLiteral("Ustawienia:"), this);
    auto *settingsGrid = new QGridLayout(settings);
    for (const auto &[name, caption] : boxes) {
        // The captions are read as UTF-8 because several contain Polish letters.
        auto *box = new QCheckBox(QString::fromUtf8(caption), settings);
        box->setObjectName(QString::fromLatin1(name));
        setControlHelp(box, 100);
        // Box i goes to row i % 4 and column i / 4, so the eight boxes fill two columns of four.
        // For example, the fifth box, index 4, lands at row 0 and column 1.
        settingsGrid->addWidget(box, int(m_features.size()) % 4, int(m_features.size()) / 4);
        m_features.append(box);
    }

    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto *urlRow = new QHBoxLayout;
    urlRow->addWidget(m_url, 1);
    urlRow->addWidget(choose);

    // The grid has four columns: labels in columns 0 and 2 and fields in columns 1 and 3. The
    // address and title rows span columns 1 to 3, and only the field columns stretch.
    auto *grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Zawa&rtość:"), m_url), 0, 0);
    grid->addLayout(urlRow, 0, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("&Tytuł:"), m_title), 1, 0);
    grid->addWidget(m_title, 1, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("&Szerokość:"), m_width), 2, 0);
    grid->addWidget(m_width, 2, 1);
    grid->addWidget(label(QStringLiteral("W&ysokość:"), m_height), 2, 2);
    grid->addWidget(m_height, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto *column = new QVBoxLayout;
    column->addLayout(grid);
    column->addWidget(settings);
    finish(column);
}

// Text and numbers are copied as they stand. The feature flags are filled by position from
// m_features.
WindowOpenValues TJSOknoDlg::values() const
{
    WindowOpenValues v;
    v.url = m_url->text();
    v.title = m_title->text();
    v.width = m_width->value();
    v.height = m_height->value();
    // This follows the order of the boxes table, so the i-th check box writes the i-th flag; both
    // lists hold eight entries.
    bool *flags[] = {&v.toolbar, &v.menubar, &v.scrollbars, &v.resizable,
                     &v.status,  &v.location, &v.directories, &v.copyhistory};
    for (int i = 0; i < m_features.size(); ++i)
        *flags[i] = m_features[i]->isChecked();
    return v;
}

// Gives nullopt unless the dialog is accepted with OK.
std::optional<WindowOpenValues> TJSOknoDlg::ask(QWidget *parent)
{
    TJSOknoDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}
