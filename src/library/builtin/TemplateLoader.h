// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Reads a built-in template from the resources, ":/builtin/templates/<name>", as UTF-8 with
// every line end turned into CR LF, whatever the checkout did to the file. A missing
// template reads as the empty text.
QString LoadTemplate(const QString &name);
