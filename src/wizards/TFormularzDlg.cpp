// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/TFormularzDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "wizards/EnclosingForm.h"
#include "wizards/InsertWrapped.h"
#include "wizards/PlainTextTarget.h"
#include "wizards/SelectList.h"
#include "wizards/TFInneDlg.h"
#include "wizards/TFSelectDlg.h"
#include "wizards/TFTextDlg.h"

namespace {
// Shared by every dialog constructed after setEditorFactory; while it is empty, the plain editor
// is used.
TFormularzDlg::EditorFactory g_editorFactory;

// Builds the elements-page editor: a monospaced text box without wrapping, the TextTarget over it
// and a function that toggles wrapping to the widget's width.
TFormularzDlg::Editor plainEditor(QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    memo->setFont(font);
    // Tab stops are four space widths apart in the chosen font.
    memo->setTabStopDistance(4 * QFontMetricsF(font).horizontalAdvance(u' '));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return {memo, std::make_unique<PlainTextTarget>(memo), [memo](bool on) {
                memo->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            }};
}

// Each combo starts with nothing chosen; `editable` decides whether the user may also type a
// value.
QComboBox *combo(QWidget *parent, const char *name, bool editable, const QStringList &items,
                 int help)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setMinimumWidth(240);
    WizardDialog::setControlHelp(c, help);
    return c;
}
} // namespace

TFormularzDlg::TFormularzDlg(bool withElements, QWidget *parent)
    : WizardDialog(parent, QStringLiteral("TFormularzDlg"), QStringLiteral("Generator formularzy"),
                   760, Keys::EscOnly)
{
    m_pages = new QTabWidget(this);
    auto *formPage = new QWidget(m_pages);
    formPage->setObjectName(QStringLiteral("TAB_Formularz"));
    m_pages->addTab(formPage, QIcon(QStringLiteral(":/icons/formularz.svg")),
                    QStringLiteral("Ustawienia formularza"));

    m_action = combo(formPage, "Edit_Action", true,
                     {QStringLiteral("mailto:"), QStringLiteral("http://"), QStringLiteral("ftp://"),
                      QStringLiteral("news:"), QStringLiteral("telnet://"),
                      QStringLiteral("gopher://"), QStringLiteral("nntp://"),
                      QStringLiteral("wais://"), QStringLiteral("newsrc://"),
                      QStringLiteral("file://")},
                     770);
    m_method = combo(formPage, "Lista_Method", false, {QStringLiteral("GET"), QStringLiteral("POST")},
                     780);
    // POST, index 1, is chosen at first.
    m_method->setCurrentIndex(1);
    m_target = combo(formPage, "Lista_Target", true,
                     {QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
                      QStringLiteral("_top")},
                     790);
    m_encoding = combo(formPage, "Lista_Enctype", true,
                       {QStringLiteral("text/plain"),
                        QStringLiteral("application/x-www-form-urlencoded"),
                        QStringLiteral("multipart/form-data")},
                       800);

    auto *grid = new QGridLayout(formPage);
    // Label and field pairs, in the order they fill the grid rows.
    const std::pair<QString, QComboBox *> rows[] = {
        {QStringLiteral("A&kcja:"), m_action},
        {QStringLiteral("&Metoda:"), m_method},
        {QStringLiteral("Okno &docelowe:"), m_target},
        {QStringLiteral("Kodowani&e:"), m_encoding},
    };
    int row = 0;
    for (const auto &[caption, field] : rows) {
        auto *l = new QLabel(caption, formPage);
        l->setBuddy(field);
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row++, 1);
    }
    // The stretch row below the last field keeps the rows at the top of the page.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    auto *elementsPage = new QWidget(m_pages);
    elementsPage->setObjectName(QStringLiteral("TAB_Inne"));
    // A factory set through setEditorFactory supplies the editor; otherwise the plain editor does.
    m_editor = g_editorFactory ? g_editorFactory(elementsPage) : plainEditor(elementsPage);
    m_editor.widget->setObjectName(QStringLiteral("memo"));
    m_editor.widget->setMinimumSize(360, 180);
    setControlHelp(m_editor.widget, 810);

    auto tool = [elementsPage](const char *name, const QString &hint, const char *icon) {
        auto *b = new QToolButton(elementsPage);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1StringView(icon))));
        b->setText(hint);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return b;
    };
    QToolButton *other = tool("BTN_Inne", QStringLiteral("Elementy formularza"), "finne");
    QToolButton *textArea = tool("BTN_Textarea", QStringLiteral("Textarea"), "ftextarea");
    QToolButton *list = tool("BTN_Lista", QStringLiteral("Lista wyboru"), "fselect");
    connect(other, &QToolButton::clicked, this, &TFormularzDlg::BTN_InneClick);
    connect(textArea, &QToolButton::clicked, this, &TFormularzDlg::BTN_TextareaClick);
    connect(list, &QToolButton::clicked, this, &TFormularzDlg::BTN_ListaClick);
    m_wordWrap = new QCheckBox(QStringLiteral("&Zawijanie wierszy"), elementsPage);
    m_wordWrap->setObjectName(QStringLiteral("CHK_WordWrap"));
    // The wrap check box is connected only when the editor supplies a wrap function; otherwise
    // toggling it does nothing.
    if (m_editor.setWordWrap)
        connect(m_wordWrap, &QCheckBox::toggled, this, m_editor.setWordWrap);

    auto *tools = new QHBoxLayout;
    tools->addWidget(other);
    tools->addWidget(textArea);
    tools->addWidget(list);
    tools->addStretch();
    tools->addWidget(m_wordWrap);
    auto *elements = new QVBoxLayout(elementsPage);
    elements->addLayout(tools);
    elements->addWidget(m_editor.widget, 1);

    // Without elements, the page and its editor still exist but no tab shows them; values() tells
    // the two cases apart by the tab count.
    if (withElements)
        m_pages->addTab(elementsPage, QIcon(QStringLiteral(":/icons/checkbox.svg")),
                        QStringLiteral("Elementy formularza"));
    else
        elementsPage->hide();

    auto *column = new QVBoxLayout;
    column->addWidget(m_pages);
    finish(column);
    // The action field has the focus when the dialog opens.
    m_action->setFocus();
}

TFormularzDlg::~TFormularzDlg() = default;

void TFormularzDlg::setEditorFactory(EditorFactory factory)
{
    // Only dialogs constructed afterwards use the new factory.
    g_editorFactory = std::move(factory);
}

TextTarget &TFormularzDlg::editor()
{
    // The target belongs to m_editor and lives as long as the dialog.
    return *m_editor.target;
}

void TFormularzDlg::BTN_ListaClick()
{
    // The list built by SelectList::block goes through EnclosingForm::selectBlock before it is
    // inserted at the editor's caret.
    if (const auto values = TFSelectDlg::ask(this))
        applyInsertion(*m_editor.target, EnclosingForm::selectBlock(SelectList::block(*values)));
}

void TFormularzDlg::BTN_TextareaClick()
{
    // Wstawx gets the TEXTAREA's opening and closing text separately.
    if (const auto values = TFTextDlg::ask(this))
        Wstawx(*m_editor.target, textAreaOpen(*values), textAreaClose);
}

void TFormularzDlg::BTN_InneClick()
{
    // An INPUT element has no closing text, so an empty string is passed.
    if (const auto values = TFInneDlg::ask(this))
        Wstawx(*m_editor.target, InputElement::tag(*values), QString());
}

TFormularzDlg::Values TFormularzDlg::values() const
{
    Values v;
    v.tag.action = m_action->currentText();
    v.tag.method = m_method->currentText();
    v.tag.target = m_target->currentText();
    v.tag.encoding = m_encoding->currentText();
    // The body is read only when the elements tab was added, i.e. when there is more than the
    // form-settings tab.
    if (m_pages->count() > 1) {
        const QStringList lines = m_editor.target->lines();
        // An editor whose lines are a single empty string, as an empty plain editor gives, leaves
        // the body unset.
        if (lines != QStringList{QString()})
            v.body = lines.join(QStringLiteral("\r\n"));
    }
    return v;
}

std::optional<TFormularzDlg::Values> TFormularzDlg::ask(bool withElements, QWidget *parent)
{
    // The dialog lives on the stack; a cancelled dialog gives nothing.
    TFormularzDlg dialog(withElements, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}
