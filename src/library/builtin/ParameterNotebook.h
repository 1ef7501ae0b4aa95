// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStackedWidget>

#include <functional>
#include <optional>

#include "library/builtin/PageValues.h"

// The parameter notebook `NoteBook` under the editor panes: the ten pages of the built-in
// scripts, switched by program only. It holds the values while the program runs and hands
// them to the generators as plain PageValues.
class ParameterNotebook : public QStackedWidget
{
    Q_OBJECT
public:
    static constexpr int pageHeight = 128;

    explicit ParameterNotebook(QWidget *parent = nullptr);

    // Shows the page of a catalogue index and applies its set-up (-1 and unknown: empty page).
    void selectScript(int index);
    int selectedScript() const { return m_script; }
    QString currentPageName() const;

    // Every control's value, keyed by objectName, with the colour flags.
    PageValues values() const;

    // Asks for one headliner line, pre-filled when editing; nothing when cancelled.
    // The default runs the headliner entry dialog; tests install their own.
    using HeadlineEditor = std::function<std::optional<HeadlinerRow>(const std::optional<HeadlinerRow> &)>;
    void setHeadlineEditor(HeadlineEditor editor) { m_editHeadline = std::move(editor); }

    // Asks for one link (description, URL), pre-filled when editing; nothing when cancelled.
    // The link dialog of the wizards is installed here; without one, adding and editing
    // links other than quotations do nothing.
    using LinkEditor = std::function<std::optional<LinkRow>(const std::optional<LinkRow> &)>;
    void setLinkEditor(LinkEditor editor) { m_editLink = std::move(editor); }

private:
    void applyTexts(const QList<std::pair<QString, QString>> &texts);
    void setLinks(const QStringList &header, const QList<LinkRow> &rows);
    void setHeadlines(const QList<HeadlinerRow> &rows);
    void connectTypewriter();
    void connectNavigator();
    void connectColours();
    void connectScrollGroups();
    void connectHeadliner();
    void connectLinkList();
    void addLink();
    void editLink();
    void placeLink(const LinkRow &link);
    bool eventFilter(QObject *watched, QEvent *event) override;

    int m_script = -1;
    bool m_startColourChosen = false;
    bool m_endColourChosen = false;
    HeadlineEditor m_editHeadline;
    LinkEditor m_editLink;
};
