// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/FormTag.h"

// Builds the FORM start tag, writing ACTION, METHOD, ENCTYPE and TARGET in that order and each
// only when non-empty. Example: empty values give "<FORM >"; action "a.cgi" with the default
// method gives <FORM ACTION="a.cgi" METHOD="POST" >.
QString formTag(const FormTagValues &v)
{
    QString tag = QStringLiteral("<FORM");
    if (!v.action.isEmpty()) {
        tag += QStringLiteral(" ACTION=\"") + v.action + u'"';
        if (!v.method.isEmpty())
            tag += QStringLiteral(" METHOD=\"") + v.method + u'"';
    }
    if (!v.encoding.isEmpty())
        tag += QStringLiteral(" ENCTYPE=\"") + v.encoding + u'"';
    if (!v.target.isEmpty())
        tag += QStringLiteral(" TARGET=\"") + v.target + u'"';
    return tag + QStringLiteral(" >");
}
