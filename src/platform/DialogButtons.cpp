// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogButtons.h"

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {
// applyCursor reads this only when it runs, so changing it leaves buttons that already have a
// cursor as they are until applyCursor is called again.
bool g_handCursor = true;
DialogButtons::HelpOpener g_helpOpener = nullptr;

QPushButton *makeButton(QDialog *dialog, const char *name, const QString &caption,
                        const QString &glyph)
{
    // The icon is ":/icons/<glyph>.svg". The dialog is the parent, so it owns the button.
    auto *button = new QPushButton(QIcon(QStringLiteral(":/icons/%1.svg").arg(glyph)), caption, dialog);
    button->setObjectName(QString::fromLatin1(name));
    // Auto-default is off, so only the button that ok() makes the default answers Enter.
    button->setAutoDefault(false);
    return button;
}
} // namespace

namespace DialogButtons {

QPushButton *ok(QDialog *dialog)
{
    QPushButton *b = makeButton(dialog, "Przycisk_OK", QStringLiteral("&OK"), QStringLiteral("ok"));
    // OK is the dialog's default button, so Enter accepts the dialog.
    b->setDefault(true);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::accept);
    return b;
}

QPushButton *cancel(QDialog *dialog)
{
    QPushButton *b = makeButton(dialog, "Przycisk_Anuluj", QStringLiteral("&Anuluj"),
                                QStringLiteral("anuluj"));
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

QPushButton *help(QDialog *dialog, int topic)
{
    QPushButton *b = makeButton(dialog, "Przycisk_Pomoc", QStringLiteral("&Pomoc"),
                                QStringLiteral("pomoc"));
    // The topic is captured by value. openHelp reads the opener at click time, so an opener set
    // after the button was made still applies.
    QObject::connect(b, &QPushButton::clicked, dialog, [topic] { openHelp(topic); });
    return b;
}

void applyCursor(QWidget *root)
{
    const QCursor cursor(g_handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The cursor is set on every button and tab bar under root as they are at call time; widgets
    // added later are not changed.
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        b->setCursor(cursor);
    for (QTabBar *t : root->findChildren<QTabBar *>())
        t->setCursor(cursor);
}

void setHandCursorEnabled(bool enabled)
{
    g_handCursor = enabled;
}

bool handCursorEnabled()
{
    return g_handCursor;
}

void setHelpOpener(HelpOpener opener)
{
    g_helpOpener = opener;
}

void openHelp(int topic)
{
    // With no opener set, a help click does nothing.
    if (g_helpOpener)
        g_helpOpener(topic);
}

} // namespace DialogButtons
