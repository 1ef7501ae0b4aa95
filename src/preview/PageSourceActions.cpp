// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageSourceActions.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/DialogService.h"
#include "platform/FileWriter.h"

namespace PageSourceActions {

// Builds the window only when none is open; later calls only replace the text and bring it
// forward, so `parent` counts only for the first window.
void ShowSource(QWidget *parent, const QString &pageText)
{
    // Static and guarded: WA_DeleteOnClose deletes the window when it closes, the pointer then
    // reads null, and the next call builds a new window.
    static QPointer<QDialog> shown;
    if (!shown) {
        shown = new QDialog(parent);
        shown->setObjectName(QStringLiteral("PageSource"));
        shown->setWindowTitle(QStringLiteral("Źródło strony"));
        shown->setAttribute(Qt::WA_DeleteOnClose);
        auto *text = new QPlainTextEdit(shown);
        text->setObjectName(QStringLiteral("EDT_PageSource"));
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, shown);
        QObject::connect(buttons, &QDialogButtonBox::rejected, shown, &QDialog::close);
        auto *layout = new QVBoxLayout(shown);
        layout->addWidget(text);
        layout->addWidget(buttons);
        shown->resize(720, 520);
    }
    // The edit made above is the window's only QPlainTextEdit, so findChild finds it; its text is
    // replaced on every call.
    shown->findChild<QPlainTextEdit *>()->setPlainText(pageText);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void SavePage(const QString &pageText)
{
    DialogService::FileRequest request;
    request.title = QStringLiteral("Zapisz stronę");
    request.filter = QStringLiteral("Dokumenty HTML|*.htm;*.html|Wszystkie pliki|*.*");
    request.proposedName = QStringLiteral("strona.html");
    // An empty result means the user cancelled: nothing is written and nothing is reported.
    const std::optional<QString> path = DialogService::instance().saveFile(request);
    if (!path)
        return;
    QString error;
    // As the preview file is: the page declares no character set, and the mark makes every
    // browser read its Polish letters right. The user picked this name: a link there is
    // written through to its target.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + pageText.toUtf8();
    // A failed write shows the text that writeBytes left in `error`.
    if (!FileWriter::writeBytes(*path, bytes, FileWriter::Links::Follow, &error))
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"), error);
}

} // namespace PageSourceActions
