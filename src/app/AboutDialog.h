// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// "O programie ...": name, version, description and the home-page link.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    void openHomePage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
