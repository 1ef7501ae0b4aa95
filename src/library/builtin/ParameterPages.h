// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QStackedWidget;

// Builds the ten parameter pages with their controls, captions, ranges and hints (objectNames as
// documented) into the notebook. Values and behaviour are the notebook's.
void BuildParameterPages(QStackedWidget *book);
