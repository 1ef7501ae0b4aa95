// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include "preview/PageDialogs.h"

class QCheckBox;
class QLineEdit;

// A page's box drawn at the top of its view, over the page: modal to that page only, since the
// page waits for it and nothing else does.
class PageDialogBox : public QFrame
{
    Q_OBJECT
public:
    PageDialogBox(QWidget *view, const PageDialogs::Request &request, PageDialogs::Answer answer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void finish(bool accepted);
    void place();

    PageDialogs::Answer m_answer;
    QLineEdit *m_value = nullptr;
    QCheckBox *m_silence = nullptr;
};
