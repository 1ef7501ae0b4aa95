// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Every message box, question, name prompt, file dialog and colour dialog of the program goes
// through the installed service, so tests can script the answers instead of blocking on a modal box.
class DialogService
{
public:
    enum class Icon { Information, Warning, Error };
    enum class Answer { Yes, No, None };

    struct FileRequest {
        QString title;
        QString filter;        // Windows-style "Opis|*.js|Inne|*.htm;*.html"
        QString folder;        // starting folder, empty for the current one
        QString proposedName;  // save dialogs only
        // Save dialogs may offer one more choice beside the name (the encoding of Save As):
        // its label, its entries and the one chosen at first.
        QString optionLabel;
        QStringList optionChoices;
        int optionChoice = 0;
    };

    struct SaveAnswer {
        QString path;
        int optionChoice = 0; // index into FileRequest::optionChoices
    };

    virtual ~DialogService() = default;

    virtual void showNotice(Icon icon, const QString &caption, const QString &text) = 0;
    virtual Answer confirm(const QString &caption, const QString &text) = 0;
    // Returns the edited text when OK was pressed.
    virtual std::optional<QString> promptName(const QString &caption, const QString &label,
                                              const QString &text) = 0;
    // Return the chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFile(const FileRequest &request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest &request) = 0;
    // A save dialog with the request's extra choice; by default the choice stays as proposed.
    virtual std::optional<SaveAnswer> saveFileWithOption(const FileRequest &request)
    {
        if (std::optional<QString> path = saveFile(request))
            return SaveAnswer{*path, request.optionChoice};
        return std::nullopt;
    }
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;

    // The service in force; the real modal one unless a test installed another.
    static DialogService &instance();
    // Installs a service (not owned); nullptr restores the real one.
    static void install(DialogService *service);
    // Parent for the modal boxes of the real service.
    static void setParentWindow(QWidget *parent);
};

// Shortcuts with the defaults every caller wants.
void ShowNotice(DialogService::Icon icon, const QString &caption, const QString &text);
// Empty caption and text fall back to "Konieczne potwierdzenie!" and "Czy jesteś absolutnie pewien?".
DialogService::Answer Confirm(const QString &caption = {}, const QString &text = {});
std::optional<QString> PromptName(const QString &caption, const QString &label, const QString &text);

// Converts "Opis|*.js;*.htm|Inne|*.*" into Qt's "Opis (*.js *.htm);;Inne (*)".
QString QtFileFilter(const QString &windowsFilter);
