// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QToolButton;

// The bar across the top of a side page: a caption followed by its buttons.
class PageBar : public QWidget
{
    Q_OBJECT
public:
    PageBar(const QString &caption, QWidget *parent);

    // A glyph button ":/icons/<glyph>.svg"; the text shows only while the picture is missing.
    QToolButton *addGlyphButton(const QString &objectName, const QString &glyph,
                                const QString &text, const QString &hint);
    QToolButton *addTextButton(const QString &objectName, const QString &text, const QString &hint);

private:
    QToolButton *addButton(const QString &objectName, const QString &text, const QString &hint);
};
