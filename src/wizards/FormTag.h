// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct FormTagValues {
    QString action;
    QString method = QStringLiteral("POST"); // empty: none chosen
    QString target;
    QString encoding;
};

// "<FORM ACTION=\"...\" METHOD=\"...\" ENCTYPE=\"...\" TARGET=\"...\" >"; no METHOD without ACTION.
QString formTag(const FormTagValues &values);
