// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "wizards/Insertion.h"

// The tag pairs of the eight HTML formatting commands (1 bold ... 8 preformatted).
namespace HtmlFormatting {

std::optional<WrapPair> tags(int code);

} // namespace HtmlFormatting
