// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/OptionsPages.h"

#include "highlight/EditorKeys.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace {

QListWidget *list(const char *name, QWidget *parent)
{
    auto *w = new QListWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLineEdit *lineEdit(const char *name, QWidget *parent)
{
    auto *w = new QLineEdit(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// autoDefault is off so that pressing Enter in a field of the dialog does not click this button.
QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Only the first key combination of the sequence is used, converted to the editor's key code; an
// empty sequence gives 0, which the callers read as no key.
quint16 firstKey(const QKeySequenceEdit *edit)
{
    const QKeySequence seq = edit->keySequence();
    return seq.isEmpty() ? 0 : EditorKeys::fromQtKey(seq[0].toCombined());
}

// Line break, tab and space are shown as \n, \t and \s so they can be seen and typed.
QString showTriggers(const QString &text)
{
    // A backslash is doubled so that readTriggers can tell a typed backslash from the start of an
    // escape.
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char(' '))
            out += QStringLiteral("\\s");
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else
            out += c;
    }
    return out;
}

QString readTriggers(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar e = text[++i];
            out += e == QLatin1Char('n') ? QLatin1Char('\n') : e == QLatin1Char('t') ? QLatin1Char('\t')
                 : e == QLatin1Char('s') ? QLatin1Char(' ') : e;
        } else if (text[i] != QLatin1Char(' ')) {
            out += text[i];
        }
    }
    return out;
}

// The list of entries above their fields, with "Dodaj" and "Zamień" below; returns the form.
QFormLayout *entryPageLayout(QWidget *page, QListWidget *entries, QPushButton *add, QPushButton *replace)
{
    // Stacks the list, then the returned form, then the button row; the caller fills the form's
    // rows.
    auto *form = new QFormLayout;
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(replace);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(entries);
    layout->addLayout(form);
    layout->addLayout(buttons);
    return form;
}

// "Dodaj" appends the entry in the fields, "Zamień" puts it in place of the selected one.
template<typename Entry, typename Page>
void connectAddReplace(Page *page, QList<Entry> &list, QListWidget *entries, QPushButton *add, QPushButton *replace,
                       std::function<std::optional<Entry>()> entered, std::function<void()> show)
{
    // The buttons capture list by reference, so that list, a member of the page's working copy,
    // must outlive the buttons; when entered() gives nothing, nothing changes.
    QObject::connect(add, &QPushButton::clicked, page, [=, &list] {
        const std::optional<Entry> entry = entered();
        if (!entry)
            return;
        list.append(*entry);
        show();
        // Selecting the new last row fires currentRowChanged, which loads the new entry back into
        // the fields.
        entries->setCurrentRow(int(list.size()) - 1);
        Q_EMIT page->edited();
    });
    QObject::connect(replace, &QPushButton::clicked, page, [=, &list] {
        const int row = entries->currentRow();
        const std::optional<Entry> entry = entered();
        // Replace needs a selected row inside the list and a valid entry in the fields; otherwise
        // it does nothing.
        if (row < 0 || row >= list.size() || !entry)
            return;
        list[row] = *entry;
        show();
        entries->setCurrentRow(row);
        Q_EMIT page->edited();
    });
}

} // namespace

KeysPage::KeysPage(EditorSettings &settings, QWidget *parent)
    : OptionsPage(settings, parent)
{
    m_commands = list("LST_Komendy", this);
    // Each item carries its command number in UserRole; sorting by name afterwards means row order
    // no longer follows settings.commands.
    for (const EditorCommand &c : settings.commands)
        (new QListWidgetItem(c.name, m_commands))->setData(Qt::UserRole, c.number);
    m_commands->sortItems();
    m_keys = list("LST_KlawiszeUzytkownika", this);
    m_first = new QKeySequenceEdit(this);
    m_first->setObjectName(QStringLiteral("EDT_Skrot1"));
    m_second = new QKeySequenceEdit(this);
    m_second->setObjectName(QStringLiteral("EDT_Skrot2"));
    QPushButton *add = button(QStringLiteral("Dodaj"), "BTN_DodajSkrot", this);
    QPushButton *remove = button(QStringLiteral("Usuń"), "BTN_UsunSkrot", this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Komendy"), this), 0, 0);
    grid->addWidget(m_commands, 1, 0, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Klawisze użytkownika"), this), 0, 1);
    grid->addWidget(m_keys, 1, 1);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Skrót #1"), m_first);
    form->addRow(QStringLiteral("Skrót #2"), m_second);
    grid->addLayout(form, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    grid->addLayout(buttons, 3, 1);

    connect(m_commands, &QListWidget::currentRowChanged, this, [this] { showBindings(); });
    connect(add, &QPushButton::clicked, this, [this] {
        const quint16 key1 = firstKey(m_first);
        // A binding needs a first key and a selected command; the second key may be 0.
        if (!key1 || currentCommand() < 0)
            return;
        const KeyBinding binding{key1, firstKey(m_second), currentCommand()};
        // One key or sequence runs one command.
        m_settings.keyBindings.removeIf([&](const KeyBinding &b) { return b.key1 == binding.key1 && b.key2 == binding.key2; });
        m_settings.keyBindings.append(binding);
        m_first->clear();
        m_second->clear();
        showBindings();
        Q_EMIT edited();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const QListWidgetItem *item = m_keys->currentItem();
        if (!item)
            return;
        // UserRole holds the binding's index in keyBindings, set by showBindings; the list is
        // rebuilt after every change, so the index matches the current list.
        const qsizetype index = item->data(Qt::UserRole).toLongLong();
        if (index >= 0 && index < m_settings.keyBindings.size())
            m_settings.keyBindings.removeAt(index);
        showBindings();
        Q_EMIT edited();
    });
    // Selecting the first command fires currentRowChanged and so shows its bindings; on an empty
    // list nothing is selected.
    m_commands->setCurrentRow(0);
}

qint32 KeysPage::currentCommand() const
{
    const QListWidgetItem *item = m_commands->currentItem();
    // -1 when no command is selected.
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

// Rebuilds the key list with the bindings of the selected command; each item keeps its index in
// the full keyBindings list, not its row.
void KeysPage::showBindings()
{
    m_keys->clear();
    for (qsizetype i = 0; i < m_settings.keyBindings.size(); ++i) {
        const KeyBinding &b = m_settings.keyBindings[i];
        if (b.command == currentCommand())
            (new QListWidgetItem(EditorKeys::bindingText(b), m_keys))->setData(Qt::UserRole, i);
    }
}

AutoCorrectPage::AutoCorrectPage(EditorSettings &settings, QWidget *parent)
    : OptionsPage(settings, parent)
{
    m_entries = list("LST_Autopoprawki", this);
    m_from = lineEdit("EDT_Zamien", this);
    m_to = lineEdit("EDT_Na", this);
    QLineEdit *triggers = lineEdit("EDT_KlawiszeAktywujace", this);
    // The stored triggers are shown escaped so that line breaks, tabs and spaces can be seen.
    triggers->setText(showTriggers(settings.autoCorrectTriggers));
    QPushButton *add = button(QStringLiteral("Dodaj"), "BTN_DodajAutopoprawke", this);
    QPushButton *replace = button(QStringLiteral("Zamień"), "BTN_ZamienAutopoprawke", this);

    QFormLayout *form = entryPageLayout(this, m_entries, add, replace);
    form->addRow(QStringLiteral("Zamień"), m_from);
    form->addRow(QStringLiteral("Na"), m_to);
    form->addRow(QStringLiteral("Klawisz(e) aktywujący"), triggers);

    connect(triggers, &QLineEdit::textEdited, this, [this](const QString &text) {
        // The edited text is decoded and cut to 255 characters before storing.
        m_settings.autoCorrectTriggers = readTriggers(text).left(255);
        Q_EMIT edited();
    });
    // Selecting an entry loads it into the fields; rows outside the list, such as -1, are ignored.
    connect(m_entries, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || row >= m_settings.autoCorrect.size())
            return;
        m_from->setText(m_settings.autoCorrect[row].from);
        m_to->setText(m_settings.autoCorrect[row].to);
    });
    // An entry needs a non-empty "Zamień" text; the replacement may be empty.
    connectAddReplace<AutoCorrectEntry>(this, m_settings.autoCorrect, m_entries, add, replace, [this]() -> std::optional<AutoCorrectEntry> {
        if (m_from->text().isEmpty())
            return std::nullopt;
        return AutoCorrectEntry{m_from->text(), m_to->text()};
    }, [this] { showEntries(); });
    showEntries();
}

void AutoCorrectPage::showEntries()
{
    // Signals are blocked while the list is rebuilt, so clearing it does not reload the fields;
    // the caller's setCurrentRow afterwards does.
    const QSignalBlocker block(m_entries);
    m_entries->clear();
    for (const AutoCorrectEntry &e : m_settings.autoCorrect)
        m_entries->addItem(e.from + QStringLiteral(" → ") + e.to);
}

TemplatesPage::TemplatesPage(EditorSettings &settings, QWidget *parent)
    : OptionsPage(settings, parent)
{
    m_entries = list("LST_SzablonyKodu", this);
    m_name = lineEdit("EDT_Nazwa", this);
    m_description = lineEdit("EDT_Opis", this);
    m_shortcut = lineEdit("EDT_Skrot", this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("EDT_SzablonKodu"));
    QPushButton *add = button(QStringLiteral("Dodaj"), "BTN_DodajSzablon", this);
    QPushButton *replace = button(QStringLiteral("Zamień"), "BTN_ZamienSzablon", this);

    QFormLayout *form = entryPageLayout(this, m_entries, add, replace);
    form->addRow(QStringLiteral("Nazwa"), m_name);
    form->addRow(QStringLiteral("Opis"), m_description);
    form->addRow(QStringLiteral("Skrót"), m_shortcut);
    form->addRow(QStringLiteral("Szablon kodu"), m_text);

    // Selecting a template loads all four fields; rows outside the list are ignored.
    connect(m_entries, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || row >= m_settings.codeTemplates.size())
            return;
        const CodeTemplate &t = m_settings.codeTemplates[row];
        m_name->setText(t.name);
        m_description->setText(t.description);
        m_shortcut->setText(t.shortcut);
        m_text->setPlainText(t.text);
    });
    // A template needs a name; the other fields may be empty.
    connectAddReplace<CodeTemplate>(this, m_settings.codeTemplates, m_entries, add, replace, [this]() -> std::optional<CodeTemplate> {
        if (m_name->text().isEmpty())
            return std::nullopt;
        return enteredTemplate();
    }, [this] { showEntries(); });
    showEntries();
}

CodeTemplate TemplatesPage::enteredTemplate() const
{
    // The values follow CodeTemplate's member order: name, description, shortcut, text.
    return {m_name->text(), m_description->text(), m_shortcut->text(), m_text->toPlainText()};
}

void TemplatesPage::showEntries()
{
    const QSignalBlocker block(m_entries);
    m_entries->clear();
    for (const CodeTemplate &t : m_settings.codeTemplates)
        m_entries->addItem(t.name + QStringLiteral(" - ") + t.description);
}
