// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStringList>
#include <utility>
#include <QVBoxLayout>
#include <QWidget>

#include "document/DocumentCommands.h"
#include "document/EditorPane.h"
#include "document/PaneRules.h"
#include "workbench/CommandCatalogue.h"
#include "workbench/CommandTable.h"
#include "workbench/Workbench.h"

// A workbench without the main window: a plain widget holding the real command table, two panes
// and an empty preview page, recording what the subsystem asked of it. A subsystem's commands
// can be installed on it and driven alone.
class FakeWorkbench final : public Workbench
{
public:
    FakeWorkbench()
        : commandTable(&host, CommandCatalogue::builtin())
        , paneRules(&host)
        , documentCommands(paneRules, &host)
    {
        host.setObjectName(QStringLiteral("FakeWorkbench"));
        auto *layout = new QVBoxLayout(&host);
        head = new EditorPane(&host);
        head->setObjectName(QStringLiteral("HEAD_ED"));
        body = new EditorPane(&host);
        body->setObjectName(QStringLiteral("BODY_ED"));
        page = new QWidget(&host);
        page->setObjectName(QStringLiteral("TAB_Preview"));
        page->setLayout(new QVBoxLayout);
        layout->addWidget(head);
        layout->addWidget(body);
        layout->addWidget(page);
        host.resize(800, 600);
    }

    // The panes come later in the program (at the window's first show): the test says when.
    void makePanes() { paneRules.setPanes(head, body); }

    QWidget *dialogParent() override { return &host; }
    CommandTable &commands() override { return commandTable; }
    PaneRules &panes() override { return paneRules; }
    DocumentCommands &document() override { return documentCommands; }
    void showEditorPage() override
    {
        calls << QStringLiteral("showEditorPage");
        front = QStringLiteral("editor");
    }
    QWidget *previewPage() override { return page; }
    void setPreviewPageAvailable() override { previewAvailable = true; }
    bool previewPageAvailable() const override { return previewAvailable; }
    void showPreviewPage() override
    {
        calls << QStringLiteral("showPreviewPage");
        front = QStringLiteral("preview");
    }
    void placeBesidePanes(QWidget *widget) override { host.layout()->addWidget(widget); }
    void showHint(const QString &text) override { hint = text; }
    void setRestingHint(const QString &text) override { restingHint = text; }
    void setTreeDrop(const QString &treeName, TreeDrop drop) override { drops.insert(treeName, std::move(drop)); }
    void attachEditor(EditorPane *editor) override { attached << editor; }
    void afterFirstPaint(std::function<void()> task) override { painted << std::move(task); }
    void refreshPanes(bool workedIn) override { calls << (workedIn ? QStringLiteral("refresh") : QStringLiteral("refresh(moved)")); }

    // Runs what waits for the first paint, as the window does once it has painted.
    void paint()
    {
        for (const auto &task : std::exchange(painted, {}))
            task();
    }

    QWidget host;
    CommandTable commandTable;
    PaneRules paneRules;
    DocumentCommands documentCommands;
    EditorPane *head;
    EditorPane *body;
    QWidget *page;
    bool previewAvailable = false;
    QString front; // "editor", "preview" or none yet
    QString hint;
    QString restingHint;
    QStringList calls;
    QHash<QString, TreeDrop> drops;
    QList<EditorPane *> attached;
    QList<std::function<void()>> painted;
};
