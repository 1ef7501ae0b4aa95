// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The values of a parameter page as plain data, keyed by the objectName of the control that
// holds them, so generators stay pure functions that never see a widget.
struct LinkRow {
    QString description; // or an author
    QString url;         // or a quotation
};

struct HeadlinerRow {
    QString text;
    QString url;
    QString effect;
    QString window;
    QString wait; // milliseconds, decimal text
};

struct PageValues {
    QHash<QString, QString> texts;   // edits, combo texts, spinners (decimal)
    QHash<QString, bool> checks;     // check boxes and radio buttons
    QHash<QString, quint32> colors;  // colour buttons, 0xRRGGBB
    QList<LinkRow> links;            // LST_Odnosnik data rows, in order
    QList<HeadlinerRow> headlines;   // LST_HEadLiner rows, in order
    bool startColourChosen = false;
    bool endColourChosen = false;

    QString text(const QString &control) const { return texts.value(control); }
    int number(const QString &control, int fallback = 0) const
    {
        bool ok = false;
        const int n = texts.value(control).trimmed().toInt(&ok);
        return ok ? n : fallback;
    }
    bool checked(const QString &control) const { return checks.value(control); }
    quint32 color(const QString &control) const { return colors.value(control); }
};
