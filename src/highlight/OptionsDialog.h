// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/EditorSettings.h"

#include <QDialog>

class QTabWidget;

// "Opcje edytora": edits a copy of the scheme's settings; the caller takes settings() back when
// the dialog was accepted.
class TOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TOptionsDialog(const EditorSettings &settings, QWidget *parent = nullptr);
    const EditorSettings &settings() const { return m_settings; }

Q_SIGNALS:
    // Some page changed the working copy.
    void settingsEdited();

private:
    EditorSettings m_settings;
    QTabWidget *m_pages;
};
