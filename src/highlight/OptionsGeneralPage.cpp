// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/OptionsPages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// One check box in the grid: the EditorOption bit it sets, its caption and its object name.
struct OptionBox
{
    int bit;
    const char16_t *caption;
    const char *name;
};

// The print column, shown top to bottom in this order from grid row 1.
constexpr OptionBox PrintBoxes[] = {
    {EditorOption::PrintColor, u"Kolorowanie składni", "CHK_KolorowanieSkladni"},
    {EditorOption::PrintWrap, u"Zawijanie długich", "CHK_ZawijanieDlugich"},
    {EditorOption::PrintLineNumbers, u"Numeracja linii", "CHK_NumeracjaLinii"},
    {EditorOption::PrintTitle, u"Tytuł w nagłówku", "CHK_TytulWNaglowku"},
    {EditorOption::PrintDate, u"Data w nagłówku", "CHK_DataWNaglowku"},
    {EditorOption::PrintPageNumbers, u"Numeracja stron", "CHK_NumeracjaStron"},
};

// The general column; the constructor looks up the WordWrap and TabColumn entries to keep pointers
// to those boxes, so both must stay in this table.
constexpr OptionBox GeneralBoxes[] = {
    {EditorOption::WordWrap, u"Zawijanie", "CHK_Zawijanie"},
    {EditorOption::AutoIndent, u"Auto-wcinanie", "CHK_AutoWcinanie"},
    {EditorOption::TabColumn, u"Smart tab", "CHK_SmartTab"},
    {EditorOption::WrapOverride, u"Pomijaj zawijanie", "CHK_PomijajZawijanie"},
    {EditorOption::WordSelect, u"Zaznacznie wyrazów", "CHK_ZaznaczanieWyrazow"},
    {EditorOption::ShowWrapColumn, u"Pokaż kolumnę zawijania", "CHK_PokazKolumneZawijania"},
    {EditorOption::TitleAsFileName, u"Tytuł jako nazwa pliku", "CHK_TytulJakoNazwaPliku"},
    {EditorOption::BlockCursor, u"Kwadracik przy nadpisyw.", "CHK_KwadracikPrzyNadpisywaniu"},
    {EditorOption::WrapGlyph, u"Zaznaczaj zawinięte linie", "CHK_ZaznaczajZawiniete"},
    {EditorOption::UseTab, u"Użyj znaku TAB", "CHK_UzyjZnakuTab"},
    {EditorOption::SmartFill, u"Mądre uzupełnianie", "CHK_MadreUzupelnianie"},
};

// Joins the tab columns with single spaces, so columns 4, 8 and 16 give "4 8 16", which the
// field's parser reads back to the same list; an empty list gives an empty field.
QString tabColumnsText(const EditorSettings &s)
{
    QStringList parts;
    for (int c : s.tabColumnList())
        parts.append(QString::number(c));
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Each toggle writes the bit straight into the working copy and emits edited(); the bit is also
// kept on the box as the "optionBit" property.
QCheckBox *GeneralOptionsPage::optionBox(int bit, const QString &caption, const char *name)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setProperty("optionBit", bit);
    box->setChecked(m_settings.option(bit));
    connect(box, &QCheckBox::toggled, this, [this, bit](bool on) {
        m_settings.setOption(bit, on);
        Q_EMIT edited();
    });
    return box;
}

// store is a plain function pointer, so only captureless lambdas can be passed; it is called with
// every new value.
QSpinBox *GeneralOptionsPage::numberField(const char *name, int min, int max, int value,
                                           void (*store)(EditorSettings &, int))
{
    auto *field = new QSpinBox(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(min, max);
    // The stored value is clamped into the range, e.g. a stored 0 with min 1 shows 1; because this
    // happens before the connect, the clamped value is not written back until the user changes the
    // field.
    field->setValue(qBound(min, value, max));
    connect(field, &QSpinBox::valueChanged, this, [this, store](int v) {
        store(m_settings, v);
        Q_EMIT edited();
    });
    return field;
}

GeneralOptionsPage::GeneralOptionsPage(EditorSettings &settings, QWidget *parent)
    : OptionsPage(settings, parent)
{
    auto *group = new QGroupBox(QStringLiteral("Opcje"), this);
    group->setObjectName(QStringLiteral("GRP_Opcje"));
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Opcje drukowania"), group), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Ogólne opcje"), group), 0, 1);
    // Both columns start at row 1, under the heading labels in row 0.
    int row = 1;
    for (const OptionBox &b : PrintBoxes)
        grid->addWidget(optionBox(b.bit, QString::fromUtf16(b.caption), b.name), row++, 0);
    row = 1;
    for (const OptionBox &b : GeneralBoxes) {
        QCheckBox *box = optionBox(b.bit, QString::fromUtf16(b.caption), b.name);
        grid->addWidget(box, row++, 1);
        // The loop keeps pointers to these two boxes for the enable rule below.
        if (b.bit == EditorOption::TabColumn)
            m_smartTab = box;
        if (b.bit == EditorOption::WordWrap)
            m_wordWrap = box;
        if (b.bit == EditorOption::WrapOverride) {
            // Scintilla chooses the break points of wrapped lines itself (between words and at
            // punctuation) and takes no list of characters to break at.
            box->setEnabled(false);
            box->setToolTip(QStringLiteral("Niedostępne: edytor sam łamie zawijane wiersze między "
                                           "wyrazami i przy znakach przestankowych, nie przy "
                                           "wskazanych znakach."));
        }
    }
    // Smart tab applies only while long lines are not wrapped.
    m_smartTab->setEnabled(!m_wordWrap->isChecked());
    // m_smartTab is the context object, so the connection ends with that box; turning word wrap on
    // disables smart tab.
    connect(m_wordWrap, &QCheckBox::toggled, m_smartTab, [this](bool on) { m_smartTab->setEnabled(!on); });

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Krok przy wcinaniu"),
                   numberField("Spin_KrokWcinania", 1, 64, settings.indentStep,
                               [](EditorSettings &s, int v) { s.indentStep = v; }));
    fields->addRow(QStringLiteral("Kolumna zawijania"),
                   numberField("Spin_KolumnaZawijania", 0, 1000, settings.wordWrapColumn,
                               [](EditorSettings &s, int v) { s.wordWrapColumn = v; }));
    // textEdited fires only on user edits, not on this initial text, so filling the field stores
    // nothing.
    auto *tabColumns = new QLineEdit(tabColumnsText(settings), this);
    tabColumns->setObjectName(QStringLiteral("EDT_KolumnyTab"));
    connect(tabColumns, &QLineEdit::textEdited, this, [this](const QString &text) {
        QList<int> columns;
        // Splits on runs of whitespace, commas or semicolons and keeps only integers from 1 to
        // 254, so "16, 4;x 300 8" yields 16, 4 and 8.
        for (const QString &part : text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int c = part.toInt(&ok);
            if (ok && c > 0 && c < 255)
                columns.append(c);
        }
        // The list is stored sorted ascending, e.g. 4 8 16 from the example above; duplicates are
        // kept.
        std::sort(columns.begin(), columns.end());
        m_settings.setTabColumnList(columns);
        Q_EMIT edited();
    });
    fields->addRow(QStringLiteral("Kolumny tab"), tabColumns);
    fields->addRow(QStringLiteral("Tab stop"),
                   numberField("Spin_TabStop", 1, 64, settings.defaultTabStop,
                               [](EditorSettings &s, int v) { s.defaultTabStop = v; }));

    // Each row holds a check box, a label and its number field.
    auto *margins = new QGridLayout;
    margins->addWidget(optionBox(EditorOption::ShowRightMargin, QStringLiteral("Prawy margines"), "CHK_PrawyMargines"), 0, 0);
    margins->addWidget(new QLabel(QStringLiteral("Margines"), this), 0, 1);
    // The right margin column starts at 1, while the gutter width below may be 0.
    margins->addWidget(numberField("Spin_Margines", 1, 1000, settings.rightMarginColumn,
                                   [](EditorSettings &s, int v) { s.rightMarginColumn = v; }), 0, 2);
    margins->addWidget(optionBox(EditorOption::ShowGutter, QStringLiteral("Widoczna rynna"), "CHK_WidocznaRynna"), 1, 0);
    margins->addWidget(new QLabel(QStringLiteral("Szerokość"), this), 1, 1);
    margins->addWidget(numberField("Spin_Szerokosc", 0, 500, settings.gutterWidth,
                                   [](EditorSettings &s, int v) { s.gutterWidth = v; }), 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(fields);
    layout->addLayout(margins);
    layout->addStretch();
}
