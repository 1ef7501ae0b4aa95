// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QBoxLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the wizard dialogs share: modal, centred on the screen, fixed size, "&OK", "&Anuluj" and
// "&Pomoc" in a column on the right, and Esc (and, where wanted, Enter) seen before the controls.
class WizardDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Keys { EscAndEnter, EscOnly };

    void setHelpTopic(int topic);

    // The help number of a control for context help, kept as its "helpTopic" property.
    static void setControlHelp(QWidget *control, int topic);

protected:
    WizardDialog(QWidget *parent, const QString &objectName, const QString &caption, int helpTopic,
                 Keys keys);

    // Lays out `content` beside the button column, fixes the size and applies the cursor rule.
    void finish(QLayout *content);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Keys m_keys;
    QVBoxLayout *m_buttons = nullptr;
    QPushButton *m_help = nullptr;
    int m_helpTopic = 0;
};

namespace WizardFiles {

// The document choice of the new-window and link wizards; the chosen full path goes into
// `field`, which then gets the focus. A double-click on the field does the same.
void chooseDocument(QLineEdit *field);
void chooseOnDoubleClick(QLineEdit *field);

} // namespace WizardFiles
