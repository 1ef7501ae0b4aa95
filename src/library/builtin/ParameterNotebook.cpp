// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/builtin/ParameterNotebook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "library/builtin/Catalogue.h"
#include "library/builtin/ColourButton.h"
#include "library/builtin/HeadlinerDialog.h"
#include "library/builtin/ParameterPages.h"
#include "platform/DialogService.h"
#include "workbench/CommandNames.h"

namespace {

constexpr int quotesScript = 12;

// Cells that have no item, such as those left by clearContents or by growing the row count, read
// as an empty string instead of dereferencing null.
QString cellText(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Fresh items are written into both columns; the table takes ownership of them and deletes any
// item they replace.
void setLinkRow(QTableWidget *grid, int row, const LinkRow &link)
{
    grid->setItem(row, 0, new QTableWidgetItem(link.description));
    grid->setItem(row, 1, new QTableWidgetItem(link.url));
}

// The casts are tried in this order, and the first match wins. Labels, group boxes and other
// buttons (check boxes and radio buttons included) get their caption set. Combos select the entry
// whose text matches exactly, or no entry (index -1) when none does. Spin boxes take the decimal
// value, which is 0 for text that is not a number and is then clamped to the box's range. Any
// other widget type is ignored.
void setControlText(QWidget *w, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(w))
        group->setTitle(text);
    else if (auto *line = qobject_cast<QLineEdit *>(w))
        line->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        combo->setCurrentIndex(combo->findText(text));
    else if (auto *spin = qobject_cast<QSpinBox *>(w))
        spin->setValue(text.toInt());
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
}

// The dialog runs modally. Only an accepted dialog yields a row, pre-filled from `current` when
// one is given; a cancelled one yields nothing.
std::optional<HeadlinerRow> runHeadlinerDialog(QWidget *parent, const std::optional<HeadlinerRow> &current)
{
    HeadlinerDialog dialog(parent);
    if (current)
        dialog.setRow(*current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.row();
}

// The column order (text, url, effect, window, wait) matches the tree's header and the
// item->text(0..4) reads in values() and the edit handler.
QStringList cells(const HeadlinerRow &r)
{
    return {r.text, r.url, r.effect, r.window, r.wait};
}

QString navigatorCaption(int tag)
{
    // Tags 1 and 2 have their own captions, and every other tag, including 3, falls to the
    // default.
    switch (tag) {
    case 1: return QStringLiteral("Przycisk \"Wstecz\"");
    case 2: return QStringLiteral("Przycisk \"Strona główna\"");
    default: return QStringLiteral("Przycisk \"Naprzód\"");
    }
}

} // namespace

ParameterNotebook::ParameterNotebook(QWidget *parent) : QStackedWidget(parent)
{
    // The pages must exist before anything below runs, because every later step finds its controls
    // by objectName.
    setObjectName(QStringLiteral("NoteBook"));
    setFixedHeight(pageHeight);
    BuildParameterPages(this);

    // The form defaults go through the same name lookup as the script set-ups, and names that
    // match no control are skipped.
    const PageValues defaults = Catalogue::formDefaults();
    applyTexts({defaults.texts.keyValueBegin(), defaults.texts.keyValueEnd()});
    for (auto it = defaults.checks.cbegin(); it != defaults.checks.cend(); ++it) {
        if (auto *box = findChild<QAbstractButton *>(it.key()))
            box->setChecked(it.value());
    }
    // The colour-chosen flags are connected only further down, so writing the defaults here never
    // marks a colour as chosen.
    for (auto it = defaults.colors.cbegin(); it != defaults.colors.cend(); ++it) {
        if (auto *button = findChild<ColourButton *>(it.key()))
            button->setColor(QColor::fromRgb(it.value()));
    }
    setLinks({QStringLiteral("Opis"), QStringLiteral("URL")}, defaults.links);
    setHeadlines(defaults.headlines);

    connectTypewriter();
    connectNavigator();
    connectColours();
    connectScrollGroups();
    connectHeadliner();
    connectLinkList();
    // The notebook starts on the list page and hidden.
    setCurrentWidget(findChild<QWidget *>(ComponentName::TAB_Lista));
    hide();
}

void ParameterNotebook::selectScript(int index)
{
    // The index is stored first so that addLink and editLink see the new script.
    m_script = index;
    setCurrentWidget(findChild<QWidget *>(Catalogue::pageOf(index)));
    const PageSetup setup = Catalogue::setupOf(index);
    applyTexts(setup.texts);
    for (const auto &[control, visible] : setup.visibility) {
        if (auto *w = findChild<QWidget *>(control))
            w->setVisible(visible);
    }
    // Link rows are replaced only when the set-up carries a grid; otherwise the rows already in
    // the grid stay.
    if (setup.grid)
        setLinks(setup.grid->header, setup.grid->rows);
}

QString ParameterNotebook::currentPageName() const
{
    return currentWidget() ? currentWidget()->objectName() : QString();
}

PageValues ParameterNotebook::values() const
{
    PageValues v;
    // The loop walks all descendant widgets. It skips unnamed ones and Qt's internal "qt_"
    // children. The cast order decides the bucket: ColourButton is tested before QPushButton, and
    // check boxes and radio buttons before plain push buttons. Tool buttons, labels and group
    // boxes are not recorded at all.
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // Spin boxes are stored as decimal text, so PageValues::number can parse them back.
        if (auto *line = qobject_cast<QLineEdit *>(w))
            v.texts.insert(name, line->text());
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            v.texts.insert(name, combo->currentText());
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            v.texts.insert(name, QString::number(spin->value()));
        else if (auto *colour = qobject_cast<ColourButton *>(w))
            v.colors.insert(name, colour->color().rgb() & 0xFFFFFF);
        else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
            v.checks.insert(name, static_cast<QAbstractButton *>(w)->isChecked());
        else if (auto *button = qobject_cast<QPushButton *>(w))
            v.texts.insert(name, button->text());
    }
    const auto *grid = findChild<QTableWidget *>(ComponentName::LST_Odnosnik);
    // Every grid row is read, so the single empty placeholder row comes back as a link with two
    // empty strings.
    for (int row = 0; row < grid->rowCount(); ++row)
        v.links.append({cellText(grid, row, 0), cellText(grid, row, 1)});
    const auto *list = findChild<QTreeWidget *>(ComponentName::LST_HEadLiner);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        v.headlines.append({item->text(0), item->text(1), item->text(2), item->text(3), item->text(4)});
    }
    // The colour flags are copied from the notebook's own state.
    v.startColourChosen = m_startColourChosen;
    v.endColourChosen = m_endColourChosen;
    return v;
}

void ParameterNotebook::applyTexts(const QList<std::pair<QString, QString>> &texts)
{
    // Controls that cannot be found are skipped silently.
    for (const auto &[control, text] : texts) {
        if (auto *w = findChild<QWidget *>(control))
            setControlText(w, text);
    }
}

void ParameterNotebook::setLinks(const QStringList &header, const QList<LinkRow> &rows)
{
    auto *grid = findChild<QTableWidget *>(ComponentName::LST_Odnosnik);
    // clearContents deletes the items but keeps the row count and the header, so the header is set
    // again and the count is set explicitly. For example, 3 rows give 3 grid rows, and 0 rows give
    // 1 empty row.
    grid->clearContents();
    grid->setHorizontalHeaderLabels(header);
    // The grid always keeps one data row, empty when there is nothing to show.
    grid->setRowCount(qMax<int>(1, rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        setLinkRow(grid, row, rows.at(row));
}

void ParameterNotebook::setHeadlines(const QList<HeadlinerRow> &rows)
{
    auto *list = findChild<QTreeWidget *>(ComponentName::LST_HEadLiner);
    // The tree's existing items are deleted before the new rows are added in order.
    list->clear();
    for (const HeadlinerRow &r : rows)
        list->addTopLevelItem(new QTreeWidgetItem(cells(r)));
}

void ParameterNotebook::connectTypewriter()
{
    auto *text = findChild<QLineEdit *>(ComponentName::EDT_Drukarz);
    auto *width = findChild<QSpinBox *>(ComponentName::Spin_Drukarz_Szer);
    auto *fit = findChild<QCheckBox *>(ComponentName::Check_Drukarz);
    // textEdited fires only on user edits, not on the setText below, so this handler does not run
    // again on its own change.
    connect(text, &QLineEdit::textEdited, this, [text] {
        // The text lands inside a double-quoted literal, so a quote would break the script.
        if (!text->text().contains(u'"'))
            return;
        // The cursor is moved back by the number of quotes removed before it. For example,
        // `ab"c"d` with the cursor at 4 (after `ab"c`) removes 1 quote before it, so the new text
        // `abcd` gets the cursor at 3.
        const int cursor = text->cursorPosition();
        const int before = int(text->text().left(cursor).count(u'"'));
        text->setText(text->text().remove(u'"'));
        text->setCursorPosition(cursor - before);
        ShowNotice(DialogService::Icon::Warning, QStringLiteral("Uwaga!"), QStringLiteral("Niedopuszczalny znak"));
    });
    // Each click, whether it checks or unchecks the box, copies the text length into the width;
    // the spin box clamps that length to its range.
    connect(fit, &QCheckBox::clicked, this, [text, width] { width->setValue(int(text->text().size())); });
    // textChanged also fires on programmatic changes, such as set-ups, the quote stripping above
    // or defaults, so the width follows the text whenever the box is checked.
    connect(text, &QLineEdit::textChanged, this, [text, width, fit] {
        if (fit->isChecked())
            width->setValue(int(text->text().size()));
    });
}

void ParameterNotebook::connectNavigator()
{
    // The three navigator buttons are found by ComponentName::NavigatorButtons[tag - 1], and the
    // loop's tag picks the prompt caption.
    for (int tag = 1; tag <= 3; ++tag) {
        auto *button = findChild<QPushButton *>(ComponentName::NavigatorButtons[tag - 1]);
        connect(button, &QPushButton::clicked, this, [button, tag] {
            const std::optional<QString> caption =
                PromptName(navigatorCaption(tag), QStringLiteral("Potrzebny opis przycisku"), button->text());
            // A cancelled or empty answer keeps the button's current caption.
            if (caption && !caption->isEmpty())
                button->setText(*caption);
        });
    }
    auto *url = findChild<QLineEdit *>(ComponentName::LST_URLe);
    // The filter turns a double click on the URL field into a click on the browse button (see
    // eventFilter).
    url->installEventFilter(this);
    connect(findChild<QToolButton *>(ComponentName::BTN_Nawigator), &QToolButton::clicked, this, [this] {
        auto *url = findChild<QLineEdit *>(ComponentName::LST_URLe);
        DialogService::FileRequest request;
        // The filter uses "description|patterns" pairs separated by '|', with the patterns of one
        // pair separated by ';'.
        request.filter = QStringLiteral(
            "Dokumenty HTML|*.htm;*.html|Pliki tekstowe|*.txt|Arkusze stylów|*.css|Wszystkie pliki|*.*");
        if (const std::optional<QString> path = DialogService::instance().openFile(request))
            url->setText(*path);
        // Focus returns to the URL field whether a file was picked or the dialog was cancelled.
        url->setFocus();
    });
}

void ParameterNotebook::connectColours()
{
    // These flags only ever become true here; only a pick on the button sets them, and values()
    // reports them.
    connect(findChild<ColourButton *>(ComponentName::Przycisk_Tlo_Kolor1), &ColourButton::colorPicked, this,
            [this] { m_startColourChosen = true; });
    connect(findChild<ColourButton *>(ComponentName::Przycisk_Tlo_Kolor2), &ColourButton::colorPicked, this,
            [this] { m_endColourChosen = true; });
}

void ParameterNotebook::connectScrollGroups()
{
    // The two radio buttons sit in different group boxes but exclude each other.
    auto *choice = new QButtonGroup(this);
    // A QButtonGroup is exclusive by default, so checking one radio unchecks the other even though
    // they have different parents.
    for (const QLatin1StringView name : {ComponentName::CHK_Scr1, ComponentName::CHK_SCR2}) {
        auto *radio = findChild<QRadioButton *>(name);
        choice->addButton(radio);
        // The radio's parent is its group box. With the filter on it, a press anywhere in the box
        // selects that side (see eventFilter).
        radio->parentWidget()->installEventFilter(this);
    }
}

void ParameterNotebook::connectHeadliner()
{
    // This is the default editor, parented to the top-level window. setHeadlineEditor can replace
    // it, and the add and edit handlers below always call whatever is installed at the time of the
    // click.
    m_editHeadline = [this](const std::optional<HeadlinerRow> &current) {
        return runHeadlinerDialog(window(), current);
    };
    auto *list = findChild<QTreeWidget *>(ComponentName::LST_HEadLiner);
    // A current item that is no longer selected does not count, so edit and delete act only on a
    // visibly selected line.
    const auto selected = [list]() -> QTreeWidgetItem * {
        QTreeWidgetItem *item = list->currentItem();
        return item && item->isSelected() ? item : nullptr;
    };
    connect(findChild<QToolButton *>(ComponentName::BTN_Head_Ad), &QToolButton::clicked, this, [this, list] {
        // New lines are appended at the end of the list.
        if (const std::optional<HeadlinerRow> row = m_editHeadline(std::nullopt))
            list->addTopLevelItem(new QTreeWidgetItem(cells(*row)));
    });
    connect(findChild<QToolButton *>(ComponentName::BTN_Head_Edit), &QToolButton::clicked, this, [this, selected] {
        QTreeWidgetItem *item = selected();
        if (!item)
            return;
        // The row is rebuilt from the item's five columns to pre-fill the editor, and on
        // acceptance all five texts are overwritten.
        const HeadlinerRow current{item->text(0), item->text(1), item->text(2), item->text(3), item->text(4)};
        if (const std::optional<HeadlinerRow> row = m_editHeadline(current)) {
            const QStringList texts = cells(*row);
            for (int column = 0; column < texts.size(); ++column)
                item->setText(column, texts.at(column));
        }
    });
    connect(findChild<QToolButton *>(ComponentName::BTN_Head_Del), &QToolButton::clicked, this,
            [selected] { delete selected(); });
    connect(findChild<QToolButton *>(ComponentName::BTN_Head_Clear), &QToolButton::clicked, this, [list] {
        if (Confirm(QStringLiteral("Konieczne potwierdzenie!"),
                    QStringLiteral("Czy jesteś pewien, że chcesz usunąc wszystkie elementy skryptu Headliner?"))
            == DialogService::Answer::Yes)
            list->clear();
    });
}

void ParameterNotebook::connectLinkList()
{
    auto *grid = findChild<QTableWidget *>(ComponentName::LST_Odnosnik);
    connect(findChild<QToolButton *>(ComponentName::BTN_Odnosnik_Dodaj), &QToolButton::clicked, this,
            &ParameterNotebook::addLink);
    connect(findChild<QToolButton *>(ComponentName::BTN_Odnosnik_Edytuj), &QToolButton::clicked, this,
            &ParameterNotebook::editLink);
    connect(grid, &QTableWidget::cellDoubleClicked, this, &ParameterNotebook::editLink);
    connect(findChild<QToolButton *>(ComponentName::BTN_Odnosnik_Usun), &QToolButton::clicked, this, [grid] {
        // Only the topmost selected row is removed. For example, with rows 2 and 4 selected, row 2
        // goes and row 4 stays.
        const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
        if (ranges.isEmpty())
            return;
        int top = ranges.first().topRow();
        for (const QTableWidgetSelectionRange &range : ranges)
            top = qMin(top, range.topRow());
        // The grid keeps one data row: the last one left is emptied instead of removed.
        if (grid->rowCount() > 1)
            grid->removeRow(top);
        else
            setLinkRow(grid, 0, {});
    });
    connect(findChild<QToolButton *>(ComponentName::BTN_Odnosnik_Skasuj), &QToolButton::clicked, this, [grid] {
        // Clearing leaves the one empty placeholder row.
        grid->clearContents();
        grid->setRowCount(1);
    });
}

void ParameterNotebook::addLink()
{
    // At this catalogue index, links are not asked from the editor but taken from the two text
    // fields. The author is checked before the quote, and the fields are left filled after adding.
    if (m_script == quotesScript) {
        const QString author = findChild<QLineEdit *>(ComponentName::Edit_Lista_Opis)->text();
        const QString quote = findChild<QLineEdit *>(ComponentName::Edit_Lista_Przycisk)->text();
        if (author.isEmpty())
            ShowNotice(DialogService::Icon::Information, QStringLiteral("Informacja"), QStringLiteral("Potrzebuję nazwisko autora"));
        else if (quote.isEmpty())
            ShowNotice(DialogService::Icon::Information, QStringLiteral("Informacja"), QStringLiteral("Potrzebuję cytatu"));
        else
            placeLink({author, quote});
        return;
    }
    // Without an installed link editor, adding does nothing.
    if (!m_editLink)
        return;
    const std::optional<LinkRow> link = m_editLink(std::nullopt);
    // A link is placed only when both its parts are non-empty.
    if (link && !link->description.isEmpty() && !link->url.isEmpty())
        placeLink(*link);
}

void ParameterNotebook::editLink()
{
    auto *grid = findChild<QTableWidget *>(ComponentName::LST_Odnosnik);
    // currentRow is -1 when no row is current, for example on an empty selection.
    const int row = grid->currentRow();
    if (row < 0)
        return;
    const LinkRow current{cellText(grid, row, 0), cellText(grid, row, 1)};
    if (m_script == quotesScript) {
        // The quotation goes back into the fields; the user adds the corrected one anew.
        findChild<QLineEdit *>(ComponentName::Edit_Lista_Opis)->setText(current.description);
        findChild<QLineEdit *>(ComponentName::Edit_Lista_Przycisk)->setText(current.url);
        return;
    }
    // An empty description marks the placeholder row, which is not edited.
    if (current.description.isEmpty() || !m_editLink)
        return;
    const std::optional<LinkRow> link = m_editLink(current);
    if (link && !link->description.isEmpty() && !link->url.isEmpty())
        setLinkRow(grid, row, *link);
}

void ParameterNotebook::placeLink(const LinkRow &link)
{
    auto *grid = findChild<QTableWidget *>(ComponentName::LST_Odnosnik);
    // The single placeholder row is reused while its first cell is empty. For example, one row
    // with "" is filled at row 0, while one row holding "A" grows the grid to 2 rows and is filled
    // at row 1. With more than one row, the link is always appended.
    int row = grid->rowCount() - 1;
    if (grid->rowCount() > 1 || !cellText(grid, row, 0).isEmpty()) {
        grid->setRowCount(grid->rowCount() + 1);
        row = grid->rowCount() - 1;
    }
    setLinkRow(grid, row, link);
    // The scroll range takes in the new row only at the view's next layout; settle it first, or
    // the row is scrolled only partly into view.
    grid->doItemsLayout();
    // The new row becomes current, so editLink and the delete button act on it next.
    grid->setCurrentCell(row, 0);
    grid->scrollTo(grid->model()->index(row, 0), QAbstractItemView::EnsureVisible);
}

bool ParameterNotebook::eventFilter(QObject *watched, QEvent *event)
{
    // The double click is consumed (returns true), so the line edit does not also handle it; the
    // browse button's handler runs instead.
    if (event->type() == QEvent::MouseButtonDblClick && watched->objectName() == ComponentName::LST_URLe) {
        findChild<QToolButton *>(ComponentName::BTN_Nawigator)->click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // Only group boxes get this filter from connectScrollGroups. The press checks the box's
        // radio button and is not consumed, so normal handling of the press continues.
        if (auto *group = qobject_cast<QGroupBox *>(watched)) {
            if (auto *radio = group->findChild<QRadioButton *>())
                radio->setChecked(true);
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}
