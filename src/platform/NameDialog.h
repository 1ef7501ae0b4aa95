// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// The one-line name prompt (`TDlg_Rename`) behind PromptName.
class NameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NameDialog(QWidget *parent = nullptr);

    void setup(const QString &caption, const QString &label, const QString &text);
    QString text() const;

private:
    QLabel *m_label;
    QLineEdit *m_edit;
};
