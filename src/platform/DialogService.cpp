// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogService.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>

#include "platform/BusyCursor.h"
#include "platform/NameDialog.h"

namespace {

// Held as a QPointer, so it turns null when the parent window is destroyed, and the boxes then
// open with no parent instead of a dangling one.
QPointer<QWidget> g_parent;

// The real service: each method builds a modal Qt dialog parented to g_parent and blocks in exec()
// until the user closes it.
class ModalDialogService final : public DialogService
{
public:
    void showNotice(Icon icon, const QString &caption, const QString &text) override
    {
        const BusyCursor::Pause pause;
        QMessageBox box(g_parent);
        // Icon::Error and any other value fall through to the Critical icon.
        box.setIcon(icon == Icon::Information ? QMessageBox::Information
                    : icon == Icon::Warning   ? QMessageBox::Warning
                                              : QMessageBox::Critical);
        box.setWindowTitle(caption);
        box.setText(text);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }

    // The hidden Cancel returns QMessageBox::Cancel from exec(), which matches neither check below
    // and so becomes Answer::None.
    Answer confirm(const QString &caption, const QString &text) override
    {
        const BusyCursor::Pause pause;
        QMessageBox box(g_parent);
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(caption);
        box.setText(text);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
        // Esc and the close button answer neither: a hidden Cancel takes them, since the box
        // would otherwise give them to "Nie".
        box.addButton(QMessageBox::Cancel)->hide();
        box.setEscapeButton(box.button(QMessageBox::Cancel));
        const int result = box.exec();
        if (result == QMessageBox::Yes)
            return Answer::Yes;
        if (result == QMessageBox::No)
            return Answer::No;
        return Answer::None;
    }

    std::optional<QString> promptName(const QString &caption, const QString &label,
                                      const QString &text) override
    {
        const BusyCursor::Pause pause;
        NameDialog dialog(g_parent);
        dialog.setup(caption, label, text);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.text();
    }

    // ExistingFile mode only accepts a file that already exists, so the returned path names a file
    // present when the dialog closed.
    std::optional<QString> openFile(const FileRequest &request) override
    {
        const BusyCursor::Pause pause;
        QFileDialog dialog(g_parent, request.title, request.folder, QtFileFilter(request.filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    // The choices are cleared so saveFileWithOption adds no combo box, and only the path of its
    // answer is kept.
    std::optional<QString> saveFile(const FileRequest &request) override
    {
        FileRequest plain = request;
        plain.optionChoices.clear();
        if (std::optional<SaveAnswer> answer = saveFileWithOption(plain))
            return answer->path;
        return std::nullopt;
    }

    std::optional<SaveAnswer> saveFileWithOption(const FileRequest &request) override
    {
        const BusyCursor::Pause pause;
        QFileDialog dialog(g_parent, request.title, request.folder, QtFileFilter(request.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The name is used exactly as typed: no added extension, no overwrite question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        // An empty suffix means Qt appends nothing, so "notatka" is saved as "notatka", not
        // "notatka.js".
        dialog.setDefaultSuffix(QString());
        if (!request.proposedName.isEmpty())
            dialog.selectFile(request.proposedName);
        QComboBox *choice = nullptr;
        if (!request.optionChoices.isEmpty()) {
            // Qt's own dialog, whose grid takes one more row under the file type.
            dialog.setOption(QFileDialog::DontUseNativeDialog, true);
            // When the layout is not a grid, no combo box is added, choice stays null, and the
            // answer carries request.optionChoice unchanged.
            if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
                choice = new QComboBox(&dialog);
                choice->setObjectName(QStringLiteral("CMB_Kodowanie"));
                choice->addItems(request.optionChoices);
                choice->setCurrentIndex(request.optionChoice);
                auto *label = new QLabel(request.optionLabel, &dialog);
                label->setBuddy(choice);
                // rowCount() is one past the last used row, so the label and combo box take a new
                // row below every existing one.
                const int row = grid->rowCount();
                grid->addWidget(label, row, 0);
                grid->addWidget(choice, row, 1);
            }
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // The first selected file is the answer, since the mode lets only one be chosen; the
        // option index comes from the combo box when one was shown.
        return SaveAnswer{dialog.selectedFiles().constFirst(), choice ? choice->currentIndex() : request.optionChoice};
    }

    std::optional<QColor> chooseColor(const QColor &initial) override
    {
        const BusyCursor::Pause pause;
        // getColor returns an invalid colour when the dialog is cancelled, which is turned into
        // nullopt below.
        const QColor color = QColorDialog::getColor(initial, g_parent);
        if (!color.isValid())
            return std::nullopt;
        return color;
    }
};

// The real service lives for the whole program, so instance() can always fall back to it.
ModalDialogService g_modal;
// Not owned: whoever calls install must keep the service alive until it is replaced or reset with
// nullptr.
DialogService *g_installed = nullptr;

} // namespace

DialogService &DialogService::instance()
{
    return g_installed ? *g_installed : static_cast<DialogService &>(g_modal);
}

void DialogService::install(DialogService *service)
{
    g_installed = service;
}

void DialogService::setParentWindow(QWidget *parent)
{
    g_parent = parent;
}

void ShowNotice(DialogService::Icon icon, const QString &caption, const QString &text)
{
    DialogService::instance().showNotice(icon, caption, text);
}

DialogService::Answer Confirm(const QString &caption, const QString &text)
{
    // Only empty strings are replaced, so callers that pass their own caption or text get them
    // unchanged.
    return DialogService::instance().confirm(
        caption.isEmpty() ? QStringLiteral("Konieczne potwierdzenie!") : caption,
        text.isEmpty() ? QStringLiteral("Czy jesteś absolutnie pewien?") : text);
}

std::optional<QString> PromptName(const QString &caption, const QString &label, const QString &text)
{
    return DialogService::instance().promptName(caption, label, text);
}

// Example: "Strony (*.htm)|*.htm; *.html|Wszystkie|*.*" gives "Strony (*.htm *.html);;Wszystkie
// (*)". Parts are taken in label/pattern pairs, so a trailing label with no patterns is dropped,
// and an empty input gives an empty filter.
QString QtFileFilter(const QString &windowsFilter)
{
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // Empty entries such as the one after a trailing ";" are skipped, and each pattern is
        // trimmed, so "*.htm; *.html" yields "*.htm" and "*.html".
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        QString label = parts.at(i);
        // A label that already shows its patterns in brackets keeps them once.
        label.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
        filters << QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}
