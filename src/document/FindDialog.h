// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "document/PatternSearch.h"

class EditorPane;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The pane's find dialog and its find-and-replace dialog. It starts with the selected text (up to
// 80 characters) or else the pane's remembered search text, and every search it makes becomes
// the pane's remembered search text.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Find, Replace };
    FindDialog(EditorPane *pane, Mode mode, QWidget *parent = nullptr);

    // Each returns whether it found (or replaced) anything; a miss is reported in a box, and so
    // is a regular expression that does not compile. Replace all says how many it replaced.
    bool findNext();
    bool replaceOne();
    int replaceAll();

    TextSearch::Options options() const;

private:
    // The search the fields and boxes describe; nothing (after saying why) when it is not valid.
    std::optional<PatternSearch> search();
    std::optional<PatternSearch::Match> selectionMatch(const PatternSearch &search) const;
    void notFound();
    void updateButtons();

    EditorPane *m_pane;
    QLineEdit *m_find;
    QLineEdit *m_replace = nullptr;
    QCheckBox *m_wholeWord;
    QCheckBox *m_matchCase;
    QCheckBox *m_regex;
    QRadioButton *m_up = nullptr;
    QPushButton *m_findButton;
    QPushButton *m_replaceButton = nullptr;
    QPushButton *m_replaceAllButton = nullptr;
};
