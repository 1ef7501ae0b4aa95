// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/AppInfo.h"
#include "platform/DialogButtons.h"
#include "platform/DialogService.h"
#include "platform/ShellOpen.h"

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    // The object names here and on the child widgets give each part a fixed name that other code
    // can look up with findChild.
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("O programie ..."));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setPixmap(QIcon(QStringLiteral(":/icons/notarion.svg")).pixmap(64, 64));
    picture->setCursor(Qt::PointingHandCursor);
    // The dialog filters the icon's events, so releasing the left button over the icon opens the
    // home page, just as the link does.
    picture->installEventFilter(this);

    auto *name = new QLabel(AppInfo::title, this);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont big = name->font();
    // The product name is 1.4 times the label's default size and bold; for example, 9 pt becomes
    // 12.6 pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    name->setFont(big);
    auto *description = new QLabel(AppInfo::description, this);
    description->setObjectName(QStringLiteral("Comments"));
    // The repeated %1 makes the home-page address both the link target and its visible text.
    auto *link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(AppInfo::homePage), this);
    link->setObjectName(QStringLiteral("HomePageLink"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The activated URL is ignored; openHomePage always opens AppInfo::homePage.
    connect(link, &QLabel::linkActivated, this, [this] { openHomePage(); });

    auto *texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(description);
    texts->addSpacing(8);
    texts->addWidget(link);
    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *ok = DialogButtons::ok(this);
    ok->setIcon(QIcon(QStringLiteral(":/icons/ok.svg")));
    buttons->addWidget(ok);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The size is fixed only after every widget and spacing is in the layout, so the size hint
    // covers them all and the dialog cannot be resized.
    setFixedSize(sizeHint());
    DialogButtons::applyCursor(this);
}

void AboutDialog::openHomePage()
{
    const int code = ShellOpen(AppInfo::homePage);
    // A result of 0, or of 32 and above, shows nothing. A result from 1 to 31 shows an error
    // notice with the number; for example, 2 gives "kod błędu 2".
    if (code != 0 && code < 32)
        ShowNotice(DialogService::Icon::Error, QStringLiteral("Błąd!"),
                   QStringLiteral("Nie można uruchomić domyślnej przeglądarki - kod błędu %1").arg(code));
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The icon label is the only widget given this filter here, so `watched` is not checked. A
    // left-button release is consumed after opening the page, and every other event goes on to
    // QDialog.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openHomePage();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
