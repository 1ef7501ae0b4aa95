// SPDX-License-Identifier: GPL-3.0-or-later
// The 1 MB script the preview benches show: many functions in the head, a long table in the body.
#pragma once

#include "document/ScriptFragments.h"

namespace PreviewScript {

// A script of at least `bytes` bytes of page: many functions in the head, a long table in the body.
inline ScriptFragments script(qsizetype bytes)
{
    ScriptFragments s;
    s.head = QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n");
    s.body = QStringLiteral("<H1>Zegar</H1>\r\n<FORM NAME=\"zegar\"><INPUT NAME=\"czas\" SIZE=10></FORM>\r\n<TABLE BORDER=1>\r\n");
    for (int i = 0; s.head.size() + s.body.size() < bytes; ++i) {
        s.head += QStringLiteral("function licz%1(n) { // pętla nr %1\r\n"
                                 "  var wynik = 0;\r\n"
                                 "  for (var i = 0; i < n; i++) { wynik += i * %1; }\r\n"
                                 "  return \"Wynik: \" + wynik;\r\n"
                                 "}\r\n").arg(i);
        s.body += QStringLiteral("<TR><TD>Wiersz %1</TD><TD>źdźbło, łódź, żółw</TD><TD>&nbsp;</TD></TR>\r\n").arg(i);
    }
    s.head += QStringLiteral("function tik() { document.zegar.czas.value = new Date().toLocaleTimeString(); "
                             "setTimeout(\"tik()\", 1000); }\r\n//-->\r\n</SCRIPT>\r\n");
    s.body += QStringLiteral("</TABLE>\r\n<SCRIPT LANGUAGE=\"JavaScript\">tik();</SCRIPT>\r\n");
    return s;
}

} // namespace PreviewScript
