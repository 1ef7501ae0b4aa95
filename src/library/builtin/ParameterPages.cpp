// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/ParameterPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "library/builtin/Catalogue.h"
#include "library/builtin/ColourButton.h"
#include "workbench/CommandNames.h"

namespace {

// Sets the objectName that the notebook looks the control up by, and a tooltip only when the hint
// is non-empty. It returns the same pointer with its own type, so it can wrap a `new` inline.
template <typename W>
W *named(W *widget, const QString &name, const QString &hint = {})
{
    widget->setObjectName(name);
    if (!hint.isEmpty())
        widget->setToolTip(hint);
    return widget;
}

QLineEdit *edit(const QString &name, const QString &hint = {})
{
    return named(new QLineEdit, name, hint);
}

QLabel *label(const QString &text, const QString &name = {})
{
    // A label built without a name stays unnamed, so set-ups cannot reach it. Named labels can get
    // their caption from applyTexts.
    return named(new QLabel(text), name);
}

QSpinBox *spinner(const QString &name)
{
    auto *spin = named(new QSpinBox, name);
    // The range comes from the catalogue by control name, with 0..99 when the catalogue gives
    // none.
    const auto [min, max] = Catalogue::range(name).value_or(std::pair{0, 99});
    spin->setRange(min, max);
    // Without the group separator, a value such as 2000 is shown as plain digits.
    spin->setGroupSeparatorShown(false);
    return spin;
}

QComboBox *dropDown(const QString &name)
{
    auto *combo = named(new QComboBox, name);
    combo->addItems(Catalogue::choices(name));
    // No entry is selected at first, so currentText is empty until the defaults or a set-up pick
    // one by text.
    combo->setCurrentIndex(-1);
    return combo;
}

QToolButton *smallButton(const QString &name, const QString &text, const QString &hint)
{
    auto *button = named(new QToolButton, name, hint);
    button->setText(text);
    return button;
}

// The page's objectName is what Catalogue::pageOf results and currentPageName refer to.
QWidget *page(const QString &name)
{
    auto *w = new QWidget;
    w->setObjectName(name);
    return w;
}

// A page filled by one group box.
QWidget *groupPage(const QString &name, QGroupBox *group)
{
    QWidget *w = page(name);
    auto *outer = new QVBoxLayout(w);
    outer->addWidget(group);
    return w;
}

// A column of the four list buttons: add, delete, edit, clear.
QVBoxLayout *listButtons(const QStringList &names)
{
    // Texts and hints are matched to `names` by position, so the names must come in the order add,
    // delete, edit, clear, and there must be at least four of them.
    static const QStringList texts{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("..."), QStringLiteral("x")};
    static const QStringList hints{QStringLiteral("Dodaj element"), QStringLiteral("Usuń element"),
                                   QStringLiteral("Popraw wybrany element"), QStringLiteral("Skasuj listę")};
    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    for (int i = 0; i < 4; ++i)
        column->addWidget(smallButton(names.at(i), texts.at(i), hints.at(i)));
    column->addStretch();
    return column;
}

QWidget *emptyPage()
{
    QWidget *w = page(QStringLiteral("TAB_Pusty"));
    auto *layout = new QVBoxLayout(w);
    layout->addWidget(label(QStringLiteral("Ten skrypt nie posiada dodatkowych ustawień")), 0, Qt::AlignCenter);
    return w;
}

QWidget *listPage()
{
    // The group box is named so that a set-up can give it a title through applyTexts.
    auto *group = named(new QGroupBox, QStringLiteral("GRP_Lista"));
    QWidget *w = groupPage(ComponentName::TAB_Lista, group);
    auto *row = new QHBoxLayout(group);
    auto *left = new QVBoxLayout;
    // The two named labels start empty and get their captions from the set-up texts.
    left->addWidget(label(QString(), QStringLiteral("LBL_Opis")));
    left->addWidget(edit(ComponentName::Edit_Lista_Opis, QStringLiteral("Opis listy")));
    left->addWidget(label(QString(), QStringLiteral("LBL_NaPrzycisk")));
    left->addWidget(edit(ComponentName::Edit_Lista_Przycisk, QStringLiteral("Tekst na przycisku")));
    left->addStretch();
    row->addLayout(left, 1);
    // The grid starts with no rows; the notebook's setLinks later gives it at least one.
    auto *grid = named(new QTableWidget(0, 2), ComponentName::LST_Odnosnik);
    // Whole-row selection makes selectedRanges report rows for the delete button. With no edit
    // triggers, rows change only through the notebook's buttons and the link editor.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    // The row height is the font height plus 4 pixels, to fit the low notebook.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->setWordWrap(false);
    // The grid takes twice the width of the field column.
    row->addWidget(grid, 2);
    row->addLayout(listButtons({ComponentName::BTN_Odnosnik_Dodaj, ComponentName::BTN_Odnosnik_Usun,
                                ComponentName::BTN_Odnosnik_Edytuj, ComponentName::BTN_Odnosnik_Skasuj}));
    return w;
}

// One side of the scroll page: a group with its radio button on the caption line.
QGroupBox *scrollSide(const QString &title, const QString &radio, const QString &text)
{
    auto *group = new QGroupBox(title);
    auto *layout = new QGridLayout(group);
    // The radio is a child of the group box but outside its layout. This lets the notebook find it
    // as the box's radio button and install the press filter on radio->parentWidget().
    auto *choice = named(new QRadioButton(group), radio);
    // The titles passed in start with spaces, which leave room for the radio on the caption line;
    // raise() keeps the radio drawn above the frame.
    choice->move(8, 0); // over the blank start of the caption
    choice->raise();
    layout->addWidget(label(QStringLiteral("Tekst do przesuwu:")), 0, 0);
    layout->addWidget(edit(text), 0, 1);
    return group;
}

QWidget *scrollPage()
{
    QWidget *w = page(QStringLiteral("TAB_Scroll"));
    auto *row = new QHBoxLayout(w);
    QGroupBox *status = scrollSide(QStringLiteral("        w linii statusowej  "), ComponentName::CHK_Scr1,
                                   QStringLiteral("EDT_Scroll1"));
    // The cast holds because scrollSide always gives the group a QGridLayout.
    auto *statusLayout = static_cast<QGridLayout *>(status->layout());
    statusLayout->addWidget(label(QStringLiteral("Szybkość:")), 1, 0);
    statusLayout->addWidget(dropDown(QStringLiteral("LST_Scroll1_Speed")), 1, 1);
    QGroupBox *field = scrollSide(QStringLiteral("        w polu tekstowym  "), ComponentName::CHK_SCR2,
                                  QStringLiteral("EDT_Scroll2"));
    auto *fieldLayout = static_cast<QGridLayout *>(field->layout());
    fieldLayout->addWidget(label(QStringLiteral("Szerokość pola:")), 1, 0);
    fieldLayout->addWidget(spinner(QStringLiteral("Spin_Scroll_Szer")), 1, 1);
    row->addWidget(status);
    row->addWidget(field);
    return w;
}

QWidget *typewriterPage()
{
    auto *group = new QGroupBox(QStringLiteral(" Drukowanie tekstu w polu tekstowym "));
    QWidget *w = groupPage(QStringLiteral("TAB_Drukarz"), group);
    auto *layout = new QGridLayout(group);
    layout->addWidget(label(QStringLiteral("Drukowany tekst (postaraj się nie przekroczyć 70 znaków)")), 0, 0);
    layout->addWidget(label(QStringLiteral("Proszę nie używać cudzysłowów (\")")), 0, 1);
    // The edit spans both columns of the row below the two labels.
    layout->addWidget(edit(ComponentName::EDT_Drukarz), 1, 0, 1, 2);
    auto *width = new QHBoxLayout;
    width->addWidget(label(QStringLiteral("Szerokość pola:")));
    width->addWidget(spinner(ComponentName::Spin_Drukarz_Szer));
    width->addWidget(named(new QCheckBox(QStringLiteral("Dostosuj szerokość")), ComponentName::Check_Drukarz,
                           QStringLiteral("Zaznacz jeśli chcesz automatycznie dostosować szerokość")));
    width->addStretch();
    layout->addLayout(width, 2, 0, 1, 2);
    return w;
}

QWidget *navigatorPage()
{
    auto *group = new QGroupBox(QStringLiteral(" Nawigator "));
    QWidget *w = groupPage(QStringLiteral("Tab_Nawigator"), group);
    auto *layout = new QVBoxLayout(group);
    auto *buttons = new QHBoxLayout;
    for (int tag = 1; tag <= 3; ++tag) {
        // The buttons have no caption until the defaults or a set-up supply one, and the notebook
        // finds them by these names.
        auto *button = named(new QPushButton, ComponentName::NavigatorButtons[tag - 1]);
        button->setProperty("tag", tag);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    auto *url = new QHBoxLayout;
    url->addWidget(label(QStringLiteral("URL:")));
    url->addWidget(edit(ComponentName::LST_URLe), 1);
    url->addWidget(smallButton(ComponentName::BTN_Nawigator, QStringLiteral("..."),
                               QStringLiteral("Kliknij tutaj aby wybrać plik")));
    layout->addLayout(url);
    return w;
}

QWidget *coloursPage()
{
    auto *group = new QGroupBox(QStringLiteral(" Rozbłysk tła "));
    QWidget *w = groupPage(QStringLiteral("TAB_Kolory"), group);
    auto *layout = new QGridLayout(group);
    layout->addWidget(label(QStringLiteral("Kolor początkowy:")), 0, 0);
    layout->addWidget(named(new ColourButton, ComponentName::Przycisk_Tlo_Kolor1,
                            QStringLiteral("Kliknij tutaj aby wybrać kolor startowy")), 0, 1);
    layout->addWidget(label(QStringLiteral("Kolor końcowy:")), 1, 0);
    layout->addWidget(named(new ColourButton, ComponentName::Przycisk_Tlo_Kolor2,
                            QStringLiteral("Kliknij tutaj aby wybrać kolor końcowy")), 1, 1);
    layout->addWidget(label(QStringLiteral("Szybkość:")), 0, 2);
    layout->addWidget(spinner(QStringLiteral("Spin_Speed")), 0, 3);
    // Stretching the empty column 4 keeps the colour and speed controls packed on the left.
    layout->setColumnStretch(4, 1);
    return w;
}

QWidget *animatedTextPage()
{
    QWidget *w = page(QStringLiteral("TAB_AnimTekst"));
    auto *layout = new QVBoxLayout(w);
    layout->addWidget(label(QString(), QStringLiteral("Label12")));
    layout->addWidget(edit(QStringLiteral("EDT_AnimTekst")));
    // The date row sits in its own named panel, so a set-up can show or hide all of it through its
    // visibility list.
    auto *dates = page(QStringLiteral("PNL_Data"));
    auto *row = new QHBoxLayout(dates);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label(QStringLiteral("Dzień:")));
    row->addWidget(spinner(QStringLiteral("UP_Day")));
    row->addWidget(label(QStringLiteral("Miesiąc:")));
    row->addWidget(dropDown(QStringLiteral("Date_Month")));
    row->addWidget(label(QStringLiteral("Rok:")));
    row->addWidget(spinner(QStringLiteral("Up_Year")));
    row->addStretch();
    layout->addWidget(dates);
    layout->addStretch();
    return w;
}

struct Pair {
    // When labelName is empty the label stays unnamed and shows labelText; when it is set, the
    // caption comes from the set-up.
    QString labelName; // named labels get their caption from the set-up
    QString labelText;
    QString edit;
};

// Label/edit pairs in two columns, the first `left` of them in the left column.
QWidget *pairsPage(const QString &name, const QList<Pair> &pairs, int left)
{
    QWidget *w = page(name);
    auto *layout = new QGridLayout(w);
    layout->setVerticalSpacing(1);
    for (int i = 0; i < pairs.size(); ++i) {
        // The first `left` pairs fill column 0 and the rest fill column 1, each pair taking a
        // label row and an edit row. For example, with 5 pairs and left 3, pairs 0–2 go to rows 0,
        // 2 and 4 of column 0, and pairs 3–4 go to rows 0 and 2 of column 1.
        const int column = i < left ? 0 : 1;
        const int row = 2 * (i < left ? i : i - left);
        layout->addWidget(label(pairs.at(i).labelText, pairs.at(i).labelName), row, column);
        layout->addWidget(edit(pairs.at(i).edit), row + 1, column);
    }
    // The stretch goes on row 2*left, the first row below the left column's last edit, which
    // pushes all pairs to the top.
    layout->setRowStretch(2 * left, 1);
    return w;
}

QWidget *headlinerPage()
{
    QWidget *w = page(QStringLiteral("TAB_HeadLiner"));
    auto *row = new QHBoxLayout(w);
    auto *left = new QVBoxLayout;
    auto *title = new QHBoxLayout;
    title->addWidget(label(QStringLiteral("Tytuł:")));
    title->addWidget(edit(QStringLiteral("EDT_HeadL_Name")), 1);
    left->addLayout(title);
    auto *list = named(new QTreeWidget, ComponentName::LST_HEadLiner);
    // The five header columns follow the field order of HeadlinerRow, which the notebook uses to
    // fill and read items.
    list->setHeaderLabels({QStringLiteral("Tekst nagłówka"), QStringLiteral("URL"), QStringLiteral("Efekt"),
                           QStringLiteral("Okno"), QStringLiteral("Czekaj")});
    // The list holds only top-level items, so the branch indentation is turned off.
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    left->addWidget(list, 1);
    row->addLayout(left, 1);
    row->addLayout(listButtons({ComponentName::BTN_Head_Ad, ComponentName::BTN_Head_Del,
                                ComponentName::BTN_Head_Edit, ComponentName::BTN_Head_Clear}));
    return w;
}

} // namespace

void BuildParameterPages(QStackedWidget *book)
{
    // Pages are looked up by objectName elsewhere, so this order sets only their stack indices.
    book->addWidget(listPage());
    book->addWidget(scrollPage());
    book->addWidget(typewriterPage());
    book->addWidget(navigatorPage());
    book->addWidget(coloursPage());
    book->addWidget(emptyPage());
    book->addWidget(animatedTextPage());
    book->addWidget(pairsPage(QStringLiteral("TAB_PoraDnia"),
                              {{QStringLiteral("lb1"), {}, QStringLiteral("EDT_Przed5")},
                               {QStringLiteral("lb2"), {}, QStringLiteral("EDT_PRzed8")},
                               {QStringLiteral("lb3"), {}, QStringLiteral("EDT_Przed12")},
                               {QStringLiteral("lb4"), {}, QStringLiteral("EDT_Przed18")},
                               {QStringLiteral("lb5"), {}, QStringLiteral("EDT_Po18")}},
                              3));
    book->addWidget(pairsPage(QStringLiteral("Tab_Day"),
                              {{{}, QStringLiteral("Ten tekst będzie wyświetlany w poniedziałki"), QStringLiteral("EDT_Poniedzialek")},
                               {{}, QStringLiteral("Ten tekst będzie wyświetlany we wtorki"), QStringLiteral("EDT_Wtorek")},
                               {{}, QStringLiteral("Ten tekst będzie wyświetlany w środy"), QStringLiteral("EDT_Sroda")},
                               {{}, QStringLiteral("Ten tekst będzie wyświetlany w czwartki"), QStringLiteral("EDT_Czwartek")},
                               {{}, QStringLiteral("Ten tekst będzie wyświetlany w piątki"), QStringLiteral("EDT_Piatek")},
                               {{}, QStringLiteral("Ten tekst będzie wyświetlany w weekendy"), QStringLiteral("EDT_Weekend")}},
                              3));
    book->addWidget(headlinerPage());
    // The notebook is only 128 pixels high: keep the pages compact.
    for (QLayout *layout : book->findChildren<QLayout *>()) {
        layout->setContentsMargins(4, 2, 4, 2);
        layout->setSpacing(2);
    }
}
