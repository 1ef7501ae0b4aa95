// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/OptionsPages.h"

#include "highlight/EditorSettingsApplier.h"
#include "highlight/HtmlLexer.h"
#include "highlight/PlatformColors.h"
#include "platform/DialogService.h"

#include "highlight/QsciHeaders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The sizes offered in the size box. The box is editable, so other sizes can be typed, within the
// 1 to 400 range the handler accepts.
constexpr int FontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 30};

QCheckBox *checkBox(const QString &caption, const char *name, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A 24 by 12 pixel block of the colour, used as the icon of a colour button.
QIcon swatch(const QColor &color)
{
    QPixmap pixmap(24, 12);
    pixmap.fill(color);
    return QIcon(pixmap);
}
} // namespace

// The element list holds each style's number in Qt::UserRole, followed by three entries for
// SelectedText, LeftMargin and Gutter. Later code treats any entry below SelectedText as a style
// number, and any entry at or above it as one of the three extra entries.
ColoursPage::ColoursPage(EditorSettings &settings, QWidget *parent)
    : OptionsPage(settings, parent)
{
    auto *scheme = new QLineEdit(settings.schemeName, this);
    scheme->setObjectName(QStringLiteral("EDT_StylKolorowania"));
    scheme->setReadOnly(true);

    m_elements = new QListWidget(this);
    m_elements->setObjectName(QStringLiteral("LST_Element"));
    for (const StyleName &n : settings.styleNames) {
        auto *item = new QListWidgetItem(n.name, m_elements);
        item->setData(Qt::UserRole, int(n.number));
    }
    const std::pair<const char16_t *, int> extras[] = {
        {u"Zaznaczony tekst", SelectedText}, {u"Lewy margines", LeftMargin}, {u"Rynna", Gutter}};
    for (const auto &[caption, entry] : extras)
        (new QListWidgetItem(QString::fromUtf16(caption), m_elements))->setData(Qt::UserRole, entry);

    m_font = new QFontComboBox(this);
    m_font->setObjectName(QStringLiteral("CMB_Czcionka"));
    // resolveFont picks the font shown. The stored family name is set exactly only when the font
    // database knows it.
    m_font->setCurrentFont(PlatformColors::resolveFont(settings.fontName, settings.fontSize));
    if (QFontDatabase::hasFamily(settings.fontName))
        m_font->setCurrentText(settings.fontName);
    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("CMB_Rozmiar"));
    m_size->setEditable(true);
    for (int size : FontSizes)
        m_size->addItem(QString::number(size));
    m_size->setCurrentText(QString::number(settings.fontSize));

    m_foreground = new QPushButton(QStringLiteral("Pierwszy plan"), this);
    m_foreground->setObjectName(QStringLiteral("BTN_PierwszyPlan"));
    m_background = new QPushButton(QStringLiteral("Tło"), this);
    m_background->setObjectName(QStringLiteral("BTN_Tlo"));

    auto *attributes = new QGroupBox(QStringLiteral("Atrybuty"), this);
    m_bold = checkBox(QStringLiteral("Pogrubienie"), "CHK_Pogrubienie", attributes);
    m_italic = checkBox(QStringLiteral("Pochylenie"), "CHK_Pochylenie", attributes);
    m_underline = checkBox(QStringLiteral("Podkreślenie"), "CHK_Podkreslenie", attributes);
    auto *attributesLayout = new QVBoxLayout(attributes);
    for (QCheckBox *b : {m_bold, m_italic, m_underline})
        attributesLayout->addWidget(b);

    auto *defaults = new QGroupBox(QStringLiteral("Użyj domyślnych dla"), this);
    m_defaultForeground = checkBox(QStringLiteral("Pierwszy plan"), "CHK_DomyslnyPierwszyPlan", defaults);
    m_defaultBackground = checkBox(QStringLiteral("Tło"), "CHK_DomyslneTlo", defaults);
    auto *defaultsLayout = new QVBoxLayout(defaults);
    defaultsLayout->addWidget(m_defaultForeground);
    defaultsLayout->addWidget(m_defaultBackground);

    // The preview has its own HtmlLexer and shows the default sample text whenever the settings
    // carry an empty one.
    m_preview = new QsciScintilla(this);
    m_preview->setObjectName(QStringLiteral("ED_Podglad"));
    m_previewLexer = new HtmlLexer(m_preview);
    m_preview->setLexer(m_previewLexer);
    m_preview->setText(settings.sampleText.isEmpty() ? EditorSettings::defaults().sampleText : settings.sampleText);
    m_preview->setReadOnly(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Styl kolorowania"), scheme);
    form->addRow(QStringLiteral("Element"), m_elements);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(m_font, 1);
    fontRow->addWidget(new QLabel(QStringLiteral("Rozmiar"), this));
    fontRow->addWidget(m_size);
    form->addRow(QStringLiteral("Czcionka"), fontRow);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(m_foreground);
    colourRow->addWidget(m_background);
    form->addRow(colourRow);
    auto *groups = new QHBoxLayout;
    groups->addWidget(attributes);
    groups->addWidget(defaults);
    form->addRow(groups);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(m_preview, 2);

    // The signals are connected only after every control has been filled, so filling them does not
    // write back into the settings or emit edited().
    connect(m_elements, &QListWidget::currentRowChanged, this, [this] { showEntry(); });
    // While showEntry() is filling the controls, font changes are not taken as edits.
    connect(m_font, &QFontComboBox::currentFontChanged, this, [this](const QFont &f) {
        if (m_loading)
            return;
        m_settings.fontName = f.family();
        Q_EMIT edited();
    });
    connect(m_size, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        bool ok = false;
        const int size = text.toInt(&ok);
        // Text that is not a number, or is outside 1 to 400, is ignored. For example, typing "0"
        // or "abc" keeps the last valid size.
        if (m_loading || !ok || size < 1 || size > 400)
            return;
        m_settings.fontSize = size;
        Q_EMIT edited();
    });
    connect(m_foreground, &QPushButton::clicked, this, [this] { chooseColour(true); });
    connect(m_background, &QPushButton::clicked, this, [this] { chooseColour(false); });
    for (QCheckBox *b : {m_bold, m_italic, m_underline, m_defaultForeground, m_defaultBackground})
        connect(b, &QCheckBox::toggled, this, [this] { storeAttributes(); });

    // Selecting the first element after the connections are made lets showEntry() fill the
    // controls for it.
    m_elements->setCurrentRow(0);
    refreshPreview();
}

// Returns -1 when no row is current.
int ColoursPage::currentEntry() const
{
    const QListWidgetItem *item = m_elements->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

// m_loading stays set while the controls are filled, so the toggled signals that reach
// storeAttributes() do not copy the shown state back into the settings. The attribute boxes are
// enabled only for styles. Foreground is enabled for styles and SelectedText, and background for
// styles and all three extra entries.
void ColoursPage::showEntry()
{
    m_loading = true;
    const int entry = currentEntry();
    const StyleAttributes *style = entry < SelectedText ? m_settings.style(entry) : nullptr;
    for (QCheckBox *b : {m_bold, m_italic, m_underline, m_defaultForeground, m_defaultBackground})
        b->setEnabled(style != nullptr);
    m_foreground->setEnabled(style || entry == SelectedText);
    m_background->setEnabled(style || entry >= SelectedText);
    m_bold->setChecked(style && style->bold);
    m_italic->setChecked(style && style->italic);
    m_underline->setChecked(style && style->underline);
    m_defaultForeground->setChecked(style && style->useDefaultForeground);
    m_defaultBackground->setChecked(style && style->useDefaultBackground);
    updateColourButtons();
    m_loading = false;
}

// LeftMargin and Gutter have only a background, so their foreground swatch shows the colour for 0.
void ColoursPage::updateColourButtons()
{
    const int entry = currentEntry();
    quint32 fg = 0, bg = 0;
    if (const StyleAttributes *style = m_settings.style(entry); style && entry < SelectedText) {
        fg = style->foreground;
        bg = style->background;
    } else if (entry == SelectedText) {
        fg = m_settings.selectedTextColor;
        bg = m_settings.selectedTextBackground;
    } else if (entry == LeftMargin) {
        bg = m_settings.leftMarginColor;
    } else if (entry == Gutter) {
        bg = m_settings.gutterColor;
    }
    m_foreground->setIcon(swatch(PlatformColors::toQColor(fg)));
    m_background->setIcon(swatch(PlatformColors::toQColor(bg)));
}

// Picks the settings field that the button edits. A foreground request on LeftMargin or Gutter has
// no field and returns at once, as does a dialog that is cancelled or gives an invalid colour.
void ColoursPage::chooseColour(bool foreground)
{
    const int entry = currentEntry();
    StyleAttributes *style = entry < SelectedText ? m_settings.style(entry) : nullptr;
    quint32 *target = nullptr;
    if (style)
        target = foreground ? &style->foreground : &style->background;
    else if (entry == SelectedText)
        target = foreground ? &m_settings.selectedTextColor : &m_settings.selectedTextBackground;
    else if (entry == LeftMargin && !foreground)
        target = &m_settings.leftMarginColor;
    else if (entry == Gutter && !foreground)
        target = &m_settings.gutterColor;
    if (!target)
        return;
    const std::optional<QColor> chosen = DialogService::instance().chooseColor(PlatformColors::toQColor(*target));
    if (!chosen || !chosen->isValid())
        return;
    *target = PlatformColors::fromQColor(*chosen);
    // The matching "use default" flag is cleared; otherwise the picked colour would not take
    // effect.
    if (style) // a colour picked by hand replaces the default one
        (foreground ? style->useDefaultForeground : style->useDefaultBackground) = false;
    if (entry == Gutter)
        m_settings.flags[4] = 0;
    if (entry == LeftMargin)
        m_settings.flags[1] = 0;
    // showEntry() redraws the swatches and unticks the default box that was just cleared.
    showEntry();
    Q_EMIT edited();
}

// Runs on every toggle of any of the five boxes and writes all five states into the current style.
// Nothing is written while loading, or when the current entry is one of the extra entries.
void ColoursPage::storeAttributes()
{
    if (m_loading)
        return;
    StyleAttributes *style = currentEntry() < SelectedText ? m_settings.style(currentEntry()) : nullptr;
    if (!style)
        return;
    style->bold = m_bold->isChecked();
    style->italic = m_italic->isChecked();
    style->underline = m_underline->isChecked();
    style->useDefaultForeground = m_defaultForeground->isChecked();
    style->useDefaultBackground = m_defaultBackground->isChecked();
    Q_EMIT edited();
}

// The preview uses the word-wrap option from the page's own settings.
void ColoursPage::refreshPreview()
{
    applyEditorSettings(m_preview, m_previewLexer, m_settings, m_settings.option(EditorOption::WordWrap));
}
