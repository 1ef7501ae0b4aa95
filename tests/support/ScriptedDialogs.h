// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QList>
#include <QQueue>
#include <QString>

#include "platform/DialogService.h"

// A dialog service for tests: records every box the program asked for and answers from queues
// the test filled. An empty queue answers "cancel"/"no"/"closed".
class ScriptedDialogs final : public DialogService
{
public:
    struct Asked {
        QString kind;     // "notice", "confirm", "prompt", "open", "save", "color"
        QString caption;  // or the dialog title
        QString text;     // or the filter / label
        Icon icon = Icon::Information;
        bool busyCursor = QGuiApplication::overrideCursor() != nullptr; // shown over the box
    };

    ScriptedDialogs() { DialogService::install(this); }
    ~ScriptedDialogs() override
    {
        // A newer scripted service may have taken over already: leave it in place.
        if (&DialogService::instance() == this)
            DialogService::install(nullptr);
    }

    QList<Asked> asked;
    QQueue<Answer> confirmAnswers;
    QQueue<std::optional<QString>> promptAnswers;
    QQueue<std::optional<QString>> fileAnswers;
    QQueue<int> optionAnswers; // the extra choice of a save dialog; empty keeps the proposed one
    QQueue<std::optional<QColor>> colorAnswers;
    QList<FileRequest> fileRequests;

    void showNotice(Icon icon, const QString &caption, const QString &text) override
    {
        asked.append({QStringLiteral("notice"), caption, text, icon});
    }
    Answer confirm(const QString &caption, const QString &text) override
    {
        asked.append({QStringLiteral("confirm"), caption, text});
        return confirmAnswers.isEmpty() ? Answer::None : confirmAnswers.dequeue();
    }
    std::optional<QString> promptName(const QString &caption, const QString &label,
                                      const QString &) override
    {
        asked.append({QStringLiteral("prompt"), caption, label});
        return promptAnswers.isEmpty() ? std::nullopt : promptAnswers.dequeue();
    }
    std::optional<QString> openFile(const FileRequest &request) override
    {
        asked.append({QStringLiteral("open"), request.title, request.filter});
        fileRequests.append(request);
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
    }
    std::optional<QString> saveFile(const FileRequest &request) override
    {
        asked.append({QStringLiteral("save"), request.title, request.filter});
        fileRequests.append(request);
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
    }
    std::optional<SaveAnswer> saveFileWithOption(const FileRequest &request) override
    {
        const std::optional<QString> path = saveFile(request);
        const int choice = optionAnswers.isEmpty() ? request.optionChoice : optionAnswers.dequeue();
        if (!path)
            return std::nullopt;
        return SaveAnswer{*path, choice};
    }
    std::optional<QColor> chooseColor(const QColor &) override
    {
        asked.append({QStringLiteral("color"), QString(), QString()});
        return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
    }

    int count(const QString &kind) const
    {
        int n = 0;
        for (const Asked &a : asked)
            n += a.kind == kind;
        return n;
    }
};
