// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/PageBar.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "workbench/LazyIcon.h"

// The caption gets stretch 1, so the buttons added later sit packed at the right end in the order
// they are added.
PageBar::PageBar(const QString &caption, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto *label = new QLabel(caption, this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label, 1);
}

// Setup shared by both button kinds. The hint becomes both tooltip and status tip, and auto-raise
// keeps the button flat until the pointer is over it.
QToolButton *PageBar::addButton(const QString &objectName, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAutoRaise(true);
    layout()->addWidget(button);
    return button;
}

QToolButton *PageBar::addGlyphButton(const QString &objectName, const QString &glyph,
                                     const QString &text, const QString &hint)
{
    QToolButton *button = addButton(objectName, text, hint);
    const QString path = QStringLiteral(":/icons/%1.svg").arg(glyph);
    // The picture is looked up at run time. A missing file leaves a text-only button showing
    // `text`.
    if (QFile::exists(path)) {
        button->setIcon(LazyIcon::FromFile(path));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    return button;
}

QToolButton *PageBar::addTextButton(const QString &objectName, const QString &text,
                                    const QString &hint)
{
    QToolButton *button = addButton(objectName, text, hint);
    // Always text-only, whether or not a picture exists for it.
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}
